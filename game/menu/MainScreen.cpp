/*
 * Runs the menu from its first appearance to the start of a mode. Awake publishes the instance and
 * the grown-ups gate's callbacks; Start pushes the screen once, while OnEnable and OnDisable set
 * up and drop the event subscriptions around each showing. A press goes through
 * OnModeButtonPressed, which either opens the picture chooser or calls SelectGameMode, whose
 * timers lead to StartGame and SpawnGameplay or to StartPixelMode. The input gate ties these steps
 * together: it must be open on entry to both methods, and each closes it again for a while. The
 * choice travels to other screens through fields of GameUIController such as CurrentModeType and
 * IsDirectFromMode.
 */
#include "game/menu/MainScreen.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/pool/EffectPool.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/content/PreferedLangugaeController.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/content/locales/LocaleManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/effects/ParticleSpawner.h"
#include "game/core/input/InputController.h"
#include "game/core/keyboard/KeyboardNavigationController.h"
#include "game/core/keyboard/MainScreenNavigation.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/core/screens/StackManager.h"
#include "game/core/ui/ScreenPress.h"
#include "game/flow/SelectPicturePopup.h"
#include "game/grownups/GateMenuSeam.h"
#include "game/menu/CharacterIntroController.h"
#include "game/menu/IOSEventManager.h"
#include "game/menu/LionSpineMainScreenController.h"
#include "game/menu/OnBoardingHelpPopup.h"
#include "game/menu/PreferenceKeys.h"

using game::GateMenuSeam;
using game::ScreenPress;

namespace {

constexpr const char* kLabel = "MainScreen";
// Common to all capture targets, as only the width varies by mode. PrepareCaptureTexture compares
// it too, so a target of another height taken over from the camera in FirstFrame is replaced.
constexpr int kCaptureHeight = 592;

InputController* Gate() {
    return InputController::Instance();
}

}  // namespace

// --- Life cycle ----------------------------------------------------------------------------------------------

void MainScreen::Awake() {
    if (!Instance)
        Instance = this;
    // What the grown-ups gate calls on the menu once a grown-up has answered.
    engine::Ref<MainScreen> self(this);
    // These callbacks are called from outside the menu, so each holds a Ref and tests it first:
    // without a menu the actions do nothing and the questions answer false.
    GateMenuSeam::UpdateResolution = [self] {
        if (self)
            self->UpdateResolution();
    };
    GateMenuSeam::OpenShop = [self](const std::string& url) {
        if (self)
            self->OpenShop(url);
    };
    GateMenuSeam::isOpen = [self] { return self && self->isOpen; };
    // Asks for activeInHierarchy, so a hand that is switched on under a hidden parent does not
    // count as showing.
    GateMenuSeam::SettingScreenHandClickShowing = [self] {
        return self && self->SettingScreenHandClick && self->SettingScreenHandClick->activeInHierarchy();
    };
    GateMenuSeam::SetBadgeAnimation = [self] {
        if (self)
            self->SetBadgeAnimation();
    };
    // Counted here and not in OnEnable, so that hiding and showing the menu again adds nothing. An
    // absent key reads 0, which makes the first stored value 1.
    engine::PlayerPrefs::SetInt(game::prefs::kChangeLanguageButtonSessionCount,
                                engine::PlayerPrefs::GetInt(game::prefs::kChangeLanguageButtonSessionCount, 0) + 1);
}

// Icons and badges are set at once from stored state; what needs the audio manager waits in
// ShowSequence, and the rest comes by timer. All of this repeats at every showing.
void MainScreen::OnEnable() {
    SetZumpoRoomDowloadingIcons();
    SetColorRainModeDowloadingIcons();
    SetBadgeAnimation();
    Invoke("BadgeShowCase", 1.0f, [this] { BadgeShowCase(); });
    StartCoroutine(ShowSequence());
    Invoke("CheckForZumpoRoomRevampBundle", 3.0f, [this] { CheckForZumpoRoomRevampBundle(); });
    // A download of the room or colour-rain bundle that fails gives the button its download icon back.
    bundleDownloaded_ =
        engine::Subscription(AssetBundleDownloader::OnDownloadedAssetBundle,
                             [this](const std::shared_ptr<AssetInfo>& info) { OnBundleRequestEnded(info); });
}

