/*
 * Checks how a list of network interfaces is reduced to one reachability value, and how the
 * runtime's device settings replace that result. The first test feeds hand-made interface lists to
 * Classify, so it needs no runtime. The second creates a Runtime, compares Current with the host's
 * real interfaces, then changes the device's network and offline fields.
 */
#include "engine/net/Reachability.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "support/ScratchFolder.h"

namespace {

using engine::NetworkReachability;

// The flags are positional: the third is the one the loopback fixture sets, and the last is the
// one noAddress lacks.
engine::NetworkInterfaceInfo Up(const std::string& name) {
    return {name, true, true, false, true};
}

TEST(ReachabilityTest, InterfacesAreClassifiedByKind) {
    engine::NetworkInterfaceInfo loopback{"lo", true, true, true, true};
    engine::NetworkInterfaceInfo down{"eth0", false, false, false, true};
    engine::NetworkInterfaceInfo noAddress{"wlan0", true, true, false, false};
    struct Case {
        std::vector<engine::NetworkInterfaceInfo> interfaces;
        NetworkReachability expected;
    };
    // Order in the list does not decide: with wwan0 before wlp2s0 the local network still wins.
    const Case cases[] = {
        {{}, NetworkReachability::NotReachable},
        {{loopback}, NetworkReachability::NotReachable},
        {{loopback, down, noAddress}, NetworkReachability::NotReachable},
        {{loopback, Up("wlan0")}, NetworkReachability::ReachableViaLocalAreaNetwork},
        {{Up("enp3s0")}, NetworkReachability::ReachableViaLocalAreaNetwork},
        {{Up("wwan0")}, NetworkReachability::ReachableViaCarrierDataNetwork},
        {{Up("rmnet_data0")}, NetworkReachability::ReachableViaCarrierDataNetwork},
        {{Up("wwan0"), Up("wlp2s0")}, NetworkReachability::ReachableViaLocalAreaNetwork},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::Reachability::Classify(c.interfaces), c.expected);
}

TEST(ReachabilityTest, DeviceFlagsSetItAndOfflineForcesNone) {
    testsupport::ScratchFolder scratch("reach");
    engine::RuntimeOptions options{.dataFolder = scratch.path()};
    engine::Runtime runtime(options);
    // The host's interfaces are unknown here, so the untouched device is compared with a fresh
    // classification, not a fixed value.
    EXPECT_EQ(engine::Reachability::Current(), engine::Reachability::Classify(engine::Reachability::ListInterfaces()));

    struct Case {
        std::string network;
        bool offline;
        NetworkReachability expected;
    };
    // The offline flag outranks the network name, so "wifi" with offline set gives NotReachable.
    const Case cases[] = {
        {"wifi", false, NetworkReachability::ReachableViaLocalAreaNetwork},
        {"cellular", false, NetworkReachability::ReachableViaCarrierDataNetwork},
        {"none", false, NetworkReachability::NotReachable},
        {"wifi", true, NetworkReachability::NotReachable},
        {"auto", true, NetworkReachability::NotReachable},
    };
    for (const auto& c : cases) {
        runtime.device().network = c.network;
        runtime.device().offline = c.offline;
        EXPECT_EQ(engine::Reachability::Current(), c.expected) << c.network << " offline " << c.offline;
    }
}

}  // namespace
