/*
 * Adds the online services to the shell as a section with no button or panel: the shell's notice
 * and update timers call into OnlineServices, and a help button starts the updater by hand.
 */
#include "online/online_section.h"

#include "online/online_services.h"
#include "online/updater.h"
#include "shell/shell_api.h"

#include <QWidget>

namespace corvasse::online {

namespace {

class OnlineSection final : public shell::Section
{
public:
    // The services hang under the main window, where its tests find them.
    explicit OnlineSection(shell::ShellApi &shell)
        : m_shell(shell), m_services(std::make_unique<OnlineServices>(shell, shell.mainWindow()))
    {
    }

    // An empty button text and a null panel keep the section out of the navigation.
    QString button() const override { return {}; }
    QWidget *panel() const override { return nullptr; }
    void open() override {}
    void noticeDue() override { m_services->fetchNotice(); }
    void updateCheckDue() override { m_services->checkForUpdate(); }
    // 手工升级题库: the updater started by hand.
    std::vector<shell::HelpButton> helpButtons() override
    {
        // The click runs inside the shell's guard; the widget argument is ignored.
        return {{QStringLiteral("SpeedButton45"), QStringLiteral("手工升级题库"), {},
                 [this](QWidget *) { m_shell.guard([this] { startUpdater(m_shell); }); }}};
    }

private:
    shell::ShellApi &m_shell;
    std::unique_ptr<OnlineServices> m_services;
};

} // namespace

std::unique_ptr<shell::Section> makeOnlineSection(shell::ShellApi &shell)
{
    return std::make_unique<OnlineSection>(shell);
}

} // namespace corvasse::online
