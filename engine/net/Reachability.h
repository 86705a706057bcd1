// Network reachability as the device reports it: carrier data, a local network (Wi-Fi, Ethernet) or none.
// Read from the machine's network interfaces; the device flags can set it, and --offline forces none.
// No server is contacted.
#pragma once

#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

struct NetworkInterfaceInfo {
    std::string name;
    bool up = false;
    bool running = false;
    bool loopback = false;
    bool hasAddress = false;  // an IPv4 or IPv6 address is assigned
};

class Reachability {
  public:
    // The running device's answer: --offline gives none, a set network flag gives its value, else the interfaces.
    static NetworkReachability Current();
    static bool IsReachable() { return Current() != NetworkReachability::NotReachable; }
    // The machine's interfaces, as the operating system lists them.
    static std::vector<NetworkInterfaceInfo> ListInterfaces();
    // A local network wins over carrier data; loopback, down and address-less interfaces do not count.
    static NetworkReachability Classify(const std::vector<NetworkInterfaceInfo>& interfaces);
    // Interface names of mobile-data modems ("wwan0", "rmnet0", "ppp0", ...).
    static bool IsCarrierInterface(const std::string& name);
};

const char* ReachabilityName(NetworkReachability reachability);

}  // namespace engine
