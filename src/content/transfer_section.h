#pragma once

#include "shell/section.h"

namespace corvasse::content {

// The question files: 导入题库 and 导出题库 in the help centre's column. No
// panel and no navigation button of its own.
std::unique_ptr<shell::Section> makeTransferSection(shell::ShellApi &shell);

} // namespace corvasse::content
