// The screen template "Prefabs/UIScreens/SelectLanguagePopup" and its language item "Prefabs/LanguageItem".
//
// On a dimmed layer, one card: the heading at the top with the close button in the corner; under it the two
// choice buttons (the other language and English); then the scrolling list of both grids, each under its title
// row, with a shadow at the top and bottom edge and the scroll bar at the right; at the bottom Continue, and the
// translation-feedback button in the corner.
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/content/locales/LocaleText_uGUI.h"
#include "game/content/screens/SelectLanguagePopup.h"
#include "game/content/screens/templates/SafeAreaLayer.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"
#include "game/core/scroll/SelectScrollObject.h"
#include "game/core/ui/ScreenKit.h"

namespace {

using engine::Placement;
using engine::TextAnchor;
using engine::Vector2;
using namespace game::screenkit;

constexpr const char* kItemTemplate = "Prefabs/LanguageItem";

// Hanging from the top edge, `x` from the centre.
Placement TopAt(float x, float margin, Vector2 size) {
    Placement p = Placement::Top(margin, size);
    p.position.x = x;
    return p;
}

// One language: its own name over its English name in brackets, on a tile that turns green when selected.
engine::GameObject& BuildLanguageItem(engine::Transform* parent) {
    engine::GameObject& item = engine::GameObject::CreateUI("LanguageItem", parent);
    engine::Place(item, Placement::Centre({180, 66}));
    auto& button = item.AddComponent<engine::Button>();
    button.SetTargetGraphic(&Art(item, art::kTile, art::kTileBorder, true));
    Art(engine::AddUIObject(item, "Selected", Placement::Stretch()), art::kTile, art::kTileBorder).SetColor(kChosen);
    // Anchored at the top: the box that grows for tall scripts grows downwards over the spare room.
    engine::Text& title = Label(item, "Text_Main", "", 24, Placement::Top(4, {170, 34}), TextAnchor::UpperCenter);
    auto& outline = title.gameObject().AddComponent<engine::Outline>();
    outline.SetEffectColor(kInk);
    Label(item, "Text_Sub", "", 16, Placement::Bottom(15, {170, 20}), TextAnchor::MiddleCenter, kMuted);
    item.AddComponent<SelectScrollObject>();
    return item;
}

// A choice button: the check box at the left, the language's own name and, below it, its English name.
engine::Button& ChoiceButton(engine::GameObject& card, const std::string& name, float x, const std::string& title,
                             const std::string& sub) {
    engine::GameObject& object = engine::AddUIObject(card, name, TopAt(x, 84, {330, 72}));
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&Art(object, art::kTile, art::kTileBorder, true));
    Art(engine::AddUIObject(object, "Selected", Placement::Stretch()), art::kTile, art::kTileBorder)
        .SetColor({0.86f, 0.95f, 0.84f, 1});
    CheckBox(object, {-135, 0});
    // The texts span the button right of the check box, so a button narrowed for a small screen keeps them inside.
    Label(object, "Text_Main", title, 28, {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {25, 14}, {-70, 38}});
    Label(object, "Text_Sub", sub, 18, {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {25, -22}, {-70, 22}},
          TextAnchor::MiddleCenter, kMuted);
    return button;
}

// A title row of the list.
engine::Text& TitleRow(engine::GameObject& content, const std::string& rowName, const std::string& titleName) {
    engine::GameObject& row = engine::AddUIObject(content, rowName, Placement::Top(0, {1000, 44}));
    row.AddComponent<engine::LayoutElement>().SetPreferredHeight(44);
    return Label(row, titleName, "", 28, Placement::Stretch(12, 0, 12, 0), TextAnchor::MiddleLeft);
}

engine::GameObject& Grid(engine::GameObject& content, const std::string& name, Vector2 cell) {
    engine::GameObject& grid = engine::AddUIObject(content, name, Placement::Top(0, {1000, 0}));
    auto& layout = grid.AddComponent<engine::GridLayoutGroup>();
    layout.SetCellSize(cell);
    layout.SetSpacing({14, 12});
    layout.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout.SetConstraintCount(SelectLanguagePopup::kRowLength);
    layout.SetChildAlignment(TextAnchor::UpperCenter);
    return grid;
}

