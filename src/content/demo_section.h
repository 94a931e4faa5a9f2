#pragma once

#include "shell/section.h"

namespace corvasse::content {

// The operation demo (Panel14, 操作演示): the two demo buttons beside the
// screen where the demo videos play.
std::unique_ptr<shell::Section> makeDemoSection(shell::ShellApi &shell);

} // namespace corvasse::content
