#pragma once

#include "shell/tedu_main.h"

#include <QSignalSpy>

namespace corvasse::test {

// Shows the main window and waits for its first paint and the work the
// window does after it (the start-up backup, the exam offered again).
[[nodiscard]] inline bool showUntilPainted(shell::Tedu_main &window)
{
    QSignalSpy painted(&window, &shell::Tedu_main::firstPainted);
    window.show();
    return painted.wait(10000);
}

} // namespace corvasse::test
