#include "exam/exam_section.h"

#include "exam/exam_panel.h"
#include "shell/panel_section.h"

namespace corvasse::exam {

std::unique_ptr<shell::Section> makeExamSection(shell::ShellApi &shell)
{
    using Section = shell::PanelSection<ExamPanel>;
    return std::make_unique<Section>(shell, QStringLiteral("SpeedButton4"), Section::OnResize::Reopen);
}

} // namespace corvasse::exam
