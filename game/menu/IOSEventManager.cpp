#include "game/menu/IOSEventManager.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/content/AssetBundleManager.h"
#include "game/core/input/InputController.h"
#include "game/core/screens/StackManager.h"
#include "game/menu/MainScreen.h"

namespace {

constexpr const char* kLabel = "IOSEventManager";

// The main menu, when it exists and is the top screen.
MainScreen* MenuOnTop() {
    MainScreen* menu = MainScreen::Instance.get();
    const StackManager* stack = StackManager::Instance.get();
    return menu && stack && stack->GetPeekScreenName() == "MainScreen" ? menu : nullptr;
}

}  // namespace

void IOSEventManager::Awake() {
    if (!Instance)
        Instance = this;
    gameObject().DontDestroyOnLoad();
}

engine::Routine IOSEventManager::IOSEventAction(float delay) {
    co_await engine::WaitForSeconds(delay);
    const std::string event = myEventName;
    if (event.empty())
        co_return;
    if (event == "colorrain") {
        const auto& bundles = AssetBundleManager::dictDownloadedBundles;
        auto it = bundles.find(AssetBundleManager::ColorRainModeBundle);
        const bool registered = it != bundles.end() && it->second && it->second->myAsset;
        const StackManager* stack = StackManager::Instance.get();
        engine::Log::Info(kLabel, "colorrain event called ", registered, "|", stack ? stack->GetPeekScreenName() : "");
        MainScreen* menu = MenuOnTop();
        if (menu && registered) {
            InputController::Instance()->EnableInput();
            menu->OnColorRainButtonClick(menu->ColorRainModeButton.get());
            myEventName.clear();
        } else {
            engine::Log::Info(kLabel, "MainScreen.Instance is null ", MainScreen::Instance.get() == nullptr);
        }
        co_return;
    }
    engine::Log::Info(kLabel, "no action for", event, "here; it stays pending");
}
