/*
 * Sets up the central controller and holds its two-press leaving rule, list and help helpers and a
 * cleanup of saved pictures. Awake claims the instance and ensures two services exist, OnEnable
 * subscribes to resolution changes, and Start fills the picture lists before applying the current
 * screen size. Both back handlers share the exit toast's flag: a press while it is set, or a call
 * from the close slider, starts the leaving routine, and any other press only shows the toast.
 */
#include "game/core/controller/GameUIController.h"

#include <sys/stat.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "game/canvas/GamePlayUI.h"
#include "game/canvas/PreferenceKeys.h"
#include "game/core/animation/PressBounce.h"
#include "game/core/controller/PreferenceKeys.h"
#include "game/core/device/ResolutionDetector.h"
#include "game/core/input/InputController.h"
#include "game/flow/BundleImageHandler.h"
#include "game/grownups/ShopController.h"
#include "game/menu/IOSEventManager.h"
#include "game/menu/PreferenceKeys.h"

using game::CentralBounce;
using game::PlayPressBounce;

namespace {

// Adds `T` to the object named `holderName` unless an instance or an object named `ownName` exists.
template <class T>
void EnsureService(const char* ownName, const char* holderName) {
    // The search by name also finds a service object whose component has not set its Instance yet,
    // which avoids adding a second one.
    if (T::Instance || engine::GameObject::Find(ownName))
        return;
    engine::GameObject* holder = engine::GameObject::Find(holderName);
    if (!holder)
        holder = &engine::GameObject::Create(holderName);
    holder->AddComponent<T>();
}

}  // namespace

void GameUIController::Awake() {
    RebuildPackIdLists();
    engine::Input::SetMultiTouchEnabled(true);
    if (!Instance)
        Instance = this;
    RegisterMessage("SetFullCompletedImageLast", [this] { SetFullCompletedImageLast(); });
    // Filled only when empty, so a clock put in before Awake is kept.
    if (!unixNow)
        unixNow = [] {
            return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        };
    EnsureService<IOSEventManager>("IOSEventManager", "IOSEventManager_Editor");
    EnsureService<ShopController>("ShopController", "ShopController_Editor");
}

void GameUIController::Object_Scale_Animation(engine::GameObject* control, float SetDelay) {
    if (!control)
        return;
    PlayPressBounce(*control, CentralBounce(), SetDelay);
}

void GameUIController::Popup_Open_Delay(engine::GameObject* /*control*/, float SetDelay,
                                        std::function<void(bool)> callback) {
    // The timer is a 0.35 s tween of this controller's own depth scale towards 1, which shows nothing.
    engine::tween::ScaleZ(transform(), 1.0f, 0.35f).SetDelay(SetDelay).OnComplete([callback = std::move(callback)] {
        if (callback)
            callback(true);
    });
}

void GameUIController::ShowExitToast() {
    // The flag is set even without a toast object, so the two-press rule does not depend on the
    // picture being there.
    exitToastShown_ = true;
    if (engine::GameObject* toast = ExitToast.get())
        toast->SetActive(true);
    Invoke("HideExitToast", 2.0f, [this] { HideExitToast(); });
}

void GameUIController::HideExitToast() {
    // Drops the pending timer on an early hide. Otherwise a toast shown at 0 s, hidden at 1 s and
    // shown again at 1.5 s would vanish at 2 s, when the first timer ran out.
    CancelInvoke("HideExitToast");
    exitToastShown_ = false;
    if (engine::GameObject* toast = ExitToast.get())
        toast->SetActive(false);
}

bool GameUIController::OnBackButton() {
    engine::Log::Info("OnBackButton called CurrentModeType:", CurrentModeType);
    if (!exitToastShown_ && !IsSliderCall) {
        ShowExitToast();
        return false;
    }
    StartCoroutine(RainBowAnimation(true));
    if (GamePlayUI* gameplay = GamePlayUI::Instance.get())
        if (engine::GameObject* close = gameplay->gameplayCloseTransform.get())
            close->SetActive(false);
    return true;
}

bool GameUIController::OnColorPagesButton() {
    if (exitToastShown_ || IsSliderCall) {
        // The close captures and saves the open page before the stack takes its screen away at the frame's end.
        StartCoroutine(CloseColorPageMode());
        return true;
    }
    ShowExitToast();
    return false;
}

namespace fs = std::filesystem;

void GameUIController::OnEnable() {
    engine::Time::SetTargetFrameRate(60);
    // A missing key and a stored 0 both read as 0 here; writing 0 makes the key exist, and any
    // other value stays untouched.
    if (engine::PlayerPrefs::GetInt(game::prefs::kIsresetimageParseissueWaterwow, 0) == 0)
        engine::PlayerPrefs::SetInt(game::prefs::kIsresetimageParseissueWaterwow, 0);
    resolutionChanged_ = engine::Subscription(ResolutionDetector::OnResolutionChangedEvent,
                                              [this](engine::Vector2 size) { ResolutionChange(size); });
}

