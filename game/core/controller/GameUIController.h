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
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/XmlDocument.h"
#include "game/core/controller/ImageData.h"

struct Locale;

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

    // --- Current mode and selected picture ------------------------------------------------------
    std::vector<std::string> PictureNameList;
    int SelectedPictureId = 1;
    std::string SelectedColorPagesImageName;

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
    // The code of the language in force, upper-cased, is "AR", "FA", "UR" or "IW".
    bool IsRTLlangugaes() const;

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

    // --- Water reveal ------------------------------------------------------------------------------
    void ReadXmlAndAddDatatolist();
    void AddDataToWaterWowXML(int start, int end);
    void UpdateWaterWowModeDateInxml(const std::string& SelectedImageName);
    void ClearImageAfterSomeTimes();
    void SetFullCompletedImageLast();
    std::string GetCurrentTime() const;
    static std::string GetStringafterSplit(const std::string& time);
    // The moment `str_unixTimeStamp` seconds after 1970 (UTC); nullopt when the text is not a number.
    std::optional<std::int64_t> UnixTimeStampToDateTime(const std::string& str_unixTimeStamp);
    // A start date written by earlier versions as a date and time text (UTC seconds); nullopt when it is not one.
    static std::optional<std::int64_t> ParseLegacyDateTime(const std::string& text);

  private:
    bool exitToastShown_ = false;
};
