/*
 * Maps each practice mode to the window's look: panel and button states, the elapsed timer and a
 * badge picture.
 */
#include "practice/practice_opening.h"

using namespace Qt::StringLiterals;

namespace corvasse::practice {

ModeLook modeLook(PracticeMode mode)
{
    switch (mode) {
    case PracticeMode::Chapter:
        return {};
    case PracticeMode::SpecialSet:
        return {false, true, false, true, QString()};
    case PracticeMode::WrongAnswers:
        return {true, true, false, true, u"e_1.bmp"_s};
    case PracticeMode::RightAnswers:
        return {false, true, false, true, QString()};
    case PracticeMode::Unanswered:
        return {false, true, true, true, u"n_1.bmp"_s};
    case PracticeMode::AllAnswers:
        return {true, false, false, false, u"a_1.bmp"_s};
    case PracticeMode::PracticeAgain:
        return {false, true, false, true, u"s_1.bmp"_s};
    }
    // Reached only for a value outside the listed cases; it gives the default look, the same as
    // Chapter.
    return {};
}

} // namespace corvasse::practice
