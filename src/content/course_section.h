#pragma once

#include "shell/section.h"

namespace corvasse::content {

// The network courses (Panel11, 网络课程): the course list, the tree of
// chapters and lessons, the course player mp2, the lecture view wb4 and the
// two package download buttons.
std::unique_ptr<shell::Section> makeCourseSection(shell::ShellApi &shell);

} // namespace corvasse::content
