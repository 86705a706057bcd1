// The central controller: cross-screen state that screens read and write directly (the UI canvas, the current
// mode, the selected picture, the slider and pixel-art flags), the picture-progress lists and the water-reveal
// document, its press bounce and delayed call, the exit toast and the rainbow transition.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/XmlDocument.h"
#include "game/core/controller/ImageData.h"

struct Locale;
class CanvasController;

namespace engine {
class Animator;
}

class GameUIController : public engine::Component {
  public:
    static inline engine::Ref<GameUIController> Instance;

    engine::Ref<engine::GameObject> UICanvas;           // where screens from templates are placed
    engine::Ref<engine::GameObject> Rainbow_Animation;  // the rainbow overlay, shown during the transition
    engine::Ref<engine::GameObject> ExitToast;          // "press back again to leave"
    std::string CurrentModeType;                        // the current mode's name ("TapToFill", ...)
    bool isPixelMode = false;
    bool IsSliderCall = false;  // the back came from the close slider, not the back key
    // Notch flags, read by the resolution detector from the safe area: a display cut-out narrows the screen,
    // and cut-outs lie on both sides.
    static inline bool isNotchDevice = false;
    static inline bool BothSideNotch = false;

    // The central press bounce on `control` after `SetDelay` game seconds; nothing for an absent control.
    void Object_Scale_Animation(engine::GameObject* control, float SetDelay);
    // Calls `callback(true)` `SetDelay` + 0.35 s from now. The timer belongs to this controller, so the closing of
    // the screen that asked never cancels it; `control` is not used.
    void Popup_Open_Delay(engine::GameObject* control, float SetDelay, std::function<void(bool)> callback);

    // The transition: `true` into a mode, `false` back to the menu. Start it with StartCoroutine.
    engine::Routine RainBowAnimation(bool isStartGamePlay);

    void ShowExitToast();
    void HideExitToast();
    bool isExitToastShown() const { return exitToastShown_; }
    // Back veto of pixel art: the first press shows the toast and stays; true lets the back go on.
    bool OnBackButton();
    // Back veto of the colour-page screen, the same two-press rule.
    bool OnColorPagesButton();

    void Awake() override;

    // --- Rainbow transition and hosted modes (GameUIControllerRainbow.cpp) --------------------------------
    engine::Ref<CanvasController> PinseloCanvas;  // the painting canvas the tool panel or gameplay screen made
    // Real seconds a move into a mode waits for the picture's canvas and region map before it gives up and
    // returns the child to where it came from.
    float PictureLoadTimeout = 20;
    // Colour pages: open a chosen page, leave it, and go on to the chooser after a finished one.
    engine::Routine LoadColoringPage();
    engine::Routine CloseColorPageMode();
    engine::Routine ZumpoColorPageCompleted();
    // Colour rain: open the screen from its bundle, load the next picture, leave.
    engine::Routine StartColorRainMode();
    engine::Routine LoadColorRainPage();
    engine::Routine CloseColorRainMode();
    // The board copy the colour-rain game made for the capture of a finished picture (none before that).
    static engine::Ref<engine::GameObject> ColorRainCapturedBoard();
    // Shows the gameplay close control 3 s later unless the main menu is on top.
    engine::Routine EnableGameplayClose();
    engine::Routine DestroySVGPrefabAfterDelay(engine::GameObject* SVGPrefab);
    engine::Routine DestroyColorPage(engine::GameObject* go);
    // Hides the capture camera 0.5 s after it is started on this controller.
    engine::Routine CloseCamera();
    // Handler of the resolution-changed event: fits the overlay to the screen's aspect.
    void ResolutionChange(engine::Vector2 size);
    void OnDisable() override;

    // --- Current mode and selected picture ------------------------------------------------------
    std::vector<std::string> PictureNameList;
    int SelectedPictureId = 1;
    std::string SelectedColorPagesImageName;

    // --- Shared state of the screens ---------------------------------------------------------------------
    // The pending action of the grown-ups gate.
    enum class NEXTOPEN_PARENTSHARESCREEN {
        SettingScreen = 0,
        NativeShare,
        otherScreen,
        MoreApps,
        WhyItsFree,
        OurStory,
        OurStoryHelp,
        ShopScreen,
        ShopScreen_Tshirt,
        ShopStoreBook,
        SelectLangugage,
        GamePlayShareContent_Delete,
        GamePlayShareContent_Share,
        GamePlayShareContent_Print,
        ArtGalleryDisplayImage_Share,
        ArtGalleryDisplayImage_Print,
        Home,
        PlayStore,
        YoutubeRedirect,
        HomeYoutubeVedio,
        ZumpoAndFrineds,
        DownloadImageBundle_1,
        DownloadImageBundle_2,
        DownloadImageBundle_3,
        DownloadImageBundle_4,
        WoodenToyStore,
        AboutUsReview
    };
    enum class Themes { Regular = 0, Other = 1, Easter = 2, Winter = 3, Spring = 4 };
    static inline const Themes ActiveTheme = Themes::Other;

