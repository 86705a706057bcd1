/*
 * Requests content bundles by name and reacts when they arrive: language packs, the colour-rain
 * mode, speech and banners. Requests go through QueueRequest to the download queue, and the
 * queue's finished event comes back to OnDownloadedAssetBundle, which picks a handler by category.
 * Saved preferences carry the chosen language and the finished downloads from one run to the next.
 * Awake has to come first, as it creates the missing managers and registers the message that
 * OnEnable schedules.
 */
#include "game/content/AssetBundleManager.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "game/content/LoadingSceneLoadAssets.h"
#include "game/content/PreferenceKeys.h"
#include "game/content/download/AWSBundleManager.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/content/download/InternetConnectionController.h"
#include "game/content/download/PADBundleManager.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/screens/DownloadingLanguage.h"
#include "game/content/screens/PreferenceKeys.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/screens/StackManager.h"
#include "game/menu/IOSEventManager.h"
#include "game/menu/MainScreen.h"

using game::MyAssetBundleStatusName;

using engine::PlayerPrefs;

namespace {

constexpr const char* kLabel = "Asset Flow:";
constexpr float kLoadSoundBundleDelay = 0.5f;

// In the order they are tried; the first that the lower-cased name contains decides.
constexpr std::pair<std::string_view, AssetCategory> kCategoryTests[] = {
    {"sound", AssetCategory::LanguagePack},
    {"worksheet", AssetCategory::Worksheets},
    {"certificates", AssetCategory::Certificates},
    {"speechfounder", AssetCategory::Speech},
    {"moreappsbanner", AssetCategory::MoreAppsBundle},
    {"tweducation", AssetCategory::TWVideo},
    {"zumpogarden", AssetCategory::CharacterConnection},
    {"zumporoomrewamp", AssetCategory::CharacterConnection},
    {"zumporoom", AssetCategory::CharacterConnection},
    {"imagesbundle", AssetCategory::NewModesImages},
    {"modebundle", AssetCategory::NewModes},
};

// The code of the interface language in force; the saved one before the first change has loaded.
std::string CurrentLanguageCode() {
    if (LocaleManager* locales = LocaleManager::Existing()) {
        if (locales->currentLocale)
            return locales->currentLocale->languageLocale;
        if (const Locale* saved = locales->GetCurrentLocale())
            return saved->languageLocale;
    }
    // Reached without a locale manager or without any locale; LoadSoundBundle then takes the
    // English path.
    return "EN";
}

bool IsOnline() {
    return InternetConnectionController::Instance()->IsInternetAvailable();
}

void ChangeLocale(const std::string& code) {
    LocaleManager::Instance()->ChangeLocale(code);
}

// Makes sure a manager exists: its instance is set, or a scene object carries its class name; otherwise it is
// added to a new object named after the class with "_Editor".
template <class T>
void EnsureManager(bool exists, const std::string& className) {
    // The name search also finds a scene object whose component has not set its instance yet,
    // which avoids adding a second manager.
    if (exists || engine::GameObject::Find(className))
        return;
    engine::Log::Info(kLabel, "adding the missing", className);
    engine::GameObject::Create(className + "_Editor").AddComponent<T>();
}

}  // namespace

// --- Registry -----------------------------------------------------------------------------------------------------

bool AssetBundleManager::isBundleContains(const std::string& name) const {
    // An entry alone is not enough: while its info is null or its myAsset is unset, the bundle
    // counts as absent.
    if (name.empty())
        return false;
    auto it = dictDownloadedBundles.find(name);
    return it != dictDownloadedBundles.end() && it->second && it->second->myAsset;
}

// Null for an unknown name and also for a known one whose asset is not set.
std::shared_ptr<const engine::Bundle> AssetBundleManager::GetAssetBundle(const std::string& name) const {
    auto it = dictDownloadedBundles.find(name);
    if (it == dictDownloadedBundles.end() || !it->second)
        return nullptr;
    return it->second->myAsset;
}

