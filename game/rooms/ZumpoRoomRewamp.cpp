/*
 * Keeps the hub's garden door in step with the garden bundle. Start either finds the bundle
 * already registered or requests it, the download event later fills modeBundle, and a press on the
 * garden button enters when modeBundle is set or else goes through the request again. OnEnable and
 * OnDisable bracket what is borrowed while the hub shows: the canvas resolution, the download
 * subscription and the music. Entry runs behind a growing cover, whose completion builds the
 * garden and swaps the two screens on the stack.
 */
#include "game/rooms/ZumpoRoomRewamp.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/BundleTemplateRegistry.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasScaler.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/AssetInfo.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/content/download/InternetConnectionController.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/BackgroundMusicController.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/preferences/PreferenceKeys.h"
#include "game/core/screens/StackManager.h"
#include "game/core/ui/ScreenPress.h"
#include "game/rooms/FreindsRoomAnimations.h"
#include "game/rooms/PreferenceKeys.h"
#include "game/rooms/ZumpoRoomAnimations.h"
#include "game/rooms/ZumpoRoomCharacterAnimations.h"

using game::MyAssetBundleStatusName;
using game::ScreenPress;

using engine::PlayerPrefs;

namespace {

constexpr const char* kLabel = "ZumpoRoomRewamp";
const std::string kGarden = "zumpogarden";

// Gives null when the hub has no parent or the parent has no scaler; both callers then leave the
// canvas as it is.
engine::CanvasScaler* ParentScaler(const engine::Component& hub) {
    engine::Transform* parent = hub.transform().parent();
    return parent ? parent->gameObject().GetComponent<engine::CanvasScaler>() : nullptr;
}

// The dictionary entry must exist with its asset set, and the manager must be alive; anything less
// counts as not registered and gives null.
std::shared_ptr<const engine::Bundle> RegisteredGarden() {
    auto it = AssetBundleManager::dictDownloadedBundles.find(kGarden);
    if (it == AssetBundleManager::dictDownloadedBundles.end() || !it->second || !it->second->myAsset)
        return nullptr;
    AssetBundleManager* bundles = AssetBundleManager::Instance.get();
    return bundles ? bundles->GetAssetBundle(kGarden) : nullptr;
}

void SetChild(engine::GameObject* overlay, const char* name, bool shown) {
    if (!overlay)
        return;
    if (engine::Transform* child = overlay->transform().Find(name))
        child->gameObject().SetActive(shown);
}

bool Online() {
    return InternetConnectionController::Instance()->IsInternetAvailable();
}

}  // namespace

// The first hub to wake takes Instance; a later one does not replace it while that reference still
// holds.
void ZumpoRoomRewamp::Awake() {
    if (!Instance)
        Instance = this;
}

void ZumpoRoomRewamp::OnEnable() {
    isZumpoGardenopened = false;
    if (BackgroundMusicController* music = BackgroundMusicController::Instance.get())
        music->ZumpoRoomRevampBgMusic();
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->StartBackgroundMusicinOurStory();
    if (engine::CanvasScaler* scaler = ParentScaler(*this)) {
        // The old resolution has to be read before it is overwritten, since OnDisable puts it
        // back. Only the height changes: 1280 x 720 becomes 1280 x 640.
        CanvasreferenceResolution = scaler->referenceResolution();
        scaler->SetReferenceResolution({CanvasreferenceResolution.x, 640});
        scalerSaved_ = true;
    }
    // The listener holds a Ref instead of a bare pointer, so an event that finds the hub gone does
    // nothing. The `this` passed as owner is the key OnDisable unsubscribes by.
    engine::Ref<ZumpoRoomRewamp> self = this;
    downloadListener_ = AssetBundleDownloader::OnDownloadedAssetBundle.Subscribe(
        [self](const std::shared_ptr<AssetInfo>& info) {
            if (ZumpoRoomRewamp* hub = self.get())
                hub->OnDownloadedAssetBundle(info);
        },
        this);
    // The preference is written on the first successful entry, so on later visits the buttons
    // start in the Entered state before Start has looked at the bundle.
    if (PlayerPrefs::GetInt(game::prefs::kISZumpoGardenOpen) != 0)
        ShowGardenState(game::rooms::GardenState::Entered);
    PlayerPrefs::SetInt(game::prefs::kZumpoRoomOpen, 1);
}

