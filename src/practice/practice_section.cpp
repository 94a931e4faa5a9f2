#include "practice/practice_section.h"

#include "practice/practice_panel.h"
#include "shell/shell_api.h"

namespace corvasse::practice {

namespace {

class PracticeSection final : public shell::Section
{
public:
    explicit PracticeSection(shell::ShellApi &shell)
        : m_shell(shell), m_panel(new PracticePanel(shell))
    {
    }

    QString button() const override { return QStringLiteral("SpeedButton3"); }
    QWidget *panel() const override { return m_panel; }

    void open() override
    {
        m_shell.showPanel(m_panel, button());
        m_panel->open();
    }
    void resized() override { open(); }

private:
    shell::ShellApi &m_shell;
    PracticePanel *m_panel; // owned by the main window once placed there
};

} // namespace

std::unique_ptr<shell::Section> makePracticeSection(shell::ShellApi &shell)
{
    return std::make_unique<PracticeSection>(shell);
}

} // namespace corvasse::practice