// Matching ignores case and the table order settles double matches: "SoundModeBundle" contains
// both "sound" and "modebundle" and becomes a LanguagePack, because "sound" is tried first.
AssetCategory AssetBundleManager::GetCategoryFromAssetBundleName(const std::string& name) {
    std::string lower(name);
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF, which a plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& [part, category] : kCategoryTests)
        if (lower.find(part) != std::string::npos)
            return category;
    return AssetCategory::Other;
}

// --- Life cycle ---------------------------------------------------------------------------------------------------

void AssetBundleManager::Awake() {
    // The first instance keeps the slot; a later one does not replace it.
    if (!Instance)
        Instance = this;
    EnsureContentManagers();
    // The text must equal the one OnEnable passes to Invoke, since the call is matched by name.
    RegisterMessage("LoadSoundBundle", [this] { LoadSoundBundle(); });
}

void AssetBundleManager::EnsureContentManagers() {
    EnsureManager<AssetBundleDownloader>(static_cast<bool>(AssetBundleDownloader::Instance), "AssetBundleDownloader");
    EnsureManager<AWSBundleManager>(static_cast<bool>(AWSBundleManager::Instance), "AWSBundleManager");
    EnsureManager<PADBundleManager>(static_cast<bool>(PADBundleManager::Instance), "PADBundleManager");
    EnsureManager<InternetConnectionController>(InternetConnectionController::Existing() != nullptr,
                                                "InternetConnectionController");
    EnsureManager<LoadingSceneLoadAssets>(static_cast<bool>(LoadingSceneLoadAssets::Instance),
                                          "LoadingSceneLoadAssets");
}

void AssetBundleManager::OnEnable() {
    // The handler captures this, so the subscription must not outlive the object; OnDisable drops
    // it.
    finished_ = engine::Subscription(AssetBundleDownloader::OnDownloadedAssetBundle,
                                     [this](const std::shared_ptr<AssetInfo>& info) { OnDownloadedAssetBundle(info); });
    // Scheduled on each enable, so disabling and enabling again repeats the start-up requests.
    Invoke("LoadSoundBundle", kLoadSoundBundleDelay);
}

void AssetBundleManager::OnDisable() {
    finished_.reset();
}

void AssetBundleManager::OnDestroy() {
    // An instance that is not the registered one leaves without clearing anything.
    if (Instance && Instance.get() != this)
        return;
    dictDownloadedBundles.clear();
    currentLangBundle.reset();
    dictBannerPictures.clear();
}

// --- Requests -----------------------------------------------------------------------------------------------------

void AssetBundleManager::QueueRequest(const std::string& name) {
    // Without a queue the request is dropped, not kept for later. With one, each call passes a
    // fresh AssetInfo, and repeated names are not filtered here.
    AssetBundleDownloader* queue = AssetBundleDownloader::Instance.get();
    if (!queue) {
        engine::Log::Error(kLabel, "no download queue; the request for", name, "is skipped");
        return;
    }
    queue->SetAssetPackInQueueForDownload(std::make_shared<AssetInfo>(name));
}

