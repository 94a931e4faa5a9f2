#pragma once

#include "platform/display.h"
#include "platform/online_test.h"

#include <QList>
#include <QSize>

namespace corvasse::test {

class FakeOnlineTest final : public platform::OnlineTest
{
public:
    explicit FakeOnlineTest(bool isOn = true) : online(isOn) {}
    bool isOnline() const override { return online; }
    bool online;
};

// A screen of a given size that records every switch asked of it.
class FakeDisplay final : public platform::Display
{
public:
    explicit FakeDisplay(QSize screen = {1920, 1080}, bool switchable = true)
        : size(screen), canSwitch(switchable)
    {
    }
    QSize screenSize() const override { return size; }
    bool setScreenSize(const QSize &to) override
    {
        switches.append(to);
        if (canSwitch)
            size = to;
        return canSwitch;
    }

    QSize size;
    bool canSwitch;
    QList<QSize> switches;
};

// Records the addresses handed to the desktop instead of opening them.
} // namespace corvasse::test
