#include "platform/online_test.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace corvasse::platform {

namespace {

// An address another computer could reach this one at: not unspecified,
// loopback or link-local.
bool reachable(const sockaddr *address)
{
    if (address->sa_family == AF_INET) {
        const in_addr_t ip = ntohl(reinterpret_cast<const sockaddr_in *>(address)->sin_addr.s_addr);
        return ip != 0 && (ip >> 24) != 127 && (ip >> 16) != 0xA9FE; // 169.254/16
    }
    if (address->sa_family == AF_INET6) {
        const in6_addr &ip = reinterpret_cast<const sockaddr_in6 *>(address)->sin6_addr;
        return !IN6_IS_ADDR_UNSPECIFIED(&ip) && !IN6_IS_ADDR_LOOPBACK(&ip) &&
               !IN6_IS_ADDR_LINKLOCAL(&ip);
    }
    return false;
}

} // namespace

// Asked of the system directly: the toolkit's network library is not loaded
// for it, so that the start does not pay for it.
bool InterfaceOnlineTest::isOnline() const
{
    ifaddrs *interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool online = false;
    for (const ifaddrs *i = interfaces; i && !online; i = i->ifa_next) {
        const unsigned flags = i->ifa_flags;
        online = i->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) &&
                 !(flags & IFF_LOOPBACK) && reachable(i->ifa_addr);
    }
    freeifaddrs(interfaces);
    return online;
}

} // namespace corvasse::platform