// Picks the language pack for this start, then decides about the colour-rain bundle. English is
// loaded when it is the current language, when no pack was saved, when the one-time force flag is
// set or when the saved pack is the English one; otherwise the saved pack is requested.
void AssetBundleManager::LoadSoundBundle() {
    const std::string storedPack = PlayerPrefs::GetString(game::prefs::kOtherLanguageName);
    if (CurrentLanguageCode() == "EN" || !PlayerPrefs::HasKey(game::prefs::kOtherLanguageName)) {
        LoadEnglishBundle();
    } else if (PlayerPrefs::GetInt(game::prefs::kIsForceChangeToEnglishForMergeAsset) == 1) {
        PlayerPrefs::SetString(game::prefs::kCurrentLocaleCode, "EN");
        LoadEnglishBundle();
        // Cleared so that the switch to English is forced only once; the next run goes by the
        // saved pack again.
        PlayerPrefs::SetInt(game::prefs::kIsForceChangeToEnglishForMergeAsset, 0);
    } else if (storedPack != engBundleName) {
        // The interface language changes right away, before the pack has arrived.
        ChangeLocale(PlayerPrefs::GetString(game::prefs::kSelectedLanguageForDownload));
        QueueRequest(storedPack);
    } else {
        LoadEnglishBundle();
    }

    // A new download needs a connection and enough storage. Once the bundle is flagged as
    // downloaded, it is requested regardless: offline with the flag at 1 still queues it, offline
    // with 0 does not.
    const bool roomToDownload =
        IsOnline() && !GameUIController::ISRunningLowMemory(GameUIController::storageReuiredZumpoGarden);
    if (roomToDownload || PlayerPrefs::GetInt(game::prefs::kIsColorRainModeBundleDownloaded) == 1)
        LoadColorRainModeBundle();
}

void AssetBundleManager::LoadEnglishBundle() {
    if (!isBundleContains(engBundleName)) {
        // Once it arrives, the queue makes it the current language bundle and the finished handler decides
        // about the interface language.
        QueueRequest(engBundleName);
        return;
    }
    // No request is queued on this path, so no finished event can be relied on; the bundle, the
    // saved names and the locale are set here, as OnLanguagePackDownloaded does for an arriving
    // pack.
    currentLangBundle = GetAssetBundle(engBundleName);
    PlayerPrefs::SetString(game::prefs::kOtherLanguageName, engBundleName);
    PlayerPrefs::SetString(game::prefs::kGameLanguageAfterDownload, "EN");
    ChangeLocale("EN");
}

void AssetBundleManager::LoadColorRainModeBundle() {
    QueueRequest(ColorRainModeBundle);
}

void AssetBundleManager::LoadZumpoGardenBundle() {
    QueueRequest(assetNameZumpoGardenBundle);
}

void AssetBundleManager::DownloadSpeechBundle() {
    if (GameUIController::IsSpeechAvailable())
        QueueRequest(assetNameSpeech);
}

// Asking has a side effect: if the bundle is absent and a connection exists, a download is
// requested, and the answer is still false. Each further call until it arrives requests it again.
bool AssetBundleManager::IsSpeechBundleDownloaded() {
    if (isBundleContains(assetNameSpeech))
        return true;
    if (IsOnline())
        DownloadSpeechBundle();
    return false;
}

void AssetBundleManager::DownloadBannerBundle() {
    QueueRequest(assetNameMoreAppsBanner);
}

// Normalises the saved code to the spelling used elsewhere here: "fr" becomes "FR", while "zhsi"
// and "zhtr" get their mixed-case forms "ZHsi" and "ZHtr". A missing or empty value gives "N/A".
std::string AssetBundleManager::FirstLaunchDownloadingBundle() const {
    std::string code = PlayerPrefs::GetString(game::prefs::kFirstLaunchDownloadingBundle, "N/A");
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
    if (code == "ZHSI")
        return "ZHsi";
    if (code == "ZHTR")
        return "ZHtr";
    return code.empty() ? "N/A" : code;
}

// --- Finished downloads -------------------------------------------------------------------------------------------

void AssetBundleManager::OnDownloadedAssetBundle(const std::shared_ptr<AssetInfo>& info) {
    // Finished does not mean successful. Language packs and the banner are filtered by status
    // here; the colour-rain handler gets any outcome and checks it itself.
    if (!info)
        return;
    switch (info->Category()) {
        case AssetCategory::LanguagePack:
            if (info->Status == MyAssetBundleStatus::Downloaded)
                OnLanguagePackDownloaded(*info);
            break;
        case AssetCategory::CharacterConnection:
            if (info->Name == ZumpoRoomRevampBundle)
                OnZumpoRoomBundleDownloaded(*info);
            break;
        case AssetCategory::NewModes:
            if (info->Name == ColorRainModeBundle)
                OnColorRainBundleDownloaded(*info);
            break;
        case AssetCategory::MoreAppsBundle:
            if (info->Status == MyAssetBundleStatus::Downloaded)
                PlayerPrefs::SetInt(game::prefs::kIsMoreAppsBannerBundleDownloaded, 1);
            break;
        default:
            break;
    }
}

