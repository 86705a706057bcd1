// The simulated device the game runs on, chosen by command-line flags.
#pragma once

#include <optional>
#include <set>
#include <string>

namespace engine {

struct DeviceProfile {
    std::string kind = "phone";        // phone | tablet | chromebook | automotive | auto-projection
    std::string country = "US";        // ISO 3166 country code, as the device reports it
    std::string language = "English";  // the device's interface language as an English language name
    bool offline = false;              // forces reachability to none

    // The connection the device reports: "auto" reads the machine's interfaces; "wifi" (a local network),
    // "cellular" (carrier data) or "none" set it.
    std::string network = "auto";
    // How the user answers the cellular-data confirmation of a pack download: accept | decline | fail.
    std::string cellularConfirmation = "accept";
    std::optional<bool> multiWindow;      // unset: true on a Chromebook (free-form windows), else false
    std::optional<int> smallestWidthDp;   // unset: from the kind (phone 411, tablet 800, ...)
    int sdkLevel = 34;                    // the platform's API level
    std::string release = "14";           // the platform's release name
    std::optional<double> freeStorageMb;  // unset: the real free space of the data folder's file system
    std::optional<double> downloadKbps;   // how fast asset packs download, KiB a second; unset: 8 MiB a second
    // Display cut-outs (a notch) on the screen's short sides: none | left | right | both, each cutoutDepthPx deep.
    std::string cutout = "none";
    int cutoutDepthPx = 80;
    // Platform calls that fail on this device, by name (see SimulatedDevice::Call); for tests and odd devices.
    std::set<std::string> failingCalls;
    // Package ids of the other apps installed on the device ("com.example.paint"); the package manager finds a
    // launch intent for these only.
    std::set<std::string> installedApps;
};

}  // namespace engine
