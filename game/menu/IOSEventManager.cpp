#include "game/menu/IOSEventManager.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/platform/DeepLinks.h"
#include "engine/platform/Log.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/AssetInfo.h"
#include "game/content/download/AssetBundleDownloader.h"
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

// Events that also ask for the room bundle in the background.
constexpr const char* kRoomEvents[] = {
    "zumporoomchristmastheme", "wintertheme", "zumpogardenactivity", "springtheme", "eastertheme", "tikogarden"};
// Events that are only recorded.
constexpr const char* kRecordedEvents[] = {
    "stickeraddition", "gardenroom",     "newcolorsandstickers", "newimages",         "newhalloweenimages",
    "applestylus",     "halloweentheme", "zumporoomrevamp",      "pixelmode",         "christmasimages",
    "winterimages",    "zumpoworksheet", "springimages",         "tikopages",         "mothersday",
    "patternstickers", "newcolors",      "pixelimages",          "chocolateday",      "backtoschool",
    "newimages15",     "pixel15",        "carthemepages",        "stickerscolors",    "colorrain",
    "springcolors",    "springthemenew", "neweastertheme",       "newpixelmodeimages"};

template <size_t N>
bool Contains(const char* const (&names)[N], const std::string& name) {
    return std::find_if(std::begin(names), std::end(names), [&](const char* n) { return name == n; }) !=
           std::end(names);
}

}  // namespace

void IOSEventManager::Awake() {
    if (!Instance)
        Instance = this;
    gameObject().DontDestroyOnLoad();
}

void IOSEventManager::OnEnable() {
    // The receiver lives for the run, so it never stops listening.
    if (listening_)
        return;
    listening_ = true;
    engine::Ref<IOSEventManager> self(this);
    engine::DeepLinks::Instance().Listen([self](const std::string& url) {
        if (IOSEventManager* receiver = self.get())
            receiver->onDeepLinkActivated(url);
    });
}

void IOSEventManager::onDeepLinkActivated(const std::string& url) {
    const size_t first = url.find('=');
    if (first == std::string::npos)
        return;
    const size_t second = url.find('=', first + 1);
    const std::string name =
        url.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    engine::Log::Info(kLabel, "eventName  : " + name);
    if (Contains(kRoomEvents, name)) {
        myEventName = name;
        AssetBundleDownloader* queue = AssetBundleDownloader::Instance.get();
        if (!queue) {
            engine::Log::Error(kLabel, "no download queue; the room bundle is not requested");
            return;
        }
        auto room = std::make_shared<AssetInfo>(AssetBundleManager::ZumpoRoomRevampBundle);
        room->isBackgroundDownload = true;
        queue->SetAssetPackInQueueForDownload(std::move(room));
    } else if (Contains(kRecordedEvents, name)) {
        myEventName = name;
    }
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