// The part of a showing that must wait for the audio manager. The subscriptions go into members,
// so that OnDisable can end them and the next showing can make them anew.
engine::Routine MainScreen::ShowSequence() {
    co_await engine::WaitUntil([] { return AudioManager::Instance.get() != nullptr; });
    // OnModeButtonPressed turns multi-touch off for "BlankSheet"; coming back to the menu restores
    // it here.
    engine::Input::SetMultiTouchEnabled(true);
    // The tag stays on offer until "EventBased" is pressed, which stores 1 under this key.
    if (ChristmanModeBage && engine::PlayerPrefs::GetInt(game::prefs::kChristmasModeNewTag, 0) == 0)
        ChristmanModeBage->SetActive(true);
    if (SettingScreenHandClick)
        SettingScreenHandClick->SetActive(false);
    visibleModes_ = engine::Subscription(MultiUserController::onVisibleModeChange, [this] { onVisibleModeChange(); });
    screenChanged_ =
        engine::Subscription(StackManager::OnScreenStatusUpdatedEvent,
                             [this](bool status, std::string name) { OnScreenStatusUpdatedEventFire(status, name); });
    localeChanged_ = engine::Subscription(LocaleManager::OnLocaleChangedEvent,
                                          [this](const Locale& locale) { OnLocaleChanged(locale); });
    Invoke("ArtGalleryCheck", 1.0f, [this] { ArtGalleryCheck(); });
    SetModeDisplay();
    CheckMainScreenBtnOnOFF();
}

void MainScreen::Start() {
    StartCoroutine(FirstFrame());
}

// Runs once, from Start, unlike ShowSequence. It waits for the stack manager as well because it
// pushes the menu as a screen.
engine::Routine MainScreen::FirstFrame() {
    co_await engine::WaitUntil([] { return AudioManager::Instance.get() && StackManager::Instance.get(); });
    ShopButtonSelection();
    SetModeBadgeAnimation();
    // Adopts the target the capture camera already has, so that PrepareCaptureTexture can keep it
    // if its size fits the next mode.
    if (GameUIController* central = GameUIController::Instance.get(); central && central->OtherCamera)
        if (auto* camera = central->OtherCamera->GetComponent<engine::Camera>())
            MyrenderTexture = camera->targetTexture();
    const bool deepLinks = IOSEventManager::Instance.get() != nullptr;
    // With the deep-link manager present the gate closes for 3 s at once. Without it the gate
    // closes for 0.5 s, and the timer below closes it for 3 s more when the lion wakes, about 3.5
    // s in all.
    Gate()->DisableInputForDelay(deepLinks ? 3.0f : 0.5f);
    StackManager::Instance->PushScreen(&gameObject());
    Invoke("LionMoveAnimation", 0.5f, [deepLinks] {
        if (LionSpineMainScreenController* lion = LionSpineMainScreenController::Instance.get())
            lion->MainLionWakeAnimation();
        if (!deepLinks)
            Gate()->DisableInputForDelay(3.0f);
    });
    StartCoroutine(PlayClip(Logo_anim, 0.3f));
    // Only the Animator component is switched off; the logo object itself stays active.
    Invoke("DisableLogoAnimator", 2.0f, [this] {
        if (Logo_obj)
            if (auto* animator = Logo_obj->GetComponent<engine::Animator>())
                animator->SetEnabled(false);
    });
    firstFrameDone_ = true;
}

// Drops the subscriptions so that a hidden menu no longer reacts to profile, screen, locale or
// download events, and stops the character intros that play on it.
void MainScreen::OnDisable() {
    visibleModes_ = {};
    screenChanged_ = {};
    localeChanged_ = {};
    bundleDownloaded_ = {};
    if (CharacterIntroController* intros = CharacterIntroController::Instance.get())
        intros->StopAnimationFromMainScreen();
}

// Besides showing the gallery button once a picture is completed, this brings the player back to
// the chooser of the mode named in IsFromWhichMode.
void MainScreen::ArtGalleryCheck() {
    GameUIController* central = GameUIController::Instance.get();
    if (ArtGalleryButton)
        ArtGalleryButton->SetActive(central && central->CheckIfAnyimageCompleted());
    if (!central || central->IsFromWhichMode.empty())
        return;
    // Copied before the clearing, and cleared before the lookup, so that the request is used up
    // even when no button has that name.
    const std::string mode = central->IsFromWhichMode;
    central->IsFromWhichMode.clear();
    engine::Transform* found = ButtonContainer ? ButtonContainer->transform().Find(mode) : nullptr;
    if (!found) {
        // A mode name with no button (a renamed or hidden mode): nothing to reopen.
        engine::Log::Warning(kLabel, "no mode button", mode, "to reopen its chooser");
        return;
    }
    engine::GameObject* button = &found->gameObject();
    ButtonClickParticles(button);
    // The button is held by Ref across the delay and tested again when the timer fires, since it
    // may be gone by then.
    engine::Ref<engine::GameObject> pressed = button;
    Invoke("OpenChooser", kChooserDelay, [pressed] {
        if (engine::GameObject* b = pressed.get())
            if (engine::GameObject* chooser = ScreenPress::Open("SelectPicturePopup"))
                if (auto* popup = chooser->GetComponent<SelectPicturePopup>())
                    popup->ModeType = b->name();
    });
    // Set at once, while the chooser itself opens only after kChooserDelay.
    central->IsDirectFromMode = true;
}