    engine::Ref<engine::GameObject> GamePlayCanvas;
    engine::Ref<engine::GameObject> ToastMessage;            // a toast with a text child "Text"
    engine::Ref<engine::GameObject> ReportTranslationToast;  // the screen stack's short toast, a text child "Text"
    engine::Ref<engine::GameObject> mainCamera;
    engine::Ref<engine::GameObject> OtherCamera;
    engine::Ref<engine::GameObject> gameplayCloseTransform_UI;

    NEXTOPEN_PARENTSHARESCREEN NextOpen_ParentShareScreen = NEXTOPEN_PARENTSHARESCREEN::SettingScreen;
    std::string ShopUrlToRedirect;
    bool IsFromSelectPictureScreen = false;
    bool IsDirectFromMode = false;
    bool Islevelcompleted = false;
    bool SaveDataOfImages = false;
    bool ColorModeCompleted = false;
    std::string IsFromWhichMode;
    bool IsArtGalleryScrolled = false;
    bool NewOurStoryAlternate = true;
    bool isLocalizeHandler = true;
    bool ISZumpoRoomFriedsLaunch = false;
    bool ISZumpoRoomFamilyLaunch = false;
    float NotchDifference = 0;
    engine::Ref<engine::Animator> anim;  // the hand-help animator
    static inline const engine::Vector3 Vector3One{1, 1, 1};
    static inline const engine::Vector3 Vector3Zero{0, 0, 0};

    static inline float BrushSize = 50;
    static inline bool BrushSizeReset = false;  // the brush size was set by the panel
    // Pen and stroke state the painting input shares: a cut-off blank or glow stroke starts again at the next move,
    // a finger on the blank sheet may be ended by force, and each stroke start resets the brush and frame skip.
    static inline bool wasForceFullyEnded = false;
    static inline bool AllowForceEnd = false;
    static inline bool BrushReset = true;
    static inline int FrameSkipCounter = 0;
    static inline bool chormeBookhasPen = false;
    bool UsingPen = false;  // a pen touches the screen (written by the screen camera each frame)
    static inline bool deviceIsChromeBook = false;
    static inline bool Show5ColorEvent = true;
    static inline bool NewPixelImagesEvent = true;
    static inline bool WaitForColorPopUp = false;
    static inline bool ColorPagesLoadingCompleted = false;
    static inline bool _SwitchPositionZumpoRoom = false;
    static inline bool isZumpoRoomSwitchanimation = false;
    // Asks every particle despawner to despawn now.
    static inline engine::Event<> onParticleDespawner;

    // Starts the move into gameplay and tells the main-menu lion that a mode was pressed.
    void setGameModeAndName(const std::string& modeName);
    // The hand-click help of the painting screens (made once from "Prefabs/GamePlayAnimation/Hand_ClickParent").
    engine::Animator* SpwanHelpContent(bool isDestoryLayer);
    // The hand help's holder "Hand_ClickParent" wherever the painting screens have moved it (they take it out from
    // under the gameplay canvas while it demonstrates), or nullptr when there is none.
    engine::GameObject* HelpHand() const;
    void adjustmainmenualpha(float alpha);
    void ParticleDespawnerCalled();
    // The local time as "ss:fff", for log lines.
    static std::string GetCurrentDisplayTime();
    void ShowReportTranslationToast(bool isNetworkError);
    void DisableReportTranslationToast();

    // --- Picture-progress lists ----------------------------------------------------------------
    std::vector<ImageData> imageDataList;               // "TapToFill", "FillColors"
    std::vector<ImageData> colorByNumberImageDataList;  // "ColorsByNumbers"
    std::vector<ImageData> blanksheetImageDataList;     // "BlankSheet"
    std::vector<ImageData> glowImageDataList;           // "GlowMode"
    std::vector<ImageData> waterWowimageDataList;       // "WaterWow"
    std::vector<ImageData> colorPagesImageDataList;     // "ColorPages"
    std::vector<std::string> FunPaintAndColorFillBundleList;
    std::vector<std::string> ColorsbyNumbersBundleList;
    std::vector<std::string> WaterWowBundleList;
    std::vector<std::string> completedImageData;

    // Saved-picture folders in the data folder.
    static inline const std::string playedImageDirectoryname = "OtherMode";
    static inline const std::string colorBynumberDirectoryname = "ColorByNumber";
    static inline const std::string blankSheetDirectoryname = "BlankSheet";
    static inline const std::string glowDirectoryname = "GlowMode";
    static inline const std::string waterWowDirectoryname = "WaterWowMode";
    static inline const std::string waterWowCompletedDirectoryname = "WaterWowCompleteMode";
    static inline const std::string CompletedImageDirectoryname = "ArtGallery";
    static inline const std::string colorPagesDirectoryName = "colorpages";

