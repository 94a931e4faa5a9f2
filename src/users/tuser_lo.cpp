#include "users/tuser_lo.h"

#include "platform/database.h"
#include "platform/message_box.h"
#include "shell/app_context.h"
#include "shell/skin.h"
#include "users/login.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace corvasse::users {

namespace {
QToolButton *makeButton(const QString &name, const QString &text, const QIcon &icon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setIcon(icon);
    button->setIconSize(QSize(20, 20));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setFixedSize(89, 41);
    return button;
}
} // namespace

Tuser_lo::Tuser_lo(shell::AppContext &ctx, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_ctx(ctx)
{
    setObjectName(u"Tuser_lo"_s);
    setWindowTitle(u"登陆窗口"_s);
    setModal(true);
    setFixedSize(513, 390);
    setStyleSheet(u"QDialog#Tuser_lo { background: rgb(255,248,225); }"
                  " QLineEdit { background: white; border: 1px solid rgb(190,175,130); border-radius: 3px;"
                  " padding: 3px 6px; }"
                  " QLineEdit:focus { border: 1px solid rgb(31,78,140); }"
                  " QToolButton { background: rgb(31,78,140); color: white; border: none; border-radius: 5px; }"
                  " QToolButton:hover { background: rgb(42,94,165); }"
                  " QToolButton:focus { border: 2px solid rgb(245,124,0); }"
                  " QToolButton#SpeedButton2 { background: rgb(120,130,145); }"_s);
    const shell::Skin skin(ctx.services.programFolder);

    auto *picture = shell::namedLabel(u"Image1"_s, QString(), this);
    picture->setGeometry(0, 0, 161, 390);
    skin.showStretched(picture, u"login.bmp"_s);

    m_title = shell::namedLabel(u"Label1"_s, QString(), this);
    m_title->setFont(shell::serifFont(27));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(u"color: rgb(31,78,140);"_s);
    m_title->setGeometry(161, 50, 352, 56);

    m_name = shell::captionedEdit(this, u"Label2"_s, u"用户名:"_s, {196, 148, 80, 30}, u"Edit1"_s,
                                  {280, 146, 190, 34}, shell::sansFont(16));
    m_password = shell::captionedEdit(this, u"Label3"_s, u"密码:"_s, {196, 204, 80, 30}, u"Edit2"_s,
                                      {280, 202, 190, 34}, shell::sansFont(16));
    m_password->setEchoMode(QLineEdit::Password);

    QToolButton *login = makeButton(u"SpeedButton1"_s, u"登陆"_s,
                                    style()->standardIcon(QStyle::SP_DialogApplyButton), this);
    login->move(236, 280);
    QToolButton *cancel = makeButton(u"SpeedButton2"_s, u"取消"_s,
                                     style()->standardIcon(QStyle::SP_DialogCancelButton), this);
    cancel->move(352, 280);
    for (QToolButton *b : {login, cancel})
        b->setFont(shell::sansFont(15));

    connect(login, &QToolButton::clicked, this, &Tuser_lo::on_SpeedButton1_clicked);
    connect(cancel, &QToolButton::clicked, this, &Tuser_lo::on_SpeedButton2_clicked);
    // Enter in either box logs in.
    connect(m_name, &QLineEdit::returnPressed, this, &Tuser_lo::on_SpeedButton1_clicked);
    connect(m_password, &QLineEdit::returnPressed, this, &Tuser_lo::on_SpeedButton1_clicked);
    setTabOrder(m_name, m_password);
    setTabOrder(m_password, login);
    setTabOrder(login, cancel);
}

void Tuser_lo::setTitle(const QString &title)
{
    m_title->setText(title);
}

void Tuser_lo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_name->clear();
    m_password->clear();
    m_name->setFocus();
}

void Tuser_lo::on_SpeedButton1_clicked()
{
    bool passed = false;
    try {
        passed = checkLogin(*m_ctx.db, m_name->text(), m_password->text());
    } catch (const platform::Error &error) {
        m_ctx.services.messages->showError(error.message());
        return;
    }
    if (passed) {
        accept();
        return;
    }
    m_ctx.services.messages->inform(QString::fromUtf16(loginFailedText), u"警告信息"_s,
                                    platform::MessageBoxes::Icon::Warning);
    m_name->selectAll();
    m_name->setFocus();
}

void Tuser_lo::on_SpeedButton2_clicked()
{
    if (m_ctx.services.messages->confirm(u"确定退出程序吗..."_s, u"提示信息"_s))
        done(QDialog::Rejected);
}

void Tuser_lo::reject()
{
    on_SpeedButton2_clicked();
}

} // namespace corvasse::users
