#pragma once

#include "shell/section.h"

namespace corvasse::exam {

// The mock exam (模拟考场, Panel9): set up again from its start state
// whenever it is opened or the main window changes size.
std::unique_ptr<shell::Section> makeExamSection(shell::ShellApi &shell);

// Whether an exam a crash interrupted waits to be offered again: the one
// reason to make the section at start-up.
bool hasExamToResume(shell::ShellApi &shell);

} // namespace corvasse::exam
