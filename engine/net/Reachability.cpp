/*
 * Decides what kind of network the device has. Current takes the device profile's word first and
 * otherwise passes the system's interface list to Classify, which looks for one usable local
 * interface and falls back to a carrier one. Nothing is cached, so each call reads the present
 * state.
 */
#include "engine/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <map>

#include "engine/core/Runtime.h"

namespace engine {

NetworkReachability Reachability::Current() {
    if (Runtime* runtime = Runtime::TryCurrent()) {
        const DeviceProfile& device = runtime->device();
        if (device.offline || device.network == "none")
            return NetworkReachability::NotReachable;
        if (device.network == "wifi")
            return NetworkReachability::ReachableViaLocalAreaNetwork;
        if (device.network == "cellular")
            return NetworkReachability::ReachableViaCarrierDataNetwork;
    }
    // Reached without a Runtime, or when the network setting is none of the values above.
    return Classify(ListInterfaces());
}

std::vector<NetworkInterfaceInfo> Reachability::ListInterfaces() {
    std::map<std::string, NetworkInterfaceInfo> byName;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return {};
    for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_name)
            continue;
        // getifaddrs gives one entry per address, so an interface can appear several times. The
        // map merges them by name, and a flag seen in one entry stays set.
        NetworkInterfaceInfo& info = byName[entry->ifa_name];
        info.name = entry->ifa_name;
        info.up = info.up || (entry->ifa_flags & IFF_UP);
        info.running = info.running || (entry->ifa_flags & IFF_RUNNING);
        info.loopback = info.loopback || (entry->ifa_flags & IFF_LOOPBACK);
        // The address may be null, and link-level entries do not count as having an address.
        if (entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6))
            info.hasAddress = true;
    }
    ::freeifaddrs(list);
    std::vector<NetworkInterfaceInfo> out;
    for (auto& [name, info] : byName)
        out.push_back(info);
    return out;
}

bool Reachability::IsCarrierInterface(const std::string& name) {
    // rfind from position 0 matches only at the start, so "ppp0" fits and "xppp" does not.
    for (const char* prefix : {"wwan", "wwp", "rmnet", "ccmni", "ppp"})
        if (name.rfind(prefix, 0) == 0)
            return true;
    return false;
}

NetworkReachability Reachability::Classify(const std::vector<NetworkInterfaceInfo>& interfaces) {
    bool carrier = false;
    for (const auto& i : interfaces) {
        if (i.loopback || !i.up || !i.running || !i.hasAddress)
            continue;
        if (!IsCarrierInterface(i.name))
            return NetworkReachability::ReachableViaLocalAreaNetwork;
        // Only noted, because a local interface later in the list still wins.
        carrier = true;
    }
    return carrier ? NetworkReachability::ReachableViaCarrierDataNetwork : NetworkReachability::NotReachable;
}

const char* ReachabilityName(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable:
            return "none";
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return "carrier data";
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return "local network";
    }
    return "none";
}

}  // namespace engine