engine::GameObject& BuildSelectLanguagePopup(engine::Transform* parent) {
    engine::GameObject& root = Layer(parent, "SelectLanguagePopup");
    auto& popup = root.AddComponent<SelectLanguagePopup>();
    root.AddComponent<ExplicitKeyboardNavigation>();
    engine::GameObject& card =
        Panel(game::languagescreens::SafeAreaLayer(root), "Card", Placement::Stretch(16, 16, 16, 16), kCard);

    popup.Title = &Label(card, "Title", "", 40, Placement::Top(16, {760, 56}));
    engine::Button& close = CloseButton(card, "btn_close", Placement::TopRight({18, 14}, {60, 60}));
    Bind(close, popup, &SelectLanguagePopup::OnBackbuttonClicked);
    popup.btn_close = &close.gameObject();

    engine::Button& other = ChoiceButton(card, "btnOtherLang", -180, "", "");
    engine::Button& english = ChoiceButton(card, "btnEnglishLang", 180, "English", "(English)");
    Bind(other, popup, &SelectLanguagePopup::OnButtonOtherLangClick);
    Bind(english, popup, &SelectLanguagePopup::OnButtonEnglishLangClick);
    popup.btnOtherLang = &other.gameObject();
    popup.btnEnglishLang = &english.gameObject();

    // The list: the viewport's place and size follow the screen's shape (ManageLanguageScreenPosition).
    engine::GameObject& viewport = engine::AddUIObject(card, "Viewport", Placement::Centre({1095, 440}, {0, 12}));
    Fill(viewport, {1, 1, 1, 0}, true);
    viewport.AddComponent<engine::RectMask2D>();
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    engine::GameObject& content = engine::AddUIObject(viewport, "ScrollContent", Placement::Top(0, {0, 0}));
    content.rectTransform()->SetAnchors({0, 1}, {1, 1});
    auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
    column.SetPadding({12, 24, 8, 8});
    column.SetSpacing(8);
    column.SetChildControlHeight(true);
    column.SetChildForceExpandHeight(false);
    column.SetChildAlignment(TextAnchor::UpperCenter);
    content.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    popup.title_filtered = &TitleRow(content, "title_filtered_parent", "title_filtered");
    popup.Content_Filtered = &Grid(content, "Content_Filtered", {180, 66});
    popup.title_All = &TitleRow(content, "title_All_parent", "title_All");
    popup.Content_All = &Grid(content, "Content_All", {180, 66});
    popup.ScrollContent = &content;
    scroll.SetContent(content.rectTransform());
    scroll.SetViewport(viewport.rectTransform());
    scroll.onValueChanged.AddListener([self = engine::Ref<SelectLanguagePopup>(&popup)](engine::Vector2 position) {
        if (SelectLanguagePopup* p = self.get())
            p->OnScrollValueChanged(position);
    });

    engine::GameObject& bar =
        engine::AddUIObject(viewport, "Scrollbar", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {}, {18, 420}});
    Art(bar, art::kTile, {8, 10, 8, 8}, true).SetColor({0.9f, 0.88f, 0.84f, 1});
    engine::GameObject& handle = engine::AddUIObject(bar, "Handle", Placement::Stretch());
    Art(handle, art::kTile, {8, 10, 8, 8}).SetColor(kSky);
    auto& scrollbar = bar.AddComponent<engine::Scrollbar>();
    scrollbar.SetDirection(engine::Scrollbar::Direction::BottomToTop);
    scrollbar.SetHandleRect(handle.rectTransform());
    scroll.SetVerticalScrollbar(&scrollbar);

    popup.topShadow = &engine::AddUIObject(viewport, "topShadow", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 18}});
    Fill(*popup.topShadow, kShadow);
    popup.bottomShadow = &engine::AddUIObject(viewport, "bottomShadow", {{0, 0}, {1, 0}, {0.5f, 0}, {}, {0, 18}});
    Fill(*popup.bottomShadow, kShadow);
    popup.topShadow->SetActive(false);

    engine::Button& continueButton = TextButton(card, "btnContinue", Placement::Bottom(14, {420, 64}), "Continue");
    Bind(continueButton, popup, &SelectLanguagePopup::OnContinueButtonClick);
    popup.btnContinue = &continueButton.gameObject();
    engine::Button& feedback =
        TextButton(card, "Feedbackbtn", {{0, 0}, {0, 0}, {0, 0}, SelectLanguagePopup::kFeedbackCorner, {250, 54}}, "",
                   "txt_TranslationFeedback", Look::Secondary);
    Bind(feedback, popup, &SelectLanguagePopup::onTranslationFeedbackButtonClicked);
    // A caption too long for one line is wrapped into the button's lines before it is shaped, so that right-to-left
    // lines read in order.
    if (auto* caption = feedback.transform().Find("Text")->gameObject().GetComponent<LocaleText_uGUI>())
        caption->iswrappingfixrequired = true;
    popup.Feedbackbtn = &feedback.gameObject();

    // The hidden item the grids' items are made like.
    engine::GameObject& clone = BuildLanguageItem(&root.transform());
    clone.SetName("CloneObject");
    clone.SetActive(false);
    popup.CloneObject = &clone;
    popup.CloneObjectTemplate = kItemTemplate;
    popup.defaultMainColor = kInk;
    popup.defaultSubColor = kMuted;
    popup.selectedMainColor = engine::Color::white();
    popup.SelectedSubColor = engine::Color::white();
    return root;
}

const engine::TemplateRegistrar screen("Prefabs/UIScreens/SelectLanguagePopup", &BuildSelectLanguagePopup);
const engine::TemplateRegistrar item(kItemTemplate, &BuildLanguageItem);

}  // namespace
