/*
 * Wraps RecordsPanel in shell::PanelSection, handing it the shell and the object name
 * SpeedButton9.
 */
#include "records/records_section.h"

#include "records/records_panel.h"
#include "shell/panel_section.h"

namespace corvasse::records {

std::unique_ptr<shell::Section> makeRecordsSection(shell::ShellApi &shell)
{
    return std::make_unique<shell::PanelSection<RecordsPanel>>(shell, QStringLiteral("SpeedButton9"));
}

} // namespace corvasse::records
