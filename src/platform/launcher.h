#pragma once

#include <QString>
#include <QStringList>

namespace corvasse::platform {

// What the desktop starts for the program: an address or file opened with
// its handler (a browser, a download), and other programs (the updater).
// Neither is waited for.
class Launcher
{
public:
    virtual ~Launcher() = default;
    // Opens an address or a file with the desktop's handler; false when the
    // desktop has nothing that takes it.
    virtual bool openAddress(const QString &address) = 0;
    // Starts a program on its own, each argument passed as it is (no command
    // line is pasted together and split again); false when it cannot start.
    virtual bool startProgram(const QString &program, const QStringList &arguments) = 0;
};

} // namespace corvasse::platform
