#pragma once

#include "shell/section.h"

namespace corvasse::shell {

// The settings window (设置) of the interface size and the look: a button in
// the help centre's column, and Ctrl+, from the main window. No panel and no
// navigation button of its own.
std::unique_ptr<Section> makeComfortSection(ShellApi &shell);

// Shows the settings window over asking and stores what the learner chose.
void openComfortWindow(ShellApi &shell, QWidget *asking);

} // namespace corvasse::shell
