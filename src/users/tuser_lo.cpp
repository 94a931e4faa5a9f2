/*
 * A modal login dialog: a side picture, a title set by the caller through setTitle, name and
 * password boxes, and Login and Cancel buttons. Login, or Enter in either box, runs checkLogin
 * inside m_shell.guard and accepts when exactly one row passes; a failure warns and selects the
 * name for retyping. Cancel, and reject through Escape or the close button, ask for confirmation
 * before rejecting.
 */
#include "users/tuser_lo.h"

#include "platform/database.h"
#include "platform/message_box.h"
#include "shell/app_context.h"
#include "shell/shell_api.h"
#include "ui/controls.h"
#include "ui/skin.h"
#include "ui/style.h"
#include "users/login.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace corvasse::users {

Tuser_lo::Tuser_lo(shell::ShellApi &shell, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_shell(shell)
{
    setObjectName(u"Tuser_lo"_s);
    setWindowTitle(u"登陆窗口"_s);
    setModal(true);
    // The picture takes the left 161 px of the fixed width and the title spans the remaining 352.
    setFixedSize(513, 390);
    const ui::Skin skin(shell.context().services.files.shippedFolder());

    auto *picture = ui::namedLabel(u"Image1"_s, QString(), this);
    picture->setGeometry(0, 0, 161, 390);
    skin.showStretched(picture, u"login.bmp"_s);

    m_title = ui::namedLabel(u"Label1"_s, QString(), this);
    m_title->setFont(ui::serifFont(27));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setGeometry(161, 50, 352, 56);

    m_name = ui::captionedEdit(this, u"Label2"_s, u"用户名:"_s, {196, 148, 80, 30}, u"Edit1"_s,
                                  {280, 146, 190, 34}, ui::sansFont(16));
    m_password = ui::captionedEdit(this, u"Label3"_s, u"密码:"_s, {196, 204, 80, 30}, u"Edit2"_s,
                                      {280, 202, 190, 34}, ui::sansFont(16));
    // Only the password is masked; the name stays readable.
    m_password->setEchoMode(QLineEdit::Password);

    QToolButton *login = ui::makeButton(u"SpeedButton1"_s, u"登陆"_s, this);
    login->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    login->move(236, 280);
    QToolButton *cancel = ui::makeButton(u"SpeedButton2"_s, u"取消"_s, this);
    cancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    cancel->move(352, 280);
    for (QToolButton *b : {login, cancel}) {
        b->setIconSize(QSize(20, 20));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setFixedSize(89, 41);
        b->setFont(ui::sansFont(15));
    }

    connect(login, &QToolButton::clicked, this, &Tuser_lo::on_SpeedButton1_clicked);
    connect(cancel, &QToolButton::clicked, this, &Tuser_lo::on_SpeedButton2_clicked);
    // Enter in either box logs in.
    connect(m_name, &QLineEdit::returnPressed, this, &Tuser_lo::on_SpeedButton1_clicked);
    connect(m_password, &QLineEdit::returnPressed, this, &Tuser_lo::on_SpeedButton1_clicked);
    // Tab goes name, password, Login, Cancel.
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
    // Both boxes are emptied at each show, so a dialog shown again asks afresh.
    m_password->clear();
    m_name->setFocus();
}

void Tuser_lo::on_SpeedButton1_clicked()
{
    bool passed = false;
    // When the guarded check reports failure the dialog returns without the warning, and passed
    // stays false.
    if (!m_shell.guard([&] { passed = checkLogin(*m_shell.context().db, m_name->text(), m_password->text()); }))
        return;
    if (passed) {
        accept();
        return;
    }
    m_shell.context().services.messages->inform(QString::fromUtf16(loginFailedText), u"警告信息"_s,
                                    platform::MessageBoxes::Icon::Warning);
    // The whole name is selected, so typing replaces it.
    m_name->selectAll();
    m_name->setFocus();
}

void Tuser_lo::on_SpeedButton2_clicked()
{
    // Without confirmation the dialog stays open.
    if (m_shell.context().services.messages->confirm(u"确定退出程序吗..."_s, u"提示信息"_s))
        done(QDialog::Rejected);
}

void Tuser_lo::reject()
{
    // Routes Escape and the window's close through the confirmation; only done(Rejected) closes
    // the dialog.
    on_SpeedButton2_clicked();
}

} // namespace corvasse::users
