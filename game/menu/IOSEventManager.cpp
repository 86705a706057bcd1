/*
 * Carries a link's event name to a main-menu action in two separate steps. onDeepLinkActivated
 * picks the name out of the link and keeps it in myEventName, and IOSEventAction, a coroutine,
 * reads that string after its delay and drives MainScreen. The string is the state the two steps
 * share, and it holds one event, so a newer known name replaces an older one. Some branches of the
 * action clear it, while the paths that find no usable menu leave it for another start of the
 * coroutine.
 */
#include "game/menu/IOSEventManager.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/DeepLinks.h"
#include "engine/platform/Preferences.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/AssetInfo.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/profiles/PreferenceKeys.h"
#include "game/core/screens/StackManager.h"
#include "game/flow/PreferenceKeys.h"
#include "game/menu/MainScreen.h"
#include "game/menu/PreferenceKeys.h"

namespace {

constexpr const char* kLabel = "IOSEventManager";

// The main menu, when it exists and is the top screen.
MainScreen* MenuOnTop() {
    MainScreen* menu = MainScreen::Instance.get();
    const StackManager* stack = StackManager::Instance.get();
    // A menu that exists but lies under another screen counts as absent, so callers need a single
    // null test for both cases.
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

// N is deduced from the array, so a list can grow without a count to keep in step. The match is
// exact and case-sensitive.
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
    // Listens once: the link source hands over the launch link on that first call only, so a later enable never
    // takes it again over newer links.
    if (listening_)
        return;
    listening_ = true;
    engine::Ref<IOSEventManager> self(this);
    // The handler holds a Ref and tests it on each call instead of using a bare this, so a link
    // that arrives once the component is gone is dropped.
    listener_ = engine::DeepLinks::Instance().Listen([self](const std::string& url) {
        if (IOSEventManager* receiver = self.get())
            receiver->onDeepLinkActivated(url);
    });
}

// Worked example: in "x=pixelmode=7" the signs are at 1 and 11, so nine characters from index 2
// are taken: "pixelmode". With no second "=" the name runs to the end of the link. A link without
// "=", or with a name in neither list, leaves the pending event as it was.
void IOSEventManager::onDeepLinkActivated(const std::string& url) {
    const size_t first = url.find('=');
    if (first == std::string::npos)
        return;
    const size_t second = url.find('=', first + 1);
    const std::string name =
        url.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    engine::Log::Info(kLabel, "eventName  : " + name);
    if (Contains(kRoomEvents, name)) {
        // Stored before the queue is looked up, so the event stays pending even when the bundle
        // cannot be requested.
        myEventName = name;
        AssetBundleDownloader* queue = AssetBundleDownloader::Instance.get();
        if (!queue) {
            engine::Log::Error(kLabel, "no download queue; the room bundle is not requested");
            return;
        }
        auto room = std::make_shared<AssetInfo>(AssetBundleManager::ZumpoRoomRevampBundle);
        // Has to be set before the hand-over below, because room may be empty after std::move.
        room->isBackgroundDownload = true;
        queue->SetAssetPackInQueueForDownload(std::move(room));
    } else if (Contains(kRecordedEvents, name)) {
        myEventName = name;
    }
}

void IOSEventManager::OnDestroy() {
    // A receiver that is gone hears no more links.
    if (listening_)
        engine::DeepLinks::Instance().Unsubscribe(listener_);
    listening_ = false;
    // Only the registered instance clears the slot; destroying another one leaves Instance
    // pointing at the first.
    if (Instance.get() == this)
        Instance = nullptr;
}

bool IOSEventManager::IsOneOf(const std::string& name, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

engine::Routine IOSEventManager::IOSEventAction(float delay) {
    co_await engine::WaitForSeconds(delay);
    // Read after the wait, so a link that arrives during the delay is the one acted on. The local
    // copy keeps the choice of branch steady across the later wait and the clear() calls, even if
    // a new link changes myEventName meanwhile.
    const std::string event = myEventName;
    if (event.empty())
        co_return;
    const StackManager* stack = StackManager::Instance.get();
    // Used for the log lines only; the decision whether the menu can act is made by MenuOnTop().
    const std::string top = stack ? stack->GetPeekScreenName() : "";
    auto setPref = [](std::string_view key, int value) { engine::PlayerPrefs::SetInt(key, value); };

    if (event == "colorrain") {
        const auto& bundles = AssetBundleManager::dictDownloadedBundles;
        auto it = bundles.find(AssetBundleManager::ColorRainModeBundle);
        // Needs an entry, a bundle behind it and its loaded asset, tested in that order so that no
        // null pointer is followed. If one is lacking, the event stays pending and this routine
        // ends without retrying.
        const bool registered = it != bundles.end() && it->second && it->second->myAsset;
        engine::Log::Info(kLabel, "colorrain event called ", registered, "|", top);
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
    if (IsOneOf(event, {"newcolorsandstickers", "patternstickers", "newcolors", "springcolors", "springthemenew",
                        "neweastertheme"})) {
        // Adds to the caller's delay: with a delay of 1 the action comes at 1.5 s. The menu is
        // looked up after this wait, so a screen opened in between still holds the action back.
        co_await engine::WaitForSeconds(0.5f);
        // These two only reset preferences, so they work whatever screen is on top.
        if (IsOneOf(event, {"springthemenew", "neweastertheme"})) {
            for (std::string_view key : {game::prefs::kWaterWowAlertICon, game::prefs::kWaterWowMainsScreenAlertICon,
                                         game::prefs::kNewWaterWowImageBundle1})
                setPref(key, 0);
            co_return;
        }
        if (MainScreen* menu = MenuOnTop()) {
            if (event == "springcolors")
                InputController::Instance()->EnableInput();
            // Raised before the call, so the flag is already set when the menu's handler runs.
            GameUIController::Show5ColorEvent = true;
            menu->NewColorsAndStickerEvent();
        }
        co_return;
    }
    if (IsOneOf(event, {"zumpogardenactivity", "springtheme", "eastertheme", "tikogarden"}))
        engine::Log::Info(kLabel, "2IOSEventAction:zumpogardenactivity", event);
    if (event == "newimages")
        engine::Log::Info(kLabel, "Test 1", MainScreen::Instance.get() != nullptr, "|", top);
    // Neither has a menu action, so the name is dropped whatever screen is on top. For
    // "wintertheme" the room bundle was already requested when the link came in.
    if (IsOneOf(event, {"backtoschool", "wintertheme"})) {
        myEventName.clear();
        co_return;
    }
    // The branches below all call into the menu, so this one test covers them and they use the
    // pointer without checking again. No wait may be put between the test and those calls, or the
    // menu could be covered or gone by then.
    MainScreen* menu = MenuOnTop();
    if (!menu) {
        engine::Log::Info(kLabel, "the menu is not on top; the event", event, "stays pending");
        co_return;
    }
    if (event == "stickeraddition") {
        menu->NewStickerAddition();
    } else if (IsOneOf(event, {"newimages", "newhalloweenimages", "winterimages", "springimages", "mothersday",
                               "chocolateday", "newimages15", "carthemepages"})) {
        // Four of the eight image events reset an image-bundle preference; "winterimages",
        // "springimages", "mothersday" and "chocolateday" touch none.
        if (IsOneOf(event, {"newimages", "newimages15", "carthemepages"}))
            setPref(game::prefs::kNewImageBundle1, 0);
        else if (event == "newhalloweenimages")
            setPref(game::prefs::kNewImageBundle4, 0);
        // Runs on the menu and not on this component, and is not awaited, so the lines below do
        // not wait for it to finish.
        menu->StartCoroutine(menu->newImagesEvent());
        // "newimages", "newhalloweenimages" and "winterimages" are not in this list, so their name
        // is still set when this branch ends.
        if (IsOneOf(event, {"springimages", "mothersday", "chocolateday", "newimages15", "carthemepages"}))
            myEventName.clear();
    } else if (IsOneOf(event, {"pixelmode", "pixelimages", "pixel15", "newpixelmodeimages"})) {
        menu->PixelModeEvent();
    } else if (event == "christmasimages") {
        menu->ChristmanModeOpen();
    } else if (IsOneOf(event, {"zumporoomrevamp", "zumporoomchristmastheme"})) {
        menu->OnZumpoRoombuttonPressed(menu->BtnZumpoRoom.get());
    } else if (IsOneOf(event, {"zumpogardenactivity", "springtheme", "eastertheme", "tikogarden"})) {
        engine::Log::Info(kLabel, "1IOSEventAction:zumpogardenactivity", event);
        InputController::Instance()->EnableInput();
        menu->OnZumpoRoombuttonPressed(menu->BtnZumpoRoom.get());
        myEventName.clear();
    } else if (IsOneOf(event, {"zumpoworksheet", "tikopages"})) {
        menu->OnColorPageButtonClickEvent();
        myEventName.clear();
    }
}
