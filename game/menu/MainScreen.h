// The main menu "MainScreen", a full screen placed in the scene at the bottom of the stack for the whole run: the
// mode buttons and their road into a mode, the bundle-backed modes with their download, progress and new icons,
// the entries to the grown-ups gate and the other screens, the badges, the hints and the deep-link handlers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
class AudioClip;
class AudioSource;
class RenderTexture;
}  // namespace engine
struct Locale;
class AssetInfo;

class MainScreen : public engine::Component {
  public:
    static inline engine::Ref<MainScreen> Instance;

    // --- Mode buttons -----------------------------------------------------------------------------
    engine::Ref<engine::GameObject> GameplayModeBtn;  // its direct children are the mode buttons
    engine::Ref<engine::GameObject> ButtonContainer;  // where a mode button is found by name
    std::vector<engine::Vector2> posList7Items;
    std::vector<engine::Vector2> posList9Items;
    std::shared_ptr<engine::RenderTexture> MyrenderTexture;  // the capture camera's target for the next mode
    bool isManuallyCalledScreenStatus = false;               // the next screen-changed call is the menu's own

    // --- Entry buttons ----------------------------------------------------------------------------
    engine::Ref<engine::GameObject> MoreAppButton;  // children "Toy_IOS", "Toy_Amazone", "Shop_Non_Amazon"
    engine::Ref<engine::GameObject> WhyItsFreeBtn;  // child "Text" (its caption) and "badge"
    engine::Ref<engine::GameObject> txtWhyitsfreeBtn;
    engine::Ref<engine::GameObject> buttonSettings;
    engine::Ref<engine::GameObject> btn_Language;
    engine::Ref<engine::GameObject> btn_showCase;
    engine::Ref<engine::GameObject> ArtGalleryButton;
    engine::Ref<engine::GameObject> BtnZumpoRoom;
    engine::Ref<engine::GameObject> ColorRainModeButton;

    // --- Badges and icons -------------------------------------------------------------------------
    engine::Ref<engine::GameObject> ColorPageBadge;  // its parent is the colour-pages button
    engine::Ref<engine::GameObject> MoreAppBadge;
    engine::Ref<engine::GameObject> WhyItsFreeBadge;
    engine::Ref<engine::GameObject> ChristmanModeBage;
    engine::Ref<engine::GameObject> showCase_badge;
    engine::Ref<engine::GameObject> SettingScreenHandClick;
    engine::Ref<engine::GameObject> PixelModeTag;
    engine::Ref<engine::GameObject> WaterWowMainScreenBadge;
    engine::Ref<engine::GameObject> PaintModeBadge;
    engine::Ref<engine::GameObject> FillModeBadge;
    std::vector<engine::Ref<engine::GameObject>> stylusIcon;
    engine::Ref<engine::GameObject> DownloadIconZumpoRoom;
    engine::Ref<engine::GameObject> ProgressIconZumpoRoom;
    engine::Ref<engine::GameObject> AlertIConZumpoRoom;
    engine::Ref<engine::GameObject> DownloadIconColorRainMode;
    engine::Ref<engine::GameObject> ProgressIconColorRainMode;
    engine::Ref<engine::GameObject> AlertIConColorRainMode;

    // --- Logo -------------------------------------------------------------------------------------
    std::shared_ptr<const engine::AudioClip> Logo_anim;  // the logo's sound
    engine::Ref<engine::GameObject> Logo_obj;            // the logo's animation controller's object

    // --- Fading layers of the whole menu and of its safe area -------------------------------------
    engine::Ref<engine::CanvasGroup> mainmenuCanvasGroup;
    engine::Ref<engine::CanvasGroup> safeareaCanvasGroup;

    // --- Flags ------------------------------------------------------------------------------------
    bool isOpen = false;                     // the videos popup is shown
    bool IsSelectPreferedCalled = false;     // set by the language flow, cleared by the language-button help
    bool LoadrainModefromResources = false;  // editor switch: colour rain without its bundle
    engine::RoutineId LanguageHelpRoutine = 0;

    engine::Ref<engine::AudioSource> audioSource;  // the mode-button click and the logo sound

    // Seconds the input gate stays closed after a mode press, and the delays of the two roads.
    static constexpr float kModePressGate = 0.5f;
    static constexpr float kChooserDelay = 0.4f;
    static constexpr float kStartGameDelay = 0.8f;
    static constexpr float kGameplayDelay = 0.2f;
    static constexpr float kPixelDelay = 1.0f;

