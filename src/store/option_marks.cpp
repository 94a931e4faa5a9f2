/*
 * Works out how a shown answer marks each option and what label each mark gets; optionMarks feeds
 * optionMarkText, and None gets an empty label.
 */
#include "store/option_marks.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace corvasse::store {

std::array<OptionMark, 6> optionMarks(const QString &answer, const Ticks &picked)
{
    std::array<OptionMark, 6> marks{};
    if (std::none_of(picked.cbegin(), picked.cend(), [](bool on) { return on; }))
        return marks;
    for (size_t i = 0; i < 6; ++i) {
        // Option i is right when its letter appears in answer in either case: with "ac" and only B
        // picked, A is Missed, B Wrong and C Missed.
        const bool right = answer.contains(QChar(char16_t(u'A' + i)), Qt::CaseInsensitive);
        if (picked[i])
            marks[i] = right ? OptionMark::Right : OptionMark::Wrong;
        else if (right)
            marks[i] = OptionMark::Missed;
    }
    return marks;
}

QString optionMarkText(OptionMark mark)
{
    switch (mark) {
    case OptionMark::Right:
        return u"选对"_s;
    case OptionMark::Missed:
        return u"漏选"_s;
    case OptionMark::Wrong:
        return u"错选"_s;
    case OptionMark::None:
        break;
    }
    return {};
}

} // namespace corvasse::store
