// Chooses between the forced value, the scripted source and the platform query.
#include "engine/platform/reachability.hpp"

#include <algorithm>

namespace engine {

// Reachability answers from the first source that is set: the forced flag, then the scripted
// function, then the platform query. The interface rule here never reports a carrier network.
NetworkReachability ReachabilityFromInterfaces(
    const std::vector<NetworkInterfaceInfo>& interfaces) {
    bool any = std::any_of(interfaces.begin(), interfaces.end(), [](const NetworkInterfaceInfo& i) {
        return i.up && !i.loopback && i.hasAddress;
    });
    return any ? NetworkReachability::ReachableViaLocalAreaNetwork
               : NetworkReachability::NotReachable;
}

Reachability::Reachability(World& /*world*/) {}

NetworkReachability Reachability::internetReachability() const {
    // This tests whether a value was forced at all; a forced false still enters and gives
    // NotReachable.
    if (forced_)
        return *forced_ ? NetworkReachability::ReachableViaLocalAreaNetwork
                        : NetworkReachability::NotReachable;
    if (source_) return source_();
    return PlatformReachability();
}

}  // namespace engine
