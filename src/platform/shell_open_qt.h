#pragma once

#include "platform/shell_open.h"

namespace corvasse::platform {

// The desktop's own handlers, through QDesktopServices.
class DesktopShellOpen final : public ShellOpen
{
public:
    bool open(const QUrl &url) override;
};

} // namespace corvasse::platform