// --- Broadcasts ------------------------------------------------------------------------------------------------

void MainScreen::OnScreenStatusUpdatedEventFire(bool /*isStatus*/, const std::string& screenName) {
    // A name that merely contains "MainScreen" counts as the menu here, while LanguageButtonHelp
    // is told whether the name matched exactly.
    const bool menuNamed = screenName.find("MainScreen") != std::string::npos;
    PreferedLangugaeController* language = PreferedLangugaeController::Instance.get();
    // isAppLaunchHelpShow is a request for one help run: the first event naming the menu starts
    // the run and clears the flag. Any later screen event then lands in the other branch and stops
    // a run that is still waiting.
    if (menuNamed && language && language->isAppLaunchHelpShow) {
        StopCoroutine(LanguageHelpRoutine);
        LanguageHelpRoutine = StartCoroutine(LanguageButtonHelp(screenName == "MainScreen"));
        language->isAppLaunchHelpShow = false;
    } else if (LanguageHelpRoutine) {
        StopCoroutine(LanguageHelpRoutine);
        LanguageHelpRoutine = 0;
    }
    if (menuNamed)
        if (auto* navigator = gameObject().GetComponentInChildren<MainScreenNavigation>(); navigator)
            navigator->MainMenuSelectFirstSelectable();
    // The flag set on the direct road in OnModeButtonPressed skips the language-ready check for
    // one call; it is cleared either way, so the next event checks again.
    if (!isManuallyCalledScreenStatus)
        StartCoroutine(LanguageReadyCheck());
    isManuallyCalledScreenStatus = false;
    SetBadgeAnimation();
}

void MainScreen::OnLocaleChanged(const Locale& /*locale*/) {
    CheckMainScreenBtnOnOFF();
    ShopButtonSelection();
    // Only the onboarding help on top of the stack needs its component enabled; under any other
    // top screen the change ends with a log line.
    const std::string top = ScreenPress::Top();
    if (top == "OnBoardingHelpPopup") {
        GameUIController* central = GameUIController::Instance.get();
        engine::Transform* pages =
            central && central->UICanvas ? central->UICanvas->transform().Find("OnBoardingHelpPopup") : nullptr;
        if (!pages) {
            engine::Log::Info(kLabel, "OnLocaleChanged: OnBoardingHelpPopup not found");
            return;
        }
        if (auto* onboarding = pages->gameObject().GetComponent<OnBoardingHelpPopup>())
            onboarding->SetEnabled(true);
        return;
    }
    engine::Log::Info(kLabel, "OnLocaleChanged: ", top);
}

void MainScreen::onVisibleModeChange() {
    // Cancelling first merges a burst of changes into one refresh, a second after the last:
    // changes at 0 s and 0.6 s give a single SetModeDisplay at 1.6 s.
    CancelInvoke("SetModeDisplay");
    Invoke("SetModeDisplay", 1.0f, [this] { SetModeDisplay(); });
}

void MainScreen::setCharacterAnimationInMainScreen(engine::GameObject* characterObject,
                                                   const std::string& AnimationPlaceName) {
    if (!characterObject)
        return;
    std::string place = AnimationPlaceName;
    // Trims both ends, so " Main_Left " becomes "Main_Left". For a blank name the first erase
    // empties the string; the second search then finds nothing, npos + 1 wraps to 0, and erasing
    // from 0 is valid on an empty string.
    place.erase(0, place.find_first_not_of(" \t\r\n"));
    place.erase(place.find_last_not_of(" \t\r\n") + 1);
    if (place != "Main_Left" && place != "Main_Right" && place != "Bottom_Center")
        return;
    // Without such a place under "SafeArea" the character keeps its present parent.
    if (engine::Transform* parent = transform().Find("SafeArea/" + place))
        characterObject->transform().SetParent(parent, false);
}

