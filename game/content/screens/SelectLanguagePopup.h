// The language chooser "SelectLanguagePopup": every interface language as a tappable item in two grids, the
// languages suggested for the device's country and all others. The heading, section titles and Continue caption
// speak the language selected on the screen. Continue switches the interface language, opening the download popup
// and queueing the language's pack when it is not loaded. In first-launch detection (launch 1, before
// "LanguageDetectionCompleted") the close button and the back key mean "continue in English".
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/content/AssetInfo.h"
#include "game/core/device/ScreenType.h"

struct Locale;

namespace engine {
class Font;
class Text;
class RectTransform;
}  // namespace engine

class SelectLanguagePopup : public engine::Component {
  public:
    static constexpr int kRowLength = 5;  // items per grid row
    // The list keeps clear of the card's heading, choice buttons and Continue (canvas units).
    // The Arabic script draws lower in its box: its title starts at the tile's top, the English name sits lower.
    static constexpr float kTallScriptTitleY = 2, kTallScriptSubY = 9;
    static constexpr float kCloseBand = 96;     // the width kept free for the close button beside the heading
    static constexpr int kHeadingMinSize = 24;  // the smallest letters the heading shrinks to
    static constexpr float kChoiceWidth = 330, kChoiceGap = 30;  // the choice buttons side by side
    static constexpr float kHeadingBand = 84, kContinueBand = 90, kListGap = 10, kScrollbarInset = 20;
    // The feedback button's offset from its bottom corner, as the template places it.
    static constexpr engine::Vector2 kFeedbackCorner{24, 18};

    // --- Template objects ---------------------------------------------------------------------------------------
    engine::Ref<engine::GameObject> btn_close;
    engine::Ref<engine::GameObject> Content_Filtered;  // grid of the suggested languages
    engine::Ref<engine::GameObject> Content_All;       // grid of the other languages
    engine::Ref<engine::GameObject> CloneObject;       // the hidden item template
    std::string CloneObjectTemplate;                   // the template path the items are made from
    engine::Ref<engine::GameObject> btnContinue;       // its child "Text" holds the caption
    engine::Ref<engine::GameObject> btnOtherLang;      // "Text_Main", "Text_Sub", "Checkbox", "Selected", "Deselected"
    engine::Ref<engine::GameObject> btnEnglishLang;    // "Checkbox", "Selected", "Deselected"
    engine::Ref<engine::GameObject> ScrollContent;     // both grids and their title rows; its parent is the viewport
    engine::Color selectedMainColor = engine::Color::white();
    engine::Color SelectedSubColor = engine::Color::white();
    engine::Color defaultMainColor = engine::Color::white();
    engine::Color defaultSubColor = engine::Color::white();
    std::string DefaulSelectedLangagueCode;  // restored when the download popup closes and no pack was ever loaded
    engine::Ref<engine::GameObject> Feedbackbtn;
    engine::Ref<engine::Text> Title, title_filtered, title_All;
    engine::Ref<engine::GameObject> topShadow, bottomShadow;

    // --- State --------------------------------------------------------------------------------------------------
    std::string DeviceLanguage;     // device language code
    std::string detectedRegion;     // the device's country, upper-cased; empty when it reports none
    bool isOtherSelected = false;   // the current selection is not English
    std::string otherSelectedCode;  // the last non-English selection
    engine::Ref<engine::GameObject> selectedItemForScroll;

    // --- Operations ---------------------------------------------------------------------------------------------
    void FillLanguagesButtons();
    engine::GameObject* GenerateLanguageBlock(const Locale& locale, engine::GameObject& parent);
    // Shows `code` as the selection and relabels the screen in that language.
    void SetSelectedItem(const std::string& code, bool isFromStart);
    void SetTextColor(bool isSelected, engine::GameObject& item);
    void ScrollToSelectedItem();
    void UpdateLayout();
    void EnableLayoutAfterDelay();
    // The viewport, scroll bar and grid cells for the screen's shape; the layout is recomputed 0.25 s later.
    void ManageLanguageScreenPosition();
    // Puts the feedback button beside Continue, or above it where the card is too narrow for both.
    void PlaceFeedbackButton();

    // Bound to the template's controls.
    void OnButtonLanguageItemClick(engine::GameObject* item);
    void OnButtonOtherLangClick(engine::GameObject* button);
    void OnButtonEnglishLangClick(engine::GameObject* button);
    void OnContinueButtonClick(engine::GameObject* button);
    void OnBackbuttonClicked(engine::GameObject* button);
    void onTranslationFeedbackButtonClicked(engine::GameObject* button);
    // The scroll position: 0 at the bottom, 1 at the top.
    void OnScrollValueChanged(engine::Vector2 position);

    // The input gate's back key in first-launch detection: continue in English. Nothing otherwise.
    void OnBackButton();
    // Closes the screen through the stack's back operation, ignoring the input gate.
    void OnClose();

    void OnDownloadedAssetBundle(const std::shared_ptr<AssetInfo>& request);
    void DownlaodpopClosed();

    // Keyboard mode: explicit neighbours for every item and button, registered with the screen's navigator.
    void SetKeyboardNavigations();
    void AddIntoSelectableList(engine::GameObject* object, bool isDefault);
    void SetButtonNavigationsDirections(engine::GameObject* button);

    // The shape the layout follows: the resolution detector's, Normal without one.
    static ScreenType CurrentScreenType();
    bool isFirstLaunchDetection() const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    // The suggested and other languages in the order the grids show them.
    struct Split {
        std::vector<const Locale*> suggested, others;
    };
    Split SplitLocales() const;
    std::vector<engine::GameObject*> Items(const engine::Ref<engine::GameObject>& grid, bool activeOnly) const;
    void SetChoiceButtons(bool otherSelected);
    // `selectedTitle` as written goes into the shaped caption; `shownTitle`, its display form, into the Hebrew one.
    void Relabel(const std::string& code, const std::string& selectedTitle, const std::string& shownTitle);
    void SetScrollContentLayout(bool enabled);
    // The viewport's place and size of the shape's table, shrunk and moved to fit between the card's heading (and
    // choice buttons) and Continue.
    std::pair<engine::Vector2, engine::Vector2> FitViewport(engine::Vector2 position, engine::Vector2 size) const;
    // Lays the screen out in the reading direction of the language it speaks: title rows aligned to the reading
    // side, the grids filled from there and the close button in the opposite top corner.
    void ApplyReadingDirection(bool rightToLeft);
    void FitChoiceButtons();
    bool mirrored_ = false;
    // `font`, or for none the font `element` had when the screen first relabelled it.
    std::shared_ptr<engine::Font> FontFor(engine::Text* element, const std::shared_ptr<engine::Font>& font);

    std::map<const engine::Text*, std::shared_ptr<engine::Font>> templateFonts_;

    engine::Subscription downloaded_, popupClosed_, resolution_;
};
