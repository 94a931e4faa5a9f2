#pragma once

#include "shell/section.h"

namespace corvasse::plan {

// The study plan (学习计划, SpeedButton10): its panel is made when first
// opened; its card of today's study is on the welcome panel from the start.
std::unique_ptr<shell::Section> makePlanSection(shell::ShellApi &shell);

} // namespace corvasse::plan