    // --- Life cycle and mode buttons --------------------------------------------------------------
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // Starts a mode behind the rainbow transition; nothing while the input gate is closed.
    void SelectGameMode(const std::string& modeName);
    void OnModeButtonPressed(engine::GameObject* button);
    void SetModeDisplay();
    void CheckMainScreenBtnOnOFF();
    // The back veto: the main menu always lets the stack open the quit popup.
    bool OnBackButton() { return true; }
    void OnScreenStatusUpdatedEventFire(bool isStatus, const std::string& screenName);
    void OnLocaleChanged(const Locale& locale);
    void onVisibleModeChange();
    void setCharacterAnimationInMainScreen(engine::GameObject* characterObject, const std::string& AnimationPlaceName);
    void StartGame();
    void SpawnGameplay();
    void StartPixelMode();
    engine::Routine PlayClip(std::shared_ptr<const engine::AudioClip> clip, float delay);
    void MainButtonClickSound();
    void ButtonClickParticles(engine::GameObject* button);
    // Makes the capture camera's 32-bit target `width` × 592 (kept while its width holds) at `orthographicSize`.
    void PrepareCaptureTexture(int width, float orthographicSize);

    // --- Entries (MainScreenEntries.cpp) ------------------------------------------------------------
    void onSettingPressed(engine::GameObject* button);
    void onSetting();
    void onYoutubePressed(engine::GameObject* button);
    void onSettingForYoutube();
    void onShowCasePressed(engine::GameObject* button);
    void onShowCase();
    void onWhyItsFreePressed(engine::GameObject* button);
    void OnZumpoAndFrinedsPressed(engine::GameObject* button);
    void OnShopButtonClick(engine::GameObject* button);
    void OnSelectLanguageButtonClick(engine::GameObject* button);
    void OnLanguageButtonclicked(engine::GameObject* button);
    void onConnectionErrorButtonClick();
    void OnArtGalleryButtonClick(engine::GameObject* button);
    void OnColorPageButtonClick(engine::GameObject* button);
    // Opens "ForParents" (marking its badge seen) and returns it; none when it cannot open.
    engine::GameObject* UpdateResolution();
    // Opens `url` outside the game half a second from now.
    void OpenShop(const std::string& url);
    void onShowGiftButton();
    void OnNewZumpoAndFriendsButtonClicked();
    void ONTestButtonclick();
    void GetNotchInfo();
    void showInitialHelpPopupConditions();
    // Developer reset: wipes every preference and the data folder and quits, in development builds only; a
    // shipped build logs the press and keeps everything.
    void TempButtonFormac();

    // --- Bundle modes (MainScreenBundles.cpp) -------------------------------------------------------
    void OnColorRainButtonClick(engine::GameObject* button);
    void OnZumpoRoombuttonPressed(engine::GameObject* button);
    void ZumpoRoomEntry();
    void SetZumpoRoomDowloadingIcons();
    void SetColorRainModeDowloadingIcons();
    void CheckForZumpoRoomRevampBundle();
    engine::Routine ZumpoGardenOpen(engine::GameObject* button);
    // Hides a button's download and progress icons and shows its new badge (absent icons are skipped).
    static void ShowNewBadge(const engine::Ref<engine::GameObject>& download,
                             const engine::Ref<engine::GameObject>& progress,
                             const engine::Ref<engine::GameObject>& badge);

    // --- Badges and hints (MainScreenBadges.cpp) ----------------------------------------------------
    void SetBadgeAnimation();
    void SetModeBadgeAnimation();
    void BadgeShowCase();
    void DisablePixeltag();
    void StylusIconTurnOn();
    void ShopButtonSelection();
    void EnableChracterIntroFlow();
    void CallOtherSpineAnim();
    bool IsShowLanguageReadyPopup();
    engine::Routine LanguageButtonHelp(bool eventNamedMainScreen);
    engine::Routine LanguageReadyCheck();

    // --- Deep-link handlers (MainScreenDeepLinks.cpp) ----------------------------------------------
    void fiveNewColorsEvent();
    engine::Routine newImagesEvent();
    void NewStampsAddition();
    void NewToysAddition();
    void NewStickerAddition();
    void NewColorsAndStickerEvent();
    void NewPatternsEvent();
    void PixelModeEvent();
    void ChristmanModeOpen();
    void OnColorPageButtonClickEvent();

    // A mode button by name under `GameplayModeBtn` (none when absent).
    engine::GameObject* ModeButton(const std::string& name) const;

  private:
    engine::Routine ShowSequence();
    engine::Routine FirstFrame();
    void ArtGalleryCheck();
    // A room or colour-rain request that ended without its bundle shows the download icon again.
    void OnBundleRequestEnded(const std::shared_ptr<AssetInfo>& info);
    void OpenStickerBoard(const std::string& page);
    void PressModeButton(const std::string& name);

    engine::Subscription visibleModes_;
    engine::Subscription screenChanged_;
    engine::Subscription localeChanged_;
    engine::Subscription bundleDownloaded_;
    bool firstFrameDone_ = false;
    bool initialHelpShown_ = false;
};
