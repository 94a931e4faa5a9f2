// Prints what the online test answers on this machine: "online" or "offline".
#include "platform/online_test.h"

#include <cstdio>

int main()
{
    std::puts(corvasse::platform::InterfaceOnlineTest().isOnline() ? "online" : "offline");
}
