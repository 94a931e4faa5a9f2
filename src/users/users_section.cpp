/*
 * Makes the section behind SpeedButton1, which has no panel of its own: it opens the login
 * settings window and, at start-up, asks for a login when the settings require one, otherwise
 * admitting the learner at once.
 */
#include "users/users_section.h"

#include "platform/message_box.h"
#include "shell/app_context.h"
#include "shell/shell_api.h"
#include "shell/startup.h"
#include "users/tm_config.h"
#include "users/tuser_lo.h"

#include <QPointer>

namespace corvasse::users {

namespace {

class UsersSection final : public shell::Section
{
public:
    explicit UsersSection(shell::ShellApi &shell) : m_shell(shell) {}

    QString button() const override { return QStringLiteral("SpeedButton1"); }
    QWidget *panel() const override { return nullptr; }

    void open() override
    {
        // One settings window at a time: the old one goes first.
        if (m_config)
            m_config->close();
        // Re-opening closes the old window first, so at most one settings window is open at a
        // time.
        m_config = new Tm_config(m_shell, m_shell.mainWindow());
        m_config->show();
    }

    bool admit() override
    {
        shell::AppContext &ctx = m_shell.context();
        if (!shell::loginRequired(ctx.settings))
            return true;
        Tuser_lo login(m_shell, m_shell.mainWindow());
        login.setTitle(ctx.state.app_title);
        // Any result but Accepted, such as leaving by 取消, keeps the learner out.
        return ctx.services.messages->exec(login) == QDialog::Accepted;
    }

private:
    shell::ShellApi &m_shell;
    // QPointer turns null once the window is destroyed, so open() only closes a window that still
    // exists.
    QPointer<Tm_config> m_config;
};

} // namespace

std::unique_ptr<shell::Section> makeUsersSection(shell::ShellApi &shell)
{
    return std::make_unique<UsersSection>(shell);
}

} // namespace corvasse::users
