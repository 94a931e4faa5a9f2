#pragma once

#include <QSize>

namespace corvasse::platform {

// The screen's size in pixels and, where the platform allows it, switching
// it (width and height only).
class Display
{
public:
    virtual ~Display() = default;
    virtual QSize screenSize() const = 0;
    // Gives false when the platform cannot switch; the screen is then left alone.
    virtual bool setScreenSize(const QSize &size) = 0;
};

} // namespace corvasse::platform
