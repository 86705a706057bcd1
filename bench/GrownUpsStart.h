// The settings panel over a returning player's menu at 1280 × 800 on one core, online on wifi, opened the way
// the grown-ups gate opens it once answered: what the grown-ups benchmarks start from.
#pragma once

#include "MenuStart.h"

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/render/RasterWorkers.h"
#include "game/content/AssetBundleManager.h"
#include "game/core/screens/StackManager.h"
#include "game/grownups/Setting_Panel_New.h"

namespace bench {

inline std::unique_ptr<engine::Runtime> StartGrownUpsMenu(const std::string& name) {
    engine::RasterWorkers::SetThreadCount(1);  // one core
    const auto folder = std::filesystem::temp_directory_path() / ("colouring-bench-" + name);
    std::filesystem::remove_all(folder);
    engine::RuntimeOptions options{.dataFolder = folder};
    options.device.network = "wifi";  // the banner bundle comes down as on a home network
    auto runtime = std::make_unique<engine::Runtime>(options);
    StartMainMenu(*runtime);
    return runtime;
}

// The panel on its Home tab, settled; none when it did not open on top.
inline Setting_Panel_New* OpenSettingsPanel(engine::Runtime& runtime) {
    StackManager* stack = StackManager::Instance.get();
    if (!stack || !stack->SpawnUIScreen(Setting_Panel_New::kScreenName, false, true))
        return nullptr;
    runtime.RunFor(3.0);  // slid in, the headers settled, every drawing cached
    if (stack->GetPeekScreenName() != Setting_Panel_New::kScreenName)
        return nullptr;
    return Setting_Panel_New::Instance.get();
}

// Runs frames until the other-apps banner bundle is registered (at most `seconds` of game time).
inline bool WaitForBannerBundle(engine::Runtime& runtime, double seconds = 30.0) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        AssetBundleManager* bundles = AssetBundleManager::Instance.get();
        if (bundles && bundles->isBundleContains(AssetBundleManager::assetNameMoreAppsBanner))
            return true;
        runtime.Frame();
    }
    return false;
}

}  // namespace bench
