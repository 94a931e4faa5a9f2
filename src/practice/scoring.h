#pragma once

#include <QString>

#include <functional>

namespace corvasse::practice {

// The per-question countdown: the label's number, restarted to
// switchSeconds by every move.
struct Countdown
{
    int remaining = 0;
    int switchSeconds = 0;
    bool beeps = false; // the beep setting is "1"

    // One second: at 0 it moves on through moveNext (unless on the last
    // question) and restarts, then counts down one. Gives whether to beep.
    bool tick(bool onLastQuestion, const std::function<void()> &moveNext);
    void restart() { remaining = switchSeconds; }
};

} // namespace corvasse::practice
