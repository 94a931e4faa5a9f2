#pragma once

namespace corvasse::platform {

// Whether the computer has a network connection, asked of the system; no
// address is contacted.
class OnlineTest
{
public:
    virtual ~OnlineTest() = default;
    virtual bool isOnline() const = 0;
};

// Online when some interface other than loopback is up and running and has
// an address that is not link-local.
class InterfaceOnlineTest final : public OnlineTest
{
public:
    bool isOnline() const override;
};

} // namespace corvasse::platform
