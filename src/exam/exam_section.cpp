/*
 * Places the mock exam in the shell as a Section backed by one ExamPanel, to which it forwards
 * resizing, release and the pending-work check. Opening shows the panel, sets it up, and then
 * offers any interrupted exam. At admission the same offer is postponed until the event loop runs,
 * so that it comes after the main window shows.
 */
#include "exam/exam_section.h"

#include "exam/exam_panel.h"
#include "exam/exam_resume.h"
#include "shell/app_context.h"
#include "shell/shell_api.h"

#include <QTimer>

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
        m_panel->offerResume();
    }
    // An exam a crash interrupted is offered once the main window shows.
    bool admit() override
    {
        // A zero-delay single shot runs once control returns to the event loop. Because m_panel is
        // the context object, the call is dropped if the panel is destroyed first.
        QTimer::singleShot(0, m_panel, [this] { m_panel->offerResume(); });
        return true;
    }
    // A resize reruns the whole open sequence, so the panel is set up again and an interrupted
    // exam is offered again.
    void resized() override { open(); }
    bool release(Release how) override { return m_panel->release(how); }
    bool holdsWork() const override { return m_panel->holdsWork(); }

private:
    shell::ShellApi &m_shell;
    ExamPanel *m_panel; // owned by the main window once placed there
};

} // namespace

std::unique_ptr<shell::Section> makeExamSection(shell::ShellApi &shell)
{
    return std::make_unique<ExamSection>(shell);
}

bool hasExamToResume(shell::ShellApi &shell)
{
    // This is true when at least one exam_clock row passes interruptedExams' filter.
    return !interruptedExams(*shell.context().db).isEmpty();
}

} // namespace corvasse::exam
