#pragma once

#include <QDateTime>

namespace corvasse::platform {

// The local date and time; logic takes it from here so tests can set it.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace corvasse::platform