void ZumpoRoomRewamp::OnDisable() {
    if (engine::CanvasScaler* scaler = ParentScaler(*this); scaler && scalerSaved_)
        scaler->SetReferenceResolution(CanvasreferenceResolution);
    // Cleared so that the saved size is written back once for each time it was taken.
    scalerSaved_ = false;
    AssetBundleDownloader::OnDownloadedAssetBundle.UnsubscribeOwner(this);
    if (engine::AudioSource* source = src_audio.get())
        source->Stop();
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->StartBackgroundMusicinOurStory();
    // SpawnnewCCScreen sets the flag before it touches the stack, so leaving for the garden does
    // not start the menu music.
    if (!isZumpoGardenopened)
        if (BackgroundMusicController* music = BackgroundMusicController::Instance.get())
            music->MainMenuBackgroundMusic();
}

void ZumpoRoomRewamp::Start() {
    if (auto garden = RegisteredGarden()) {
        modeBundle = garden;
        // A garden entered before keeps the Entered state that OnEnable gave it.
        if (PlayerPrefs::GetInt(game::prefs::kISZumpoGardenOpen) == 0)
            ShowGardenState(game::rooms::GardenState::NewlyDownloaded);
        return;
    }
    // Offline or short of storage, nothing is requested and the indicators stay as they were; a
    // press on the garden button repeats both checks and opens the matching error screen.
    if (Online() && !GameUIController::ISRunningLowMemory(GameUIController::storageReuiredZumpoGarden)) {
        if (AssetBundleManager* bundles = AssetBundleManager::Instance.get())
            bundles->LoadZumpoGardenBundle();
        ShowGardenState(game::rooms::GardenState::Downloading);
    }
}

void ZumpoRoomRewamp::ShowGardenState(game::rooms::GardenState state) {
    for (size_t i = 0; i < DowloadButtons.size(); ++i) {
        // Buttons and alerts are paired by index. The alert list may be shorter, and a button
        // without an alert still gets its overlay updated.
        engine::GameObject* alert = i < AlertICons.size() ? AlertICons[i].get() : nullptr;
        // The alert's present visibility feeds the decision, so it must be read before SetActive
        // changes it below.
        const game::rooms::GardenIndicators shown = game::rooms::IndicatorsFor(state, alert && alert->activeSelf());
        if (engine::GameObject* overlay = DowloadButtons[i].get()) {
            overlay->SetActive(shown.overlay);
            SetChild(overlay, "DowloadICon", shown.download);
            SetChild(overlay, "ProgressIcon", shown.progress);
        }
        if (alert)
            alert->SetActive(shown.alert);
    }
}

// The event also reports other bundles, which are dropped by name. Any garden status other than
// Downloaded returns the buttons to NotDownloaded, from where a press can ask again.
void ZumpoRoomRewamp::OnDownloadedAssetBundle(const std::shared_ptr<AssetInfo>& info) {
    if (!info || info->Name != kGarden)
        return;
    engine::Log::Info(kLabel, "garden bundle ended with", MyAssetBundleStatusName(info->Status));
    if (info->Status == MyAssetBundleStatus::Downloaded) {
        if (PlayerPrefs::GetInt(game::prefs::kISZumpoGardenOpen) == 0)
            ShowGardenState(game::rooms::GardenState::NewlyDownloaded);
        // The bundle comes from the registry and not from `info`. If it is not registered there,
        // modeBundle becomes null and the next press takes the request path.
        modeBundle = RegisteredGarden();
        return;
    }
    ShowGardenState(game::rooms::GardenState::NotDownloaded);
}