// Takes two separate decisions: whether to close the language chooser, and whether to switch to
// the arrived pack. The first can happen without the second.
void AssetBundleManager::OnLanguagePackDownloaded(const AssetInfo& info) {
    const std::string selected = PlayerPrefs::GetString(game::prefs::kSelectedLanguageForDownload);
    const std::string awaited = LocaleManager::Instance()->GetAssetBundleNameFromCountryCode(selected);

    // The chooser closes for the pack its Continue is waiting on, and only while the download popup shows that
    // wait: a pack fetched in the background (the first-launch screen's device pack) leaves the chooser open.
    StackManager* stack = StackManager::Instance.get();
    DownloadingLanguage* downloadPopup = DownloadingLanguage::Instance.get();
    engine::GameObject* loadingObject = loading.get();
    // A popup already marked for destruction does not count as open, even if its object is still
    // active.
    const bool downloadPopupOpen = (downloadPopup && !downloadPopup->gameObject().pendingDestroy() &&
                                    downloadPopup->gameObject().activeInHierarchy()) ||
                                   (loadingObject && loadingObject->activeSelf());
    // A cancelled download still closes the chooser if the current language is English; the next
    // test then returns and the language stays as it is.
    if (stack && stack->GetPeekScreenName() == "SelectLanguagePopup" && info.Name == awaited && downloadPopupOpen &&
        (!isDownloadingCanceledForcefully || CurrentLanguageCode() == "EN")) {
        if (loadingObject && loadingObject->activeSelf())
            loadingObject->SetActive(false);
        stack->OnBackButtonPressed(true);
    }
    // A pack other than the awaited one, a cancelled download or a skipped one must not change the
    // language.
    if (info.Name != awaited || isDownloadingCanceledForcefully || isLanguageDownloadSkiped) {
        engine::Log::Info(kLabel, info.Name, "arrived; the language stays (awaiting", awaited + ")");
        return;
    }
    // Set before ChangeLocale, so that whatever reads the current bundle in answer to the change
    // finds the new pack.
    currentLangBundle = info.myAsset;
    PlayerPrefs::SetString(game::prefs::kGameLanguageAfterDownload, selected);
    ChangeLocale(selected);
    // LoadSoundBundle reads this name at the next start and requests the same pack again.
    PlayerPrefs::SetString(game::prefs::kOtherLanguageName, info.Name);
}

void AssetBundleManager::OnColorRainBundleDownloaded(const AssetInfo& info) {
    engine::Log::Info(kLabel, info.Name, "ended with", MyAssetBundleStatusName(info.Status));
    // The flag makes the rest run only for the first successful download; later arrivals and
    // failures stop here.
    if (info.Status != MyAssetBundleStatus::Downloaded ||
        PlayerPrefs::GetInt(game::prefs::kIsColorRainModeBundleDownloaded) != 0)
        return;
    if (MainScreen* menu = MainScreen::Instance.get())
        menu->ShowNewBadge(menu->DownloadIconColorRainMode, menu->ProgressIconColorRainMode,
                           menu->AlertIConColorRainMode);
    // Set whether or not a main screen was there to show the badge; from now on LoadSoundBundle
    // requests the bundle even when offline.
    PlayerPrefs::SetInt(game::prefs::kIsColorRainModeBundleDownloaded, 1);
    // If a link event for this mode is pending, its action is started now that the bundle has
    // arrived.
    if (IOSEventManager* links = IOSEventManager::Instance.get(); links && links->myEventName == "colorrain")
        links->StartCoroutine(links->IOSEventAction(1));
}
