/*
 * Offers the settings window as a section with no button, panel or open behaviour of its own. It
 * is reached by a Ctrl+, shortcut on the main window or by one help-centre button. Both call
 * openComfortWindow, which writes the learner's choice only when the window is accepted.
 */
#include "shell/comfort_section.h"

#include "platform/message_box.h"
#include "shell/app_context.h"
#include "shell/comfort_window.h"
#include "shell/shell_api.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace corvasse::shell {

namespace {

class ComfortSection final : public Section
{
public:
    explicit ComfortSection(ShellApi &shell) : m_shell(shell)
    {
        // The shortcut exists only when there is a main window; it is owned by that window.
        if (QWidget *window = shell.mainWindow()) {
            auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma), window);
            shortcut->setObjectName(u"comfortShortcut"_s);
            // The shortcut runs inside the shell's guard with the main window as the widget; the
            // help button calls openComfortWindow directly.
            QObject::connect(shortcut, &QShortcut::activated, window, [this, window] {
                m_shell.guard([&] { openComfortWindow(m_shell, window); }, window);
            });
        }
    }

    QString button() const override { return {}; }
    QWidget *panel() const override { return nullptr; }
    void open() override {}
    std::vector<HelpButton> helpButtons() override
    {
        return {{u"SpeedButton_settings"_s, u"设置"_s, u"界面大小与外观 (Ctrl+,)"_s,
                 [this](QWidget *asking) { openComfortWindow(m_shell, asking); }}};
    }

private:
    ShellApi &m_shell;
};

} // namespace

std::unique_ptr<Section> makeComfortSection(ShellApi &shell)
{
    return std::make_unique<ComfortSection>(shell);
}

void openComfortWindow(ShellApi &shell, QWidget *asking)
{
    const AppContext &ctx = shell.context();
    const QString iniPath = ctx.iniPath();
    // The stored choice is read from the learner's ini, with the shipped ini's path passed as
    // well. A cancelled window writes nothing.
    ComfortWindow window(readComfort(iniPath, ctx.services.files.shippedIniPath()), asking);
    if (ctx.services.messages->exec(window) != QDialog::Accepted)
        return;
    writeComfort(iniPath, window.chosen());
}

} // namespace corvasse::shell
