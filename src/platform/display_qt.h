#pragma once

#include "platform/display.h"

namespace corvasse::platform {

// The primary screen; switching goes through the X server's resize and
// rotate extension (the xrandr program) where the program runs on X11.
class QtDisplay final : public Display
{
public:
    QSize screenSize() const override;
    QSize modeSize() const override;
    bool setScreenSize(const QSize &size) override;
};

} // namespace corvasse::platform
