/*
 * Builds the login settings window at fixed positions: background picture, switch, name and
 * password boxes, two warnings, and Apply and Quit buttons. The switch is set from main.ini at
 * construction; each show empties the boxes and, when the switch is on, fills the name and the
 * stored-password state from the first user_logon row. Apply sends a new password only when none
 * is stored or the box was edited, and applyLoginSettings writes row and ini together.
 * m_passwordStored, set only by clearPassword, ties what the box announces to what Apply sends.
 */
#include "users/tm_config.h"

#include "platform/database.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "shell/app_context.h"
#include "shell/shell_api.h"
#include "ui/controls.h"
#include "ui/palette.h"
#include "ui/skin.h"
#include "ui/style.h"
#include "users/login.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace corvasse::users {

Tm_config::Tm_config(shell::ShellApi &shell, QWidget *parent)
    : QWidget(parent,
              Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_shell(shell)
{
    const shell::AppContext &ctx = shell.context();
    setObjectName(u"Tm_config"_s);
    setWindowTitle(u"系统设置"_s);
    // Escape and Quit both call close(), which then destroys the window.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(409, 234);
    setFont(ui::sansFont(13));
    // The cream window colour shows where the background picture is missing, since showStretched
    // leaves the label blank.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ui::palette::cream);
    setPalette(pal);
    setAutoFillBackground(true);

    auto *picture = ui::namedLabel(u"Image1"_s, QString(), this);
    // The picture covers the whole fixed rect and is made first, so later controls lie above it.
    picture->setGeometry(rect());
    ui::Skin(ctx.services.files.shippedFolder()).showStretched(picture, u"bg20.bmp"_s);

    m_switch = new QCheckBox(u"设置用户登陆"_s, this);
    m_switch->setObjectName(u"CheckBox1"_s);
    m_switch->setFont(ui::sansFont(14, true));
    m_switch->setGeometry(36, 38, 200, 26);

    m_name = ui::captionedEdit(this, u"Label1"_s, u"用户名:"_s, {56, 76, 60, 26}, u"Edit1"_s,
                               {120, 76, 200, 26}, font());
    m_password = ui::captionedEdit(this, u"Label2"_s, u"密码:"_s, {56, 110, 60, 26}, u"Edit2"_s,
                                   {120, 110, 200, 26}, font());

    auto *warning1 = ui::namedLabel(
        u"Label3"_s, u"注意：此设置为了防止别人恶意登陆，扰乱您的正常学习评估，"_s, this);
    auto *warning2 = ui::namedLabel(u"Label4"_s, u"但若密码丢失，则无法找回，请谨慎设置！"_s, this);
    // The two warnings stack 20 px apart, at y 146 and 166.
    int y = 146;
    for (QLabel *w : {warning1, warning2}) {
        w->setFont(ui::sansFont(12));
        w->setGeometry(20, y, 380, 20);
        y += 20;
    }

    auto *apply = new QPushButton(u"应用"_s, this);
    apply->setObjectName(u"Button2"_s);
    apply->setGeometry(212, 192, 80, 30);
    auto *quit = new QPushButton(u"退出"_s, this);
    quit->setObjectName(u"Button1"_s);
    quit->setGeometry(304, 192, 80, 30);

    connect(m_switch, &QCheckBox::clicked, this, &Tm_config::on_CheckBox1_clicked);
    connect(apply, &QPushButton::clicked, this, &Tm_config::on_Button2_clicked);
    connect(quit, &QPushButton::clicked, this, &Tm_config::on_Button1_clicked);

    // Ticked for any value but "F", as main.ini holds it now.
    m_switch->setChecked(
        loginSwitchShownOn(storedLoginSetting(ctx.iniPath(), ctx.settings.user_logon)));
    // setChecked does not emit clicked, so the boxes' enabled state is matched to the switch by
    // hand.
    on_CheckBox1_clicked();

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void Tm_config::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_name->clear();
    clearPassword(false);
    if (m_switch->isChecked()) {
        // The bank is read only when the switch is on; otherwise the name stays empty and no
        // stored password is announced.
        m_shell.guard([this] {
            const StoredLogin stored = firstLogin(*m_shell.context().db);
            m_name->setText(stored.name);
            clearPassword(stored.hasPassword);
        });
    }
    // Matches the boxes' enabled state to the switch again after the boxes were refilled.
    on_CheckBox1_clicked();
}

void Tm_config::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Tm_config::on_CheckBox1_clicked()
{
    // Enabled boxes are white, disabled ones silver (the style sheet's).
    m_name->setEnabled(m_switch->isChecked());
    m_password->setEnabled(m_switch->isChecked());
}

void Tm_config::on_Button2_clicked()
{
    shell::AppContext &ctx = m_shell.context();
    const bool applied = m_shell.guard([&] {
        // An untouched box under a stored password keeps that password.
        std::optional<QString> newPassword;
        // With a stored password and an untouched box, newPassword stays empty and the hash is
        // kept; an edited box, even emptied, sends its text. With none stored the text is always
        // sent, so an empty box stores the hash of the empty password.
        if (!m_passwordStored || m_password->isModified())
            newPassword = m_password->text();
        applyLoginSettings(*ctx.db, ctx.iniPath(), m_switch->isChecked(), m_name->text(),
                           newPassword);
        // Reached only when applyLoginSettings returned; the box then announces a stored password,
        // so a second Apply without edits keeps it.
        if (m_switch->isChecked())
            clearPassword(true);
    });
    if (applied)
        ctx.services.messages->inform(u"            成功修改...             "_s, u"信息提示"_s);
}

void Tm_config::clearPassword(bool stored)
{
    // The stored password is a hash: it is never shown, only announced.
    m_passwordStored = stored;
    m_password->clear();
    // After clear(), so that isModified reports only the learner's typing.
    m_password->setModified(false);
    m_password->setPlaceholderText(stored ? u"已设置,不修改请留空"_s : QString());
}

void Tm_config::on_Button1_clicked()
{
    close();
}

} // namespace corvasse::users
