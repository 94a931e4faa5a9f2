/*
 * Advances the per-question countdown by one second, moving on and restarting when it reaches
 * zero.
 */
#include "practice/scoring.h"


using namespace Qt::StringLiterals;

namespace corvasse::practice {

bool Countdown::tick(bool onLastQuestion, const std::function<void()> &moveNext)
{
    if (remaining <= 0) {
        if (!onLastQuestion)
            moveNext();
        remaining = switchSeconds;
    }
    remaining = qMax(remaining - 1, 0);
    // With switchSeconds 10 and remaining 0: restart to 10, then drop to 9; beeps come on ticks
    // that leave 5 down to 1.
    return beeps && remaining >= 1 && remaining <= 5;
}

} // namespace corvasse::practice