// --- Mode buttons ------------------------------------------------------------------------------------------------

void MainScreen::OnModeButtonPressed(engine::GameObject* button) {
    // The press closes the gate for kModePressGate just below, so a second tap within that half
    // second ends here.
    if (!InputController::canInput() || !button)
        return;
    Gate()->DisableInputForDelay(kModePressGate);
    MainButtonClickSound();
    if (button->activeInHierarchy())
        if (auto* animator = button->GetComponent<engine::Animator>())
            animator->SetTrigger("Pressed");

    GameUIController* central = GameUIController::Instance.get();
    if (!central) {
        engine::Log::Error(kLabel, "no central controller: the mode", button->name(), "cannot start");
        return;
    }
    const std::string name = button->name();
    // "EventBased" is played as "TapToFill" with the kChristmasMode preference set. Every other
    // button resets that preference, since a leftover 1 would send the next mode to the chooser
    // below.
    if (name == "EventBased") {
        engine::PlayerPrefs::SetInt(game::prefs::kChristmasModeNewTag, 1);
        if (ChristmanModeBage && ChristmanModeBage->activeSelf())
            ChristmanModeBage->SetActive(false);
        central->CurrentModeType = "TapToFill";
        engine::PlayerPrefs::SetInt(game::prefs::kChristmasMode, 1);
    } else {
        engine::PlayerPrefs::SetInt(game::prefs::kChristmasMode, 0);
        central->CurrentModeType = name;
    }
    engine::Input::SetMultiTouchEnabled(central->CurrentModeType != "BlankSheet");

    const std::string mode = central->CurrentModeType;
    if (name == "PixelColor") {
        // The gate was closed at the top of this method and SelectGameMode returns while it is
        // closed, so it must be reopened first. SelectGameMode then closes it again itself.
        Gate()->EnableInput();
        SelectGameMode(mode);
        OnScreenStatusUpdatedEventFire(false, "MainScreen");
    } else if (central->CheckIsHelpAvailable("") != 0 || name == "WaterWow" ||
               engine::PlayerPrefs::GetInt(game::prefs::kChristmasMode, 0) != 0) {
        // The chooser road is for modes with help available, for "WaterWow" and for the event
        // mode, whose preference has just been set to 1.
        ButtonClickParticles(button);
        engine::Ref<engine::GameObject> pressed = button;
        Invoke("OpenChooser", kChooserDelay, [pressed] {
            engine::GameObject* b = pressed.get();
            if (!b)
                return;
            // The chooser receives the button's own name, so the event mode arrives as
            // "EventBased" although CurrentModeType says "TapToFill".
            if (engine::GameObject* chooser = ScreenPress::Open("SelectPicturePopup"))
                if (auto* popup = chooser->GetComponent<SelectPicturePopup>())
                    popup->ModeType = b->name();
        });
    } else {
        Gate()->EnableInput();
        SelectGameMode(mode);
        central->IsFromSelectPictureScreen = true;
        // Must be set before the call on the next line, which reads and clears it.
        isManuallyCalledScreenStatus = true;
        OnScreenStatusUpdatedEventFire(false, "MainScreen");
    }

    if (name == "WaterWow")
        engine::PlayerPrefs::SetInt(game::prefs::kWaterWowMainsScreenAlertICon, 1);
    const bool narrowView = name == "GlowMode" || name == "BlankSheet";
    // "WaterWow" gets 892 × 592 at size 296, "GlowMode" 890 × 592 at 289, and "FillColors" 890 ×
    // 592 at 296. The timers of both roads are still running, so the target is ready before the
    // chooser or the gameplay screen opens.
    PrepareCaptureTexture(name == "WaterWow" ? 892 : 890, narrowView ? 289.0f : 296.0f);

    // Tests the pressed name and not CurrentModeType, so "EventBased" leaves the paint mode's
    // badge alone.
    if (name == "TapToFill")
        engine::PlayerPrefs::SetInt(game::prefs::kPaintModeBadgeAlertICon, 1);
    else if (name == "FillColors")
        engine::PlayerPrefs::SetInt(game::prefs::kFillModeBadgeAlertICon, 1);
    central->IsDirectFromMode = true;
    SetModeBadgeAnimation();
}

