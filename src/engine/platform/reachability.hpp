// Network reachability of the device: a platform query, a forced value from the command line
// (--online / --offline) and a scripted source for tests, in that order of precedence.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class World;

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

// One network interface as the platform lists it.
struct NetworkInterfaceInfo {
    std::string name;
    bool up = false;
    bool loopback = false;
    bool hasAddress = false;  // an IPv4 or IPv6 address
};

// Desktop rule: reachable when any interface that is not a loopback is up with an address.
NetworkReachability ReachabilityFromInterfaces(const std::vector<NetworkInterfaceInfo>& interfaces);
// The machine's interfaces now (empty where the platform cannot list them); desktop only.
std::vector<NetworkInterfaceInfo> ListNetworkInterfaces();
// The platform's answer now: the interfaces on the desktop, the browser's online flag on the web.
NetworkReachability PlatformReachability();

class Reachability {
  public:
    explicit Reachability(World& world);

    // Asked afresh on every call: the check is cheap and the network may come and go.
    NetworkReachability internetReachability() const;
    bool reachable() const { return internetReachability() != NetworkReachability::NotReachable; }

    // The command line's --online / --offline; nullopt returns to the query.
    void Force(std::optional<bool> online) { forced_ = online; }
    std::optional<bool> forced() const { return forced_; }
    // Replaces the platform query (tests); an empty function restores it.
    void SetSource(std::function<NetworkReachability()> source) { source_ = std::move(source); }

  private:
    std::optional<bool> forced_;
    std::function<NetworkReachability()> source_;
};

}  // namespace engine
