#pragma once

#include "shell/section.h"

namespace corvasse::practice {

// Chapter practice (章节练习, Panel6): set up again from its start state
// whenever it is opened or the main window changes size.
std::unique_ptr<shell::Section> makePracticeSection(shell::ShellApi &shell);

} // namespace corvasse::practice
