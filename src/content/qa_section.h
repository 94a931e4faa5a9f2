#pragma once

#include "shell/section.h"

namespace corvasse::content {

// The Q&A board (答疑板): the anwser_url address on the welcome panel, when
// the computer is online.
std::unique_ptr<shell::Section> makeQaSection(shell::ShellApi &shell);

} // namespace corvasse::content
