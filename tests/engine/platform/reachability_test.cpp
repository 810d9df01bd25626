/*
 * Checks how the reachability answer is chosen: a pure rule over a list of interfaces, then the
 * precedence of forced value, scripted source and real query in the service, then the real
 * interface list. The machine's own answer varies, so the exact checks use made-up rows or a
 * scripted source.
 */
#include "engine/platform/reachability.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/world.hpp"

using namespace engine;

TEST(Reachability, DesktopRuleNeedsAnInterfaceThatIsUpWithAnAddressAndNotLoopback) {
    using I = NetworkInterfaceInfo;
    struct Row {
        std::vector<I> interfaces;
        bool reachable;
    };
    // The flags after each name read as up, loopback, has an address. The first eth0 fails because
    // it is down, the second because it has no address.
    const Row rows[] = {
        {{}, false},
        {{{"lo", true, true, true}}, false},
        {{{"lo", true, true, true}, {"eth0", false, false, true}}, false},
        {{{"eth0", true, false, false}}, false},
        {{{"lo", true, true, true}, {"wlan0", true, false, true}}, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.interfaces.size());
        // Compares only against NotReachable, so the rule may report either kind of connection.
        EXPECT_EQ(ReachabilityFromInterfaces(r.interfaces) != NetworkReachability::NotReachable,
                  r.reachable);
    }
}

TEST(Reachability, ForcedValueBeatsTheScriptedSourceWhichBeatsTheQuery) {
    World world;
    Reachability& net = world.Service<Reachability>();
    // The machine's own answer is whatever it is; it only has to come back.
    (void)net.internetReachability();

    bool online = false;
    // Captures `online` by reference, so flipping it changes the next answer without setting the
    // source again.
    net.SetSource([&] {
        return online ? NetworkReachability::ReachableViaCarrierDataNetwork
                      : NetworkReachability::NotReachable;
    });
    EXPECT_FALSE(net.reachable());
    online = true;
    EXPECT_TRUE(net.reachable());
    EXPECT_EQ(net.internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);

    net.Force(false);
    EXPECT_FALSE(net.reachable());
    net.Force(true);
    // The source now says offline, so the true below can come only from the forced value.
    online = false;
    EXPECT_TRUE(net.reachable());
    net.Force(std::nullopt);
    EXPECT_FALSE(net.reachable());
}

TEST(Reachability, InterfaceListHasLoopbackOnLinux) {
    auto list = ListNetworkInterfaces();
    // Every Linux machine, container or not, has a loopback interface.
    bool loopback = std::any_of(list.begin(), list.end(),
                                [](const NetworkInterfaceInfo& i) { return i.loopback; });
    EXPECT_TRUE(loopback);
}
