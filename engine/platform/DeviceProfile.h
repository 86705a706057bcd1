// The simulated device the game runs on, chosen by command-line flags.
#pragma once

#include <string>

namespace engine {

struct DeviceProfile {
    std::string kind = "phone";       // phone | tablet | chromebook | automotive | auto-projection
    std::string country = "US";       // ISO 3166 country code, as the device reports it
    std::string language = "English"; // the device's interface language as an English language name
    bool offline = false;             // forces reachability to none
};

}  // namespace engine
