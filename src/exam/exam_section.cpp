#include "exam/exam_section.h"

#include "exam/exam_panel.h"
#include "shell/shell_api.h"

namespace corvasse::exam {

namespace {

class ExamSection final : public shell::Section
{
public:
    explicit ExamSection(shell::ShellApi &shell) : m_shell(shell), m_panel(new ExamPanel(shell)) {}

    QString button() const override { return QStringLiteral("SpeedButton4"); }
    QWidget *panel() const override { return m_panel; }

    void open() override
    {
        m_shell.showPanel(m_panel, button());
        m_panel->open();
    }
    void resized() override { open(); }

private:
    shell::ShellApi &m_shell;
    ExamPanel *m_panel; // owned by the main window once placed there
};

} // namespace

std::unique_ptr<shell::Section> makeExamSection(shell::ShellApi &shell)
{
    return std::make_unique<ExamSection>(shell);
}

} // namespace corvasse::exam
