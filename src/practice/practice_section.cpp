/*
 * Builds the chapter-practice section as a panel section around PracticePanel, tied to
 * SpeedButton3 and reopened on every resize.
 */
#include "practice/practice_section.h"

#include "practice/practice_panel.h"
#include "shell/panel_section.h"

namespace corvasse::practice {

std::unique_ptr<shell::Section> makePracticeSection(shell::ShellApi &shell)
{
    using Section = shell::PanelSection<PracticePanel>;
    return std::make_unique<Section>(shell, QStringLiteral("SpeedButton3"), Section::OnResize::Reopen);
}

} // namespace corvasse::practice
