// The desktop's interface list, read with getifaddrs.
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>

#include "engine/platform/reachability.hpp"

namespace engine {

// Walks the system's address list, folds it into one record per interface name, and feeds those
// records to the shared rule to get the desktop's answer. A failed query gives an empty list,
// which counts as not reachable.
std::vector<NetworkInterfaceInfo> ListNetworkInterfaces() {
    std::vector<NetworkInterfaceInfo> out;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return out;
    // One entry per address: merge them by interface name.
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_name) continue;
        auto it = std::find_if(out.begin(), out.end(),
                               [a](const auto& i) { return i.name == a->ifa_name; });
        if (it == out.end()) {
            out.push_back({a->ifa_name, false, false, false});
            // push_back may move the vector's storage, so the iterator is taken again.
            it = out.end() - 1;
        }
        it->up = it->up || (a->ifa_flags & IFF_UP);
        it->loopback = it->loopback || (a->ifa_flags & IFF_LOOPBACK);
        // An entry may have no address, so the pointer is checked before its family is read.
        int family = a->ifa_addr ? a->ifa_addr->sa_family : AF_UNSPEC;
        it->hasAddress = it->hasAddress || family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return out;
}

NetworkReachability PlatformReachability() { return ReachabilityFromInterfaces(ListNetworkInterfaces()); }

}  // namespace engine