    // --- Water-reveal progress document ----------------------------------------------------------
    static inline const std::string WaterWowMode_XML_Name = "WaterWowImageData.xml";
    std::optional<engine::XmlDocument> xdoc_OtherModeData;
    std::string str;  // the last cut time text
    // Seconds since 1970 UTC; tests replace it to move the clock.
    std::function<std::int64_t()> unixNow;

    // --- Life cycle -------------------------------------------------------------------------------
    void OnEnable() override;
    void Start() override;

    // --- Shared helpers ---------------------------------------------------------------------------
    static std::vector<std::string> StringToListConvert(const std::string& str, char seperator);
    static std::string ListToStringConvert(const std::vector<std::string>& lstNew, char seperator);
    // The app's data folder as "/"-joined text.
    static std::string PersistentPath();
    int CheckIsHelpAvailable(const std::string& OtherHelp) const;
    // One-time removal of damaged saved pictures (run by the data-version upgrade).
    void DeleteSpecificImages();

    // --- Language predicates ---------------------------------------------------------------------
    // Numbers inside gameplay are shown in the language's own digits (an authored setting).
    bool isGameplayLocalize = false;
    // The locale's code is exactly "AR", "FA", "IW" or "UR"; false for none.
    bool isArabicLang(const Locale* locale) const;
    // The code of the language in force, upper-cased, is "AR", "FA", "UR" or "IW". It reads the locale manager
    // only, so texts made before the central controller exists ask it too.
    static bool IsRTLlangugaes();
    // The code of the language in force ("EN", "ZHsi", ...); empty before the locale manager has one.
    static std::string CurrentLanguageCode();
    static bool IsSpeechAvailable();
    static bool isSpeechAvailable() { return IsSpeechAvailable(); }
    static bool isShortOurStory();
    static bool IsOurstoryVideoEnable();
    static bool IsToyModuleEnable();

    // --- Picture-progress lists -------------------------------------------------------------------
    void AddImageDataInList();
    void AddColorPagesImageDataInList();
    void AddLevelCompleteData(std::vector<ImageData>& DataList, const std::string& FileName);
    void AddOtherModeData(const std::string& Dir, std::vector<ImageData>& DataList);
    void LoadImageFromPath(const std::string& Path, bool IscolorByNumber, bool IsWaterWow);
    void LoadColorPagesDataFromCSV();
    void UpdateFunPaintAndColorFillImageData(bool status, int defaultValue);
    void UpdateColorbyNumbersImageData(bool status, int defaultValue);
    void UpdateWaterWowImageData(bool status, int defaultValue);
    bool CheckIfAnyimageCompleted();
    void AddImageCompletedDataInXml(const std::string& SelectedImageName, bool Isremoved);
    void RebuildPackIdLists();

    // --- Feature tests, number parsing, storage and the user-review post ---------------------------------
    static inline std::string RateUsURL;
    static inline const std::string kPackageIdentifier = "org.colouring.kids";
    static inline float storageReuiredZumpoGarden = 500;
    static inline float storageReuiredModeBundle = 100;
    static bool IsMainScreenOurstoryEnable() { return true; }
    static bool IsMessageForAdultsEnable() { return true; }
    // Writes "OpenDirectToySection" = 0 and answers false.
    static bool WoodenToyButtonVisibility();
    // `str` read as an en-US number; nullopt when it is not one (the caller reports the fault).
    static std::optional<float> FloatParseHandle(const std::string& str);
    // True when `requiredSpace` megabytes do not fit in the free storage (a failed query counts as too little).
    static bool ISRunningLowMemory(float requiredSpace);
    void SetRateUsURL();
    bool isInternetAvailable() const;
    // Sends the user review form; `done` hears whether the service took it (a 2xx answer).
    void postuserfeedback(const std::string& feedback, const std::string& language,
                          std::function<void(bool)> done = nullptr);
    engine::Routine PostUserFeedback(std::string feedback, std::string language, std::function<void(bool)> done);

    // --- Water reveal ------------------------------------------------------------------------------
    // A document save that fails is logged; the working copy keeps the change and the next save carries it.
    void ReadXmlAndAddDatatolist();
    void AddDataToWaterWowXML(int start, int end);
    void UpdateWaterWowModeDateInxml(const std::string& SelectedImageName);
    // As UpdateWaterWowModeDateInxml, but tells whether the start is in the stored document.
    engine::Status TryUpdateWaterWowModeDateInxml(const std::string& SelectedImageName);
    void ClearImageAfterSomeTimes();
    void SetFullCompletedImageLast();
    std::string GetCurrentTime() const;
    static std::string GetStringafterSplit(const std::string& time);
    // The moment `str_unixTimeStamp` seconds after 1970 (UTC); nullopt when the text is not a number.
    std::optional<std::int64_t> UnixTimeStampToDateTime(const std::string& str_unixTimeStamp);
    // A start date written by earlier versions as a date and time text (UTC seconds); nullopt when it is not one.
    static std::optional<std::int64_t> ParseLegacyDateTime(const std::string& text);

  private:
    engine::Subscription resolutionChanged_;
    bool exitToastShown_ = false;
};
