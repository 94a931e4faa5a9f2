#pragma once

#include "shell/section.h"

namespace corvasse::content {

// The exam guide (Panel10, 考试指南): the guide items of ks_dg as a column of
// buttons beside the web view wb3.
std::unique_ptr<shell::Section> makeGuideSection(shell::ShellApi &shell);

// The help centre (Panel13, 帮助中心): the help items of ks_ad beside the web
// view wb6, and below them the buttons the other sections add (the manual
// bank update, the safety net of the records, the question files).
std::unique_ptr<shell::Section> makeHelpSection(shell::ShellApi &shell);

} // namespace corvasse::content
