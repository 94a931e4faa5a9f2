#pragma once

#include "store/bank.h"

#include <QString>

#include <array>

namespace corvasse::store {

// What an option of a multiple-choice question says once its answer is
// shown: picked and right, right but not picked, or picked but wrong.
enum class OptionMark { None, Right, Missed, Wrong };

// The mark of each option A-F given the right answer's letters and what was
// picked. Nothing picked (no answer yet) marks nothing.
std::array<OptionMark, 6> optionMarks(const QString &answer, const Ticks &picked);

// "选对", "漏选", "错选"; empty for None.
QString optionMarkText(OptionMark mark);

} // namespace corvasse::store
