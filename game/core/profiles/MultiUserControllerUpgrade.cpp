// The data-version upgrade: one table of numbered steps that bring preferences and child documents written by
// older releases to the current data version. It runs inside the store's creation, after both documents load.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/data/XmlNodes.h"
#include "engine/platform/Preferences.h"
#include "game/canvas/PreferenceKeys.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/PreferenceKeys.h"
#include "game/content/download/InternetConnectionController.h"
#include "game/content/screens/PreferenceKeys.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/documents/XMLParser.h"
#include "game/core/preferences/PreferenceKeys.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/core/profiles/PreferenceKeys.h"
#include "game/flow/PreferenceKeys.h"
#include "game/grownups/PreferenceKeys.h"
#include "game/grownups/review/PreferenceKeys.h"
#include "game/menu/MainScreen.h"
#include "game/menu/PreferenceKeys.h"
#include "game/modes/PreferenceKeys.h"

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using game::XMLParser;
using Location = XMLParser::FileLocation;

namespace {

using Store = MultiUserController;

// Overwrites whatever is stored under each key, so where several upgrade steps write the same key,
// the last one to run decides its value.
void SetInts(std::initializer_list<std::pair<std::string_view, int>> values) {
    for (const auto& [key, value] : values)
        PlayerPrefs::SetInt(key, value);
}

// The current child gets the key when it lacks it; so does every other child.
void AddForAllChildren(Store& store, const char* key, const char* value) {
    // Two calls are needed because the current child's document lives in memory and the second
    // call skips that child. Values already present are kept, so running a step twice does not
    // reset a child's choice.
    store.onCurrentChildUpdateData(key, value, true);
    store.onOtherChildUpdateData(key, value);
}

// Unlike AddForAllChildren, this replaces the value a child already has, and a child without the
// key does not gain it.
void SetWherePresentForAllChildren(Store& store, const char* key, const char* value) {
    store.onCurrentChildUpdateExistingPref(key, value, true);
    store.onOtherChildUpdateExistingPref(key, value);
}

// "sound_fr" gives "FR"; nothing without a second "_"-separated part.
std::optional<std::string> VoiceLanguageCode() {
    const std::string bundle = PlayerPrefs::GetString(game::prefs::kOtherLanguageName, "");
    const size_t first = bundle.find('_');
    if (first == std::string::npos)
        return std::nullopt;
    // Takes the text between the first two underscores. For "sound_fr_x" they are at 5 and 8, so
    // the length is 8 - 5 - 1 = 2 and the code is "fr". With no second underscore, npos makes the
    // length huge and substr stops at the end of the string. "sound_" gives an empty part, which
    // the next check turns into nullopt.
    std::string code = bundle.substr(first + 1, bundle.find('_', first + 1) - first - 1);
    if (code.empty())
        return std::nullopt;
    // The parameter is unsigned char because toupper is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
    return code;
}

void StoreDownloadLanguage() {
    // Without a language code both preferences keep their old values; otherwise both get the same
    // code.
    if (auto code = VoiceLanguageCode()) {
        PlayerPrefs::SetString(game::prefs::kSelectedLanguageForDownload, *code);
        PlayerPrefs::SetString(game::prefs::kGameLanguageAfterDownload, *code);
    }
}

// An offline device whose voice bundle is neither English nor loaded falls back to English.
void ForceEnglishWhenVoiceUnavailable() {
    // The checks run from the device to the bundle: being online, using the English bundle or
    // having the voice bundle registered each ends the function with nothing written.
    if (InternetConnectionController::Instance()->IsInternetAvailable())
        return;
    const std::string bundle = PlayerPrefs::GetString(game::prefs::kOtherLanguageName, "");
    if (bundle == AssetBundleManager::engBundleName)
        return;
    // With no registry instance the bundle counts as not loaded, so the fallback is still
    // requested.
    const AssetBundleManager* registry = AssetBundleManager::Instance.get();
    if (registry && registry->isBundleContains(bundle))
        return;
    // Only a request is stored here; the language preferences themselves are not touched.
    PlayerPrefs::SetInt(game::prefs::kIsForceChangeToEnglishForMergeAsset, 1);
}

void ShowNewRoomBadge() {
    MainScreen* menu = MainScreen::Instance.get();
    // The badge lights up only when the menu exists and the new-room preference is 1. The opened
    // mark below is reset in either case.
    if (menu && PlayerPrefs::GetInt(game::prefs::kIsNewZumpoRoomAvilable, 0) == 1)
        if (engine::GameObject* badge = menu->AlertIConZumpoRoom.get())
            badge->SetActive(true);
    PlayerPrefs::SetInt(game::prefs::kIsnewZumpoRoomOpened, 0);
}

void DeleteDamagedPictures() {
    if (GameUIController* central = GameUIController::Instance.get())
        central->DeleteSpecificImages();
    else
        engine::Log::Error("MultiUserController", "no central controller to remove the damaged pictures");
}

// The retired colour-by-numbers picture "Dino": its saved picture and its progress record go.
void RemoveDinoPicture() {
    const fs::path picture =
        fs::path(XMLParser::persistant_path()) / GameUIController::colorBynumberDirectoryname / "Dino.png";
    // The error_code overloads keep a missing folder or a locked file from throwing in the middle
    // of the upgrade; the result is not looked at, and the progress record is handled regardless.
    std::error_code ec;
    if (fs::is_regular_file(picture, ec))
        fs::remove(picture, ec);

    const std::string progress = "UserNumericModeProgress.xml";
    if (!XMLParser::fileExists(progress, Location::PersistantResource))
        return;
    // An absent, unreadable or rootless progress file ends the step quietly, since there is then
    // no record to remove.
    auto doc = XMLParser::ParseXML(progress, Location::PersistantResource, true);
    if (!doc || !doc->HasRoot())
        return;
    pugi::xml_node record =
        engine::FindDescendant(doc->Root(), "ImageData", "ImageName", "Dino", engine::XmlMatch::IgnoreAsciiCase);
    if (!record)
        return;
    // pugixml removes a node through its parent. The record handle is invalid after this line and
    // must not be used again.
    record.parent().remove_child(record);
    if (auto saved = XMLParser::SaveXML(*doc, progress, true); !saved)
        engine::Log::Error("MultiUserController", "the progress record stays until the next start:", saved.error());
}

// Callers pass their step number plus one as the target, so step 38 logs 39. The stored version is
// the one read before the upgrade began and stays the same from step to step.
void LogVersion(int target, int storedVersion) {
    engine::Log::Info("GetLastStoreXMLUpdateVersion " + std::to_string(target) + " > :", storedVersion);
}

// One row of the upgrade table. The step function is a plain function pointer, so its lambda
// cannot capture; it gets the store and the version found at the start. Rows run in table order,
// so they must stay in ascending order: later steps rely on, or overwrite, what earlier ones
// wrote.
struct UpgradeStep {
    int number;
    bool onlyFromItself;  // runs only when the stored version is this step's number
    void (*run)(Store& store, int storedVersion);
};

// Steps 1 to 3 and 9 do nothing and are left out.
const UpgradeStep kSteps[] = {
    {0, false,
     [](Store& store, int) {
         // Step 0 runs only when the stored version is 0 or below, because versions 1 to 4 are
         // sent straight to step 4.
         SetInts({{game::prefs::kOurMissionAppLaunchCount, 0}, {game::prefs::kOurMissionSettingScreenCount, 0}});
         // Added without a save: when the next line adds its key too, its save writes both with a
         // single write of the document.
         store.onCurrentChildUpdateData("isModeLearnTable", "0", false);
         store.onCurrentChildUpdateData("isModeLearnTableHelp", "0", true);
         store.onOtherChildUpdateData("isModeLearnTable", "0");
         store.onOtherChildUpdateData("isModeLearnTableHelp", "0");
     }},
    {4, false, [](Store&, int) { StoreDownloadLanguage(); }},
    {5, false,
     [](Store& store, int) {
         AddForAllChildren(store, "isShop", "1");
         AddForAllChildren(store, "isOurStory", "1");
         // Repeats step 4 for installations stored at version 5, which start here and skip it.
         // Coming from an older version it runs twice with the same result.
         StoreDownloadLanguage();
         ForceEnglishWhenVoiceUnavailable();
     }},
    {6, false, [](Store& store, int) { AddForAllChildren(store, "isYotube", "1"); }},
    {7, false, [](Store& store, int) { AddForAllChildren(store, "isModeEventBased", "0"); }},
    {8, false, [](Store& store, int) { SetWherePresentForAllChildren(store, "isModeEventBased", "1"); }},
    {10, false,
     [](Store& store, int) {
         // Children who get the key here are left unchanged when the room's download later tries
         // to add it.
         AddForAllChildren(store, "iszumpoRoom", "1");
         SetInts({{game::prefs::kSettingPanelLaunchCount, 1}, {game::prefs::kNextAutoStarPopUpLaunchCount, 2}});
     }},
    {11, false,
     [](Store&, int) {
         // The old flag is carried over into the list before its key is deleted below; swapping
         // the two would lose the information that the bundle was downloaded.
         if (PlayerPrefs::GetInt(game::prefs::kImagesbundle1, 0) == 1)
             PlayerPrefs::SetString(game::prefs::kDownloadedImageBundlesList, "1");
         PlayerPrefs::SetInt(game::prefs::kNewImageBundle1, 1);
         PlayerPrefs::DeleteKey(game::prefs::kImagesbundle1);
     }},
    {12, false,
     [](Store&, int) {
         SetInts({{game::prefs::kIsToyEvent, 1}, {game::prefs::kIsToyEventBackground, 2}});
     }},
    {13, false,
     [](Store&, int) {
         // An upgrade passing through here does not end with this 1: steps 24, 28 and 35 set the
         // same key back to 0.
         SetInts({{game::prefs::kIsNewColorsPopupOpen, 1}});
     }},
    {14, false,
     [](Store&, int) {
         SetInts({{game::prefs::kZumpoRoomDownloaded, 0}});
     }},
    {15, false,
     [](Store&, int) {
         SetInts({{game::prefs::kIsNumberShow, 1}});
     }},
    {16, false,
     [](Store&, int) {
         SetInts({{game::prefs::kColorsByNumbersAlertICon, 0},
                  {game::prefs::kWaterWowAlertICon, 0},
                  {game::prefs::kTapToFillAlertICon, 0}});
     }},
    {17, false,
     [](Store&, int) {
         // Clears the image-bundle mark that step 11 set to 1 when both steps run in one upgrade.
         SetInts({{game::prefs::kColorsByNumbersAlertICon, 0}, {game::prefs::kNewImageBundle1, 0}});
     }},
    {18, false,
     [](Store& store, int) {
         AddForAllChildren(store, "isModePixelColor", "0");
         AddForAllChildren(store, "isModeColorPages", "0");
         SetInts({{game::prefs::kColorPagesAlertICon, 0}});
     }},
    {19, false,
     [](Store&, int) {
         SetInts({{game::prefs::kNewImageBundle1, 0}, {game::prefs::kTapToFillAlertICon, 0}});
     }},
    {20, false, [](Store&, int) { ShowNewRoomBadge(); }},
    {21, false,
     [](Store&, int) {
         // Step 20 reads this preference before it is cleared here, so the order matters. When
         // this step runs, step 29 later in the same upgrade finds 0 and leaves the badge alone.
         // Nothing is written unless the value was 1.
         if (PlayerPrefs::GetInt(game::prefs::kIsNewZumpoRoomAvilable, 0) == 1)
             PlayerPrefs::SetInt(game::prefs::kIsNewZumpoRoomAvilable, 0);
     }},
    {22, false,
     [](Store&, int) {
         SetInts({{game::prefs::kColorPagesAlertICon, 0}});
     }},
    {23, false,
     [](Store&, int) {
         SetInts({{game::prefs::kNewImageBundle1, 0}, {game::prefs::kTapToFillAlertICon, 0}});
     }},
    {24, false,
     [](Store&, int) {
         SetInts({{game::prefs::kIsNewColorsPopupOpen, 0}});
     }},
    {25, false,
     [](Store&, int) {
         SetInts({{game::prefs::kIsNumberShow, 1}});
     }},
    {26, false,
     [](Store&, int) {
         SetInts({{game::prefs::kColorsByNumbersAlertICon, 0}, {game::prefs::kTapToFillAlertICon, 0}});
     }},
    {27, false,
     [](Store&, int) {
         SetInts({{game::prefs::kWaterWowAlertICon, 0}, {game::prefs::kTapToFillAlertICon, 0}});
     }},
    {28, false,
     [](Store&, int) {
         SetInts({{game::prefs::kIsNewColorsPopupOpen, 0}});
     }},
    {29, false, [](Store&, int) { ShowNewRoomBadge(); }},
    {30, false,
     [](Store&, int) {
         SetInts({{game::prefs::kIsNumberShow, 1}});
     }},
    {31, false,
     [](Store&, int) {
         SetInts({{game::prefs::kWaterWowAlertICon, 0},
                  {game::prefs::kTapToFillAlertICon, 0},
                  {game::prefs::kColorsByNumbersAlertICon, 0},
                  {game::prefs::kNewImageBundle1, 0}});
     }},
    {32, true, [](Store&, int) { DeleteDamagedPictures(); }},
    {33, false,
     [](Store&, int) {
         engine::Log::Error("Pixel images update");
         SetInts({{game::prefs::kIsNumberShow, 1}});
     }},
    {34, false,
     [](Store&, int) {
         SetInts({{game::prefs::kTapToFillAlertICon, 0},
                  {game::prefs::kColorsByNumbersAlertICon, 0},
                  {game::prefs::kNewImageBundle1, 0}});
     }},
    {35, false,
     [](Store&, int) {
         SetInts({{game::prefs::kIsNewColorsPopupOpen, 0}});
     }},
    {36, false,
     [](Store&, int) {
         // The popup mark set to 1 here is cleared by steps 37 and 40, so a complete run from this
         // version or an older one ends with 0.
         SetInts({{game::prefs::kWaterWowAlertICon, 0},
                  {game::prefs::kWaterWowMainsScreenAlertICon, 0},
                  {game::prefs::kNewWaterWowImageBundle1, 0},
                  {game::prefs::kShowNewColorsAndStickersPopup, 1}});
     }},
    {37, false,
     [](Store&, int) {
         SetInts({{game::prefs::kShowNewColorsAndStickersPopup, 0}});
     }},
    {38, false,
     [](Store&, int v) {
         LogVersion(39, v);
         SetInts({{game::prefs::kTapToFillAlertICon, 0},
                  {game::prefs::kPaintModeBadgeAlertICon, 0},
                  {game::prefs::kWaterWowMainsScreenAlertICon, 0},
                  {game::prefs::kNewWaterWowImageBundle1, 0},
                  {game::prefs::kWaterWowAlertICon, 0},
                  {game::prefs::kNewImageBundle1, 0}});
     }},
    {39, false,
     [](Store& store, int v) {
         LogVersion(40, v);
         SetInts({{game::prefs::kOpenColorRainMode, 0}});
         // Children new to this mode get it switched off; a child document that already holds the
         // key keeps its value.
         AddForAllChildren(store, "isModeColorRain", "0");
         RemoveDinoPicture();
     }},
    {40, false,
     [](Store&, int v) {
         LogVersion(41, v);
         SetInts({{game::prefs::kShowNewColorsAndStickersPopup, 0}});
     }},
    {41, false,
     [](Store&, int) {
         SetInts({{game::prefs::kWaterWowAlertICon, 0},
                  {game::prefs::kWaterWowMainsScreenAlertICon, 0},
                  {game::prefs::kNewWaterWowImageBundle1, 0}});
     }},
    {42, false,
     [](Store&, int) {
         SetInts({{game::prefs::kWaterWowAlertICon, 0},
                  {game::prefs::kWaterWowMainsScreenAlertICon, 0},
                  {game::prefs::kNewWaterWowImageBundle1, 0}});
     }},
    {43, false,
     [](Store&, int) {
         engine::Log::Error("Pixel images update");
         SetInts({{game::prefs::kIsNumberShow, 1}});
     }},
};

}  // namespace

// Needs the child list and the current child's document loaded first, because steps change both
// the current child and the other listed ones. A missing stored version reads as 0 and starts at
// step 0.
void MultiUserController::CheckForUpdateXMLFileOrNot() {
    const int stored = PlayerPrefs::GetInt(game::prefs::kLastVersionForUpdateXML, 0);
    // Versions 1 to 4 start at step 4; a version of the current one or above runs no step.
    const int first = stored >= 1 && stored <= 4 ? 4 : std::max(stored, 0);
    // Stored version 2 starts at step 4 and runs on to 43, leaving out 32. Stored version 32 runs
    // 32 to 43, and 44 runs nothing.
    for (const UpgradeStep& step : kSteps) {
        // A step bound to its own number needs an exact match: with version 31 stored, step 32 is
        // passed over although its number is high enough.
        if (step.number < first || (step.onlyFromItself && stored != step.number))
            continue;
        step.run(*this, stored);
    }
    // Written after the last step, so an upgrade cut short starts over from the old version, which
    // means steps must tolerate being repeated. It is written even when no step ran, so a higher
    // stored version is lowered to the current one.
    PlayerPrefs::SetInt(game::prefs::kLastVersionForUpdateXML, CurrentVersionForUpdateXML);
}
