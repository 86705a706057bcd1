// The game's command line: window or headless run, scripted input, data folder and simulated device.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DeviceProfile.h"
#include "engine/core/Result.h"

namespace app {

struct AppOptions {
    bool help = false;
    bool headless = false;
    int frames = -1;                    // headless: frames to run; -1 runs until the script ends or quits
    std::optional<std::uint32_t> seed;  // unset: a fixed seed headless, a random one in the window
    bool verbose = false;               // every log line on the terminal, not only warnings and errors
    bool development = false;           // development build: the menu shows its development entries
    std::filesystem::path script;
    std::filesystem::path shotDir;
    std::filesystem::path dataDir;
    int width = 1280;
    int height = 800;
    engine::DeviceProfile device;
    // A link to hand to the game (--open-url): at start, or to the game already running on this data folder.
    std::string openUrl;
    // Picture tool: --outline PICTURE.svg --out OUTLINE.png [--regions REGIONS.png] [--mode MODE]
    std::filesystem::path outlinePicture;
    std::filesystem::path outlineOut;
    std::filesystem::path regionsOut;
    std::string outlineMode = "TapToFill";
};

// Parses argv; an unknown flag or a bad value gives an error text (the caller exits with status 2).
engine::Result<AppOptions> ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace app
