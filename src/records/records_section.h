#pragma once

#include "shell/section.h"

namespace corvasse::records {

// Learning progress (学习进阶, Panel8): the learning curve, the history of
// finished pages and the clearing of all records.
std::unique_ptr<shell::Section> makeRecordsSection(shell::ShellApi &shell);

} // namespace corvasse::records
