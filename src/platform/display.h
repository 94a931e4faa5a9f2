#pragma once

#include <QSize>

namespace corvasse::platform {

// The screen's size in pixels and, where the platform allows it, switching
// it (width and height only).
class Display
{
public:
    virtual ~Display() = default;
    // In the windows' pixels: at an interface size above 100 % or on a
    // high-density screen, fewer than the screen's own.
    virtual QSize screenSize() const = 0;
    // In the screen's own pixels, as its display mode counts them.
    virtual QSize modeSize() const { return screenSize(); }
    // Sets the display mode; false when the platform cannot switch, the
    // screen is then left alone.
    virtual bool setScreenSize(const QSize &size) = 0;
};

} // namespace corvasse::platform
