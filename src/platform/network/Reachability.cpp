/*
 * Decides from the address and the local interface list whether trying the server makes sense. An
 * address on this machine passes without a look at the interfaces.
 */
#include "platform/network/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <memory>

namespace spotkick::platform {
namespace {

bool isOnThisMachine(std::string_view url) {
    // The leading `://` ties each host to the place right after the scheme.
    constexpr std::string_view kOwnHosts[] = {"://127.", "://localhost", "://[::1]", "://0.0.0.0"};
    return std::ranges::any_of(kOwnHosts, [url](std::string_view host) { return url.find(host) != url.npos; });
}

bool hasNetwork() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return true; // Not knowing is no reason to keep the player from trying.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        // An interface may be listed without an address, so the pointer is checked before the
        // family is read.
        const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
        // Masking both flags and comparing with one asks two things at once: running must be set
        // and loopback clear. A running loopback yields both bits and does not count.
        if ((family == AF_INET || family == AF_INET6) &&
            (link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING)
            return true;
    }
    return false;
}

} // namespace

bool isNetworkReachable(std::string_view serverUrl) {
    return isOnThisMachine(serverUrl) || hasNetwork();
}

} // namespace spotkick::platform