void ZumpoRoomRewamp::OnClickToyGarden(engine::GameObject* control) {
    engine::Log::Info(kLabel, "garden button, input open:", ScreenPress::GateOpen());
    // Three locks must be open: the press gate, the flag shared by the hub controls and the
    // friends' idle routine. A press refused here leaves no sound and no bounce.
    if (!ScreenPress::GateOpen() || !ZumpoRoomCharacterAnimations::ButtonsClickble ||
        FreindsRoomAnimations::FriendsIDleCoroutineRunning)
        return;
    ScreenPress::CloseGate(1.0f);
    ScreenPress::Click();
    ScreenPress::Bounce(control);
    if (modeBundle) {
        // Locks the other hub controls while the cover grows. The failure branch in
        // SpawnnewCCScreen opens them again.
        ZumpoRoomCharacterAnimations::ButtonsClickble = false;
        SpawnnewCCScreen();
        return;
    }
    if (!Online()) {
        ScreenPress::Open("NewCCInternetError");
        return;
    }
    if (GameUIController::ISRunningLowMemory(GameUIController::storageReuiredZumpoGarden)) {
        ScreenPress::Open("NewCCSpaceError");
        return;
    }
    engine::Log::Info(kLabel, "Send Request 1");
    if (AssetBundleManager* bundles = AssetBundleManager::Instance.get())
        bundles->LoadZumpoGardenBundle();
    ShowGardenState(game::rooms::GardenState::Downloading);
}

// The work sits in `enter`, which runs when the cover has finished growing, or at once when there
// is no cover.
void ZumpoRoomRewamp::SpawnnewCCScreen() {
    engine::Ref<ZumpoRoomRewamp> self = this;
    auto enter = [self] {
        ZumpoRoomRewamp* hub = self.get();
        if (!hub)
            return;
        GameUIController* central = GameUIController::Instance.get();
        engine::Transform* canvas = central && central->UICanvas ? &central->UICanvas->transform() : nullptr;
        auto garden = hub->modeBundle
                          ? engine::BundleTemplateRegistry::Instance().Instantiate(hub->modeBundle, "Screen-5", canvas)
                          : engine::Result<engine::GameObject*>::Fail("no garden bundle");
        if (!garden) {
            // The hub stays: the cover shrinks away and its buttons reopen.
            engine::Log::Error(kLabel, "Screen-5 ist null:", garden.error());
            if (engine::GameObject* cover = hub->Whitetransition.get())
                engine::tween::Scale(cover->transform(), 0.0f, 0.3f).SetEase(engine::Ease::Linear);
            ZumpoRoomCharacterAnimations::ButtonsClickble = true;
            return;
        }
        // Entry is recorded only after the screen was built, so a failed attempt leaves the
        // preference and the room state untouched.
        PlayerPrefs::SetInt(game::prefs::kISZumpoGardenOpen, 1);
        hub->isZumpoGardenopened = true;
        ZumpoRoomAnimations::ZumpoState = PresentRoom::ZumpoRoom;
        engine::GameObject* screen = garden.value();
        screen->SetName("NewActivityCC");
        if (StackManager* stack = StackManager::Instance.get()) {
            // The pop comes before the push: in the other order the pop would take the garden off
            // instead of the hub.
            stack->OnBackButtonPressed(true);
            stack->PushScreen(screen);
        }
    };
    if (engine::GameObject* cover = Whitetransition.get()) {
        cover->SetActive(true);
        engine::tween::Scale(cover->transform(), 50.0f, 0.3f).SetEase(engine::Ease::Linear).OnComplete(enter);
    } else {
        enter();
    }
}

void ZumpoRoomRewamp::OnCloseClick() {
    ScreenPress::Back();
}
