#pragma once

#include <QUrl>

namespace corvasse::platform {

// Hands an address or a file to the desktop's default handler (a browser, a
// download, a player), as the learner's double-click would. The program does
// not watch what the handler does with it.
class ShellOpen
{
public:
    virtual ~ShellOpen() = default;
    // False when no handler could be started.
    virtual bool open(const QUrl &url) = 0;
};

} // namespace corvasse::platform