void MainScreen::PrepareCaptureTexture(int width, float orthographicSize) {
    GameUIController* central = GameUIController::Instance.get();
    engine::Camera* camera =
        central && central->OtherCamera ? central->OtherCamera->GetComponent<engine::Camera>() : nullptr;
    // The same size again keeps the target: only a change of width makes a new one.
    if (!MyrenderTexture || MyrenderTexture->width() != width || MyrenderTexture->height() != kCaptureHeight)
        MyrenderTexture = std::make_shared<engine::RenderTexture>(width, kCaptureHeight, 0);
    // The new texture is kept in MyrenderTexture even without a camera; only attaching it is
    // skipped.
    if (!camera) {
        engine::Log::Warning(kLabel, "no capture camera for the next mode");
        return;
    }
    camera->SetTargetTexture(MyrenderTexture);
    camera->SetOrthographicSize(orthographicSize);
}

void MainScreen::SelectGameMode(const std::string& modeName) {
    engine::Log::Info(kLabel, "On SelectGameMode Function ......", InputController::canInput(), "", modeName);
    if (!InputController::canInput())
        return;
    // Covers the whole start: the gameplay screen opens after 0.8 + 0.2 = 1.0 s and the pixel
    // screen after 1.0 s, both within the 2.5 s.
    Gate()->DisableInputForDelay(2.5f);
    GameUIController* central = GameUIController::Instance.get();
    if (!central) {
        engine::Log::Error(kLabel, "no central controller: the mode", modeName, "cannot start");
        return;
    }
    central->setGameModeAndName(modeName);
    engine::Log::Info(kLabel, "GetPeekScreenName: ", ScreenPress::Top());
    central->isPixelMode = false;
    if (modeName == "PixelColor") {
        Invoke("StartPixelMode", kPixelDelay, [this] { StartPixelMode(); });
    } else if (modeName == "ColorRainMode") {
        // Runs on the central controller and not on the menu, so the routine does not belong to a
        // screen that is being left.
        central->StartCoroutine(central->StartColorRainMode());
    } else {
        Invoke("StartGame", kStartGameDelay, [this] { StartGame(); });
    }
}

// Second step of the start: called 0.8 s after SelectGameMode, it adds another 0.2 s before the
// gameplay screen opens.
void MainScreen::StartGame() {
    Invoke("SpawnGameplay", kGameplayDelay, [this] { SpawnGameplay(); });
}

void MainScreen::SpawnGameplay() {
    if (!ScreenPress::Open("GamePlay"))
        engine::Log::Warning(kLabel, "the gameplay screen did not open");
}

void MainScreen::StartPixelMode() {
    if (!ScreenPress::Open("PixelColor"))
        engine::Log::Warning(kLabel, "the pixel-art screen did not open");
}

// The clip is taken by value so that the routine shares its ownership during the wait. The sound
// setting is checked once, before the delay; the audio source is looked up after it.
engine::Routine MainScreen::PlayClip(std::shared_ptr<const engine::AudioClip> clip, float delay) {
    AudioManager* audio = AudioManager::Instance.get();
    if (!audio || !audio->SoundStatus || !clip)
        co_return;
    if (delay > 0)
        co_await engine::WaitForSeconds(delay);
    if (engine::AudioSource* source = audioSource.get())
        source->PlayOneShot(clip);
}

void MainScreen::MainButtonClickSound() {
    AudioManager* audio = AudioManager::Instance.get();
    if (audio && audio->SoundStatus && audioSource)
        audioSource->Play();
}

void MainScreen::ButtonClickParticles(engine::GameObject* button) {
    if (!button)
        return;
    // The effect comes from a pool and may have been used before, so its place among the children,
    // its position and its active state are all set afresh. The last line of this method hands it
    // back after 1 s.
    engine::GameObject* effect = ParticleSpawner::Pool().Spawn("white_board_effect 1", &button->transform());
    if (!effect)
        return;
    effect->transform().SetAsFirstSibling();
    if (auto* rect = effect->rectTransform())
        rect->SetAnchoredPosition3D({0, 0, 0});
    effect->SetActive(true);
    ParticleSpawner::Pool().Despawn(*effect, 1.0f);
}

// Searches GameplayModeBtn, while ArtGalleryCheck searches ButtonContainer. Callers must expect
// null for a missing container or an unknown name.
engine::GameObject* MainScreen::ModeButton(const std::string& name) const {
    if (!GameplayModeBtn)
        return nullptr;
    engine::Transform* found = GameplayModeBtn->transform().Find(name);
    return found ? &found->gameObject() : nullptr;
}
