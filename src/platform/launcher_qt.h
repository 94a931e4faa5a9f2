#pragma once

#include "platform/launcher.h"

namespace corvasse::platform {

// The desktop's "open" (QDesktopServices) and detached processes.
class DesktopLauncher final : public Launcher
{
public:
    bool openAddress(const QString &address) override;
    bool startProgram(const QString &program, const QStringList &arguments) override;
};

} // namespace corvasse::platform
