#pragma once

#include "platform/launcher.h"

#include <QList>
#include <QStringList>

namespace corvasse::test {

// Records every address opened and program started; starts nothing.
class FakeLauncher final : public platform::Launcher
{
public:
    struct Start
    {
        QString program;
        QStringList arguments;
    };

    bool openAddress(const QString &address) override
    {
        opened.append(address);
        return succeeds;
    }
    bool startProgram(const QString &program, const QStringList &arguments) override
    {
        started.append({program, arguments});
        return succeeds;
    }

    QStringList opened;
    QList<Start> started;
    bool succeeds = true; // false: the desktop refuses
};

} // namespace corvasse::test