void GameUIController::Start() {
    AddImageDataInList();
    // The pack pictures listed now stay hidden until their pack arrives.
    if (BundleImageHandler* packs = BundleImageHandler::Instance.get())
        packs->UpdateAllPacks();
    AddColorPagesImageDataInList();
    SetRateUsURL();
    // Fits the overlay once now, without waiting for a first change event.
    ResolutionChange({static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())});
}

// Empty pieces are dropped: "1,,2," gives "1" and "2", and an empty text gives an empty list.
std::vector<std::string> GameUIController::StringToListConvert(const std::string& str, char seperator) {
    std::vector<std::string> items;
    size_t start = 0;
    while (start <= str.size()) {
        size_t end = str.find(seperator, start);
        // The last piece has no separator after it, so it ends at the text's end; `start` then
        // becomes size + 1 and the loop stops.
        if (end == std::string::npos)
            end = str.size();
        if (end > start)
            items.push_back(str.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

// Separators go only between items. An item that is empty or contains the separator does not
// survive a round trip through StringToListConvert.
std::string GameUIController::ListToStringConvert(const std::vector<std::string>& lstNew, char seperator) {
    std::string joined;
    for (size_t i = 0; i < lstNew.size(); ++i) {
        if (i)
            joined += seperator;
        joined += lstNew[i];
    }
    return joined;
}

std::string GameUIController::PersistentPath() {
    return engine::Application::persistentDataPath().generic_string();
}

// Returns the stored help value of the current mode, or 0 for a mode not in the table. A non-empty
// `OtherHelp` selects the general finish key instead; its text is not used.
int GameUIController::CheckIsHelpAvailable(const std::string& OtherHelp) const {
    struct ModeHelp {
        const char* mode;
        std::string_view key;
        bool christmasCounts;
    };
    static const ModeHelp kModes[] = {
        {"TapToFill", game::prefs::kTapToFillModeHelp, true},
        {"FillColors", game::prefs::kFillColorModeHelp, false},
        {"BlankSheet", game::prefs::kBlankSheetModeHelp, false},
        {"GlowMode", game::prefs::kGlowModeHelp, false},
        {"ColorsByNumbers", game::prefs::kColorByNumberModeHelp, false},
        {"WaterWow", game::prefs::kWaterWowModeHelp, false},
    };
    std::string_view key;
    bool christmasCounts = false;
    if (!OtherHelp.empty()) {
        key = game::prefs::kIsModeHelpFinish;
        christmasCounts = true;
    } else {
        for (const auto& m : kModes)
            if (CurrentModeType == m.mode) {
                key = m.key;
                christmasCounts = m.christmasCounts;
            }
    }
    if (key.empty())
        return 0;
    // In Christmas mode the answer is 1 without reading the key, but only for "TapToFill" and the
    // `OtherHelp` case; "FillColors" still returns its own stored value.
    if (christmasCounts && engine::PlayerPrefs::GetInt(game::prefs::kChristmasMode, 0) == 1)
        return 1;
    return engine::PlayerPrefs::GetInt(key, 0);
}

// Deletes a file only when both its number and its modification time fall in the ranges below. The
// first file that cannot be examined or deleted ends the whole run, leaving the remaining ones in
// place.
void GameUIController::DeleteSpecificImages() {
    engine::Log::Info("---DeleteSpecificImages");
    const fs::path folder = fs::path(PersistentPath()) / "Saves";
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return;
    // 2025-09-25 00:00 to 2025-10-02 00:00 UTC, both ends included.
    constexpr std::int64_t kFrom = 1758758400, kTo = 1759363200;
    for (const auto& file : engine::ListDirectory(folder, engine::ListKind::Files)) {
        std::string name = file.filename().string();
        // Keeps the part before the first dot, so "120.png" becomes "120".
        name = name.substr(0, name.find('.'));
        int id = -1;
        try {
            size_t used = 0;
            id = std::stoi(name, &used);
            // stoi stops at the first character that is no digit: "120_b" yields 120 with 3 of 5
            // characters used, and is rejected here. Names without a leading number, or with one
            // too large for an int, throw and also end as -1.
            if (used != name.size())
                id = -1;
        } catch (...) {
            id = -1;
        }
        // Both 108 and 173 are included; -1 falls out here as well.
        if (id < 108 || id > 173)
            continue;
        struct stat info {};
        if (::stat(file.c_str(), &info) != 0) {
            engine::Log::Info("---" + std::string(std::strerror(errno)));
            return;
        }
        // This is the last modification, so a picture saved again after the window is kept.
        const std::int64_t seconds = info.st_mtime;
        if (seconds < kFrom || seconds > kTo)
            continue;
        // remove returns false with no error when the file is already gone, hence the separate
        // message for an empty `ec`.
        if (!fs::remove(file, ec) || ec) {
            engine::Log::Info("---" + (ec ? ec.message() : std::string("cannot delete ") + name));
            return;
        }
    }
}
