// The screen template "Prefabs/UIScreens/Setting_Panel": a wide paper card under two tab headers (Home and
// Settings; the other-apps and worksheets headers wait hidden for their pages), the close cross, a tinted page
// background per tab, the Home page (the founder's note, rating, sharing, following) and the Settings page (four
// switches and the story video on the left; language, menu modes, menu buttons, the grown-ups question and
// clearing the gallery on the right). Right-to-left languages get the mirror image.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/content/locales/LocaleText_uGUI.h"
#include "game/content/rtl/ArabicLanguageController.h"
#include "game/content/screens/FitCardToScreen.h"
#include "game/core/animation/WindowTransition.h"
#include "game/core/audio/OneShotClips.h"
#include "game/core/ui/ScreenKit.h"
#include "game/grownups/Setting_Panel_New.h"
#include "game/grownups/settings/BannerBundleWatch.h"
#include "game/grownups/settings/HomePageTemplate.h"
#include "game/grownups/settings/ParentContentPage.h"
#include "game/grownups/settings/SettingPanelKit.h"
#include "game/grownups/settings/Setting_Home.h"
#include "game/grownups/settings/Setting_Screen.h"
#include "game/grownups/settings/WorksheetContentPage.h"

using game::BannerBundleWatch;
using game::BuildHomePage;
using game::BuildParentContent;
using game::BuildWorksheetContent;
using game::FitCardToScreen;

namespace {

using engine::Placement;
using namespace game::screenkit;
using Tab = Setting_Panel_New::ScreenList;
using game::settingkit::Fit;
using game::settingkit::FitCaption;
using game::settingkit::Icon;
using game::settingkit::Mirror;

constexpr engine::Vector2 kCard{1060, 520};
// The pages sit inside the card's rim; the Settings page's columns keep the same gap above their first row and
// below their last, with rows spread evenly in between.
constexpr float kPagesLeft = 22, kPagesBottom = 26, kPagesRight = 22, kPagesTop = 30;
constexpr float kColumnMargin = 18;
constexpr float kColumnHeight = kCard.y - kPagesBottom - kPagesTop - 2 * kColumnMargin;
constexpr float kSwitchRow = 76, kPaintRow = 92, kButtonRow = 72, kLanguageRow = 92;
// The left column is the full one: its five rows fill the column exactly, and the right column takes the same gap.
constexpr float kRowGap = (kColumnHeight - 3 * kSwitchRow - kPaintRow - kButtonRow) / 4;
const engine::Color kBackdrop{0x3D / 255.0f * 0.5f, 0xA5 / 255.0f * 0.5f, 0xD9 / 255.0f * 0.5f, 1};
const engine::Color kHomePage{0.86f, 0.97f, 0.98f, 1};
const engine::Color kSettingsPage{0.95f, 0.91f, 1.0f, 1};

// A header button: its own image (the flat tab) while unselected; children 0 and 1 the raised tab and its mark,
// child 2 the shade under an unselected tab; then the "tab_" header with both icons, the title and its ring.
engine::GameObject& Header(engine::GameObject& card, Setting_Panel_New& panel, const std::string& tab,
                           const std::string& txtID, const std::string& authored, float x, const Mirror& m) {
    engine::GameObject& button =
        engine::AddUIObject(card, "Btn_" + tab, Placement{{0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {m.X(x), -14}, {250, 92}});
    engine::Image& flat = Art(button, "Art/Settings/TabUnselected", {}, true);
    auto& press = button.AddComponent<engine::Button>();
    press.SetTargetGraphic(&flat);
    Art(engine::AddUIObject(button, "Selected", Placement::Stretch()), "Art/Settings/TabSelected");
    Fill(engine::AddUIObject(button, "SelectedMark", Placement::Top(10, {120, 6})), kTangerine);
    Fill(engine::AddUIObject(button, "Unselected", Placement::Bottom(0, {230, 5})), kShadow);
    engine::GameObject& header = engine::AddUIObject(button, "tab_" + tab, Placement::Stretch());
    engine::GameObject& ring =
        engine::AddUIObject(header, "Selection_Ring", Placement::Centre({70, 70}, {m.X(-70), 2}));
    Art(ring, "Art/Settings/ClickRing").SetColor({1, 1, 1, 0.5f});
    Icon(header, "disable_icon", "Art/Settings/Tab" + tab + "Off", Placement::Centre({56, 56}, {m.X(-70), 2}));
    Icon(header, "enable_icon", "Art/Settings/Tab" + tab + "On", Placement::Centre({56, 56}, {m.X(-70), 2}));
    engine::Text& title =
        LocalisedLabel(header, "txt", txtID, authored, 26, Placement::Centre({130, 50}, {m.X(30), 0}));
    title.SetFontStyle(engine::FontStyle::Bold);
    Fit(title, 26, 14);
    Bind(press, panel, &Setting_Panel_New::HeaderButtonClick);
    panel.lstScreenViseObject.push_back({tab, {&header}});
    return button;
}

// A switch: the off drawing under the on drawing, which shows while the switch is on.
engine::Toggle& Switch(engine::GameObject& row, const std::string& name, const Mirror& m) {
    engine::GameObject& object = engine::AddUIObject(
        row, name,
        Placement{{m.rtl ? 0.0f : 1.0f, 0.5f}, {m.rtl ? 0.0f : 1.0f, 0.5f}, {0.5f, 0.5f}, {m.X(-70), 0}, {112, 62}});
    engine::Image& off = Art(object, "Art/Settings/SwitchOff", {}, true);
    engine::GameObject& on = engine::AddUIObject(object, "On", Placement::Stretch());
    engine::Image& onImage = Art(on, "Art/Settings/SwitchOn");
    auto& toggle = object.AddComponent<engine::Toggle>();
    toggle.SetTargetGraphic(&off);
    toggle.SetGraphic(&onImage);
    toggle.SetToggleTransition(engine::Toggle::ToggleTransition::None);
    return toggle;
}

engine::GameObject& Row(engine::GameObject& column, const std::string& name, float y, float height) {
    engine::GameObject& row = engine::AddUIObject(column, name, Placement::Top(y, {470, height}));
    Art(row, art::kTile, art::kTileBorder).SetColor(kCloud);
    return row;
}

engine::Toggle& SwitchRow(engine::GameObject& column, const std::string& name, const std::string& icon,
                          const std::string& txtID, const std::string& authored, float y, float height, const Mirror& m,
                          Setting_Screen& screen, void (Setting_Screen::*handler)(bool)) {
    engine::GameObject& row = Row(column, "Row_" + name, y, height);
    Icon(row, "Icon", icon, Placement::Centre({56, 56}, {m.X(-195), 0}));
    // A label of two lines shrinks to stay inside its row.
    Fit(LocalisedLabel(row, "Label", txtID, authored, 24,
                       Placement::Centre({250, std::min(64.0f, height - 26)}, {m.X(-20), 0}), m.Start()),
        24, 13);
    engine::Toggle& toggle = Switch(row, "toggle_" + name, m);
    engine::Ref<Setting_Screen> self = &screen;
    toggle.onValueChanged.AddListener([self, handler](bool on) {
        if (Setting_Screen* s = self.get())
            (s->*handler)(on);
    });
    return toggle;
}

// A row that is one button: the icon, the label and an arrow towards what it opens.
engine::Button& RowButton(engine::GameObject& column, const std::string& name, const std::string& icon,
                          const std::string& txtID, const std::string& authored, float y, const Mirror& m) {
    engine::GameObject& row = engine::AddUIObject(column, name, Placement::Top(y, {470, kButtonRow}));
    engine::Image& face = Art(row, art::kTile, art::kTileBorder, true);
    face.SetColor(kCloud);
    auto& button = row.AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    Icon(row, "Icon", icon, Placement::Centre({50, 50}, {m.X(-195), 0}));
    Fit(LocalisedLabel(row, "Text", txtID, authored, 23, Placement::Centre({310, 60}, {m.X(10), 0}), m.Start()), 23,
        13);
    Icon(row, "Arrow", m.rtl ? "Art/Kit/IconArrowLeft" : "Art/Kit/IconArrowRight",
         Placement::Centre({34, 34}, {m.X(200), 0}));
    return button;
}

// A column of the Settings page: as tall as the page less its margins, whatever the page's size.
engine::GameObject& Column(engine::GameObject& page, const std::string& name, float x) {
    return engine::AddUIObject(page, name,
                               Placement{{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {x, 0}, {470, -2 * kColumnMargin}});
}

// The rows' tops, one after another with the page's gap.
struct RowStack {
    float next = 0;
    float Take(float height) {
        const float top = next;
        next += height + kRowGap;
        return top;
    }
};

void BuildSettingsPage(engine::GameObject& page, Setting_Screen& screen, const Mirror& m) {
    static_assert(kRowGap >= 6, "the Settings rows need room between them");
    engine::GameObject& left = Column(page, "Switches", m.X(-250));
    RowStack leftRows;
    screen.toggle_Music = &SwitchRow(left, "Music", "Art/Kit/IconMusicOn", "txt_settings_music", "Music",
                                     leftRows.Take(kSwitchRow), kSwitchRow, m, screen, &Setting_Screen::onMusicClick);
    screen.toggle_Sound = &SwitchRow(left, "Sound", "Art/Kit/IconSpeakerOn", "txt_settings_sound", "Sounds",
                                     leftRows.Take(kSwitchRow), kSwitchRow, m, screen, &Setting_Screen::onSoundClick);
    screen.toggle_CharacterIntro =
        &SwitchRow(left, "CharacterIntro", "Art/Settings/RowIntro", "txt_settings_intro", "Friends say hello at start",
                   leftRows.Take(kSwitchRow), kSwitchRow, m, screen, &Setting_Screen::onCharacterIntroClick);
    screen.toggle_paintBorderline = &SwitchRow(
        left, "paintBorderline", "Art/Settings/RowPaint", "text_paintoutsideborder", "Paint outside the lines",
        leftRows.Take(kPaintRow), kPaintRow, m, screen, &Setting_Screen::onAllowpaintOutsideBorderlineClicked);
    if (engine::Transform* row = left.transform().Find("Row_paintBorderline")) {
        engine::GameObject& paintRow = row->gameObject();
        if (engine::Transform* label = paintRow.transform().Find("Label")) {
            screen.Paint = label->gameObject().GetComponent<engine::Text>();
            label->gameObject().rectTransform()->SetAnchoredPosition({m.X(-20), 14});
            label->gameObject().rectTransform()->SetSizeDelta({250, 44});
        }
        screen.txt_paint =
            &Fit(Label(paintRow, "txt_paint", "", 17, Placement::Centre({250, 26}, {m.X(-20), -16}), m.Start(), kMuted),
                 17, 11);
    }

    // The story video; where the device plays no video the row opens the story pages to read instead.
    engine::Button& video = RowButton(left, "Video", "Art/Settings/RowVideo", "txtWatchOurStory", "Watch our story",
                                      leftRows.Take(kButtonRow), m);
    Bind(video, screen, &Setting_Screen::OnVideoButtonPressed);
    if (engine::Transform* title = video.transform().Find("Text")) {
        title->gameObject().SetName("txt_title");
        engine::GameObject& reading = engine::AddUIObject(video.gameObject(), "NovideoPanel", Placement::Stretch());
        Fit(LocalisedLabel(reading, "Text", "txtOurStorySettingsNew", "Our Story", 23,
                           Placement::Centre({310, 60}, {m.X(10), 0}), m.Start()),
            23, 13);
        reading.SetActive(false);
    }
    screen.Video = &video.gameObject();

    engine::GameObject& right = Column(page, "Buttons", m.X(250));
    RowStack rightRows;
    engine::GameObject& language = Row(right, "Row_Language", rightRows.Take(kLanguageRow), kLanguageRow);
    Icon(language, "Icon", "Art/Settings/RowLanguage", Placement::Centre({56, 56}, {m.X(-195), 0}));
    screen.textSelectLangTitle = &Fit(Label(language, "textSelectLangTitle", "Languages", 22,
                                            Placement::Centre({200, 34}, {m.X(-55), 18}), m.Start()),
                                      22, 12);
    screen.textCurrentLang = &Fit(
        Label(language, "textCurrentLang", "", 20, Placement::Centre({200, 28}, {m.X(-55), -12}), m.Start(), kMuted),
        20, 11);
    engine::Button& change = TextButton(
        language, "btn_Language",
        Placement{{m.rtl ? 0.0f : 1.0f, 0.5f}, {m.rtl ? 0.0f : 1.0f, 0.5f}, {0.5f, 0.5f}, {m.X(-82), 0}, {140, 60}},
        "Change", "txt_settings_change", Look::Secondary);
    FitCaption(change, 20);
    Bind(change, screen, &Setting_Screen::onSelectLanguageClick);

    Bind(RowButton(right, "btn_VisibleModes", "Art/Settings/RowModes", "txt_settings_modes", "Games on the menu",
                   rightRows.Take(kButtonRow), m),
         screen, &Setting_Screen::onVisibleModeClick);
    Bind(RowButton(right, "btn_HideMainScreenButtons", "Art/Settings/RowButtons", "txt_settings_menu_buttons",
                   "Buttons on the menu", rightRows.Take(kButtonRow), m),
         screen, &Setting_Screen::spawnHideMainScreenButtonPopUp);
    Bind(RowButton(right, "btn_GrownUpQuestion", "Art/Settings/RowQuestion", "txt_settings_gate_question",
                   "The grown-ups question", rightRows.Take(kButtonRow), m),
         screen, &Setting_Screen::spawnGrownUPScreenModifyPopUp);
    engine::Button& clear = RowButton(right, "ClearArtGallery", "Art/Settings/RowClear", "text_clearartgallery",
                                      "Clear the art gallery", rightRows.Take(kButtonRow), m);
    Bind(clear, screen, &Setting_Screen::onClearArtGalleryClicked);
    screen.clearArtGallery = &clear.gameObject();
}

engine::GameObject& PageBackground(engine::GameObject& pages, const std::string& tab, engine::Color colour) {
    engine::GameObject& bg = engine::AddUIObject(pages, "bg_" + tab, Placement::Stretch());
    Art(bg, art::kTile, art::kTileBorder).SetColor(colour);
    bg.SetActive(false);
    return bg;
}

engine::GameObject& BuildSettingPanel(engine::Transform* parent) {
    const Mirror m;
    engine::GameObject* cardObject = nullptr;
    engine::GameObject& root = Popup(parent, Setting_Panel_New::kScreenName, kCard, cardObject);
    engine::GameObject& card = *cardObject;
    card.rectTransform()->SetAnchoredPosition({0, -36});
    // Short wide screens shrink the card with its header tabs, which stand 78 units above it; the card stays
    // centred, so they count at both edges.
    card.AddComponent<FitCardToScreen>().overhang = {0, 2 * 78};
    // The panel hides the menu and lies on a calm deep-sea backdrop of its own, like the gate before it.
    root.GetComponent<engine::Image>()->SetColor(kBackdrop);
    auto& panel = root.AddComponent<Setting_Panel_New>();

    panel.ButtonHome = &Header(card, panel, "Home", "txt_settings_tab_home", "Home", -400, m);
    panel.ButtonSetting = &Header(card, panel, "Settings", "txt_settings_tab_settings", "Settings", -150, m);
    panel.ButtonParent = &Header(card, panel, "ParentApps", "txt_settings_tab_apps", "Apps", 100, m);
    panel.ButttonWorksheet = &Header(card, panel, "Worksheets", "txt_settings_tab_worksheets", "Worksheets", 350, m);
    Bind(CloseButton(card), panel, &Setting_Panel_New::onCloseButtonPressed);

    engine::GameObject& pages = engine::AddUIObject(
        card, "MainSelectionPanel", Placement::Stretch(kPagesLeft, kPagesBottom, kPagesRight, kPagesTop));
    panel.MainSelectionPanel = &pages;
    engine::GameObject& backgrounds = engine::AddUIObject(pages, "Backgrounds", Placement::Stretch());
    panel.lstScreenViseObject[0].lstCurrentPanel.push_back(&PageBackground(backgrounds, "Home", kHomePage));
    panel.lstScreenViseObject[1].lstCurrentPanel.push_back(&PageBackground(backgrounds, "Settings", kSettingsPage));
    for (const char* tab : {"Shop", "Youtube", "KidsApp", "ParentApps", "Worksheets"})
        panel.lstScreenViseObject.push_back({tab, {}});

    engine::GameObject& homePage = engine::AddUIObject(pages, "Main_Home", Placement::Stretch());
    panel.HomeContent = &homePage;
    BuildHomePage(homePage, homePage.AddComponent<Setting_Home>());
    engine::GameObject& settingsPage = engine::AddUIObject(pages, "SettingContent", Placement::Stretch());
    panel.SettingContent = &settingsPage;
    BuildSettingsPage(settingsPage, settingsPage.AddComponent<Setting_Screen>(), m);
    settingsPage.SetActive(false);
    BuildParentContent(pages, panel, panel.ButtonParent->transform().Find("tab_ParentApps")->gameObject());
    BuildWorksheetContent(pages, panel, panel.ButttonWorksheet->transform().Find("tab_Worksheets")->gameObject());
    root.AddComponent<BannerBundleWatch>();

    engine::GameObject& ring = engine::AddUIObject(root, "ClickRingAnimation", Placement::Centre({90, 90}));
    Art(ring, "Art/Settings/ClickRing");
    ring.SetActive(false);
    panel.ClickRingAnimation = &ring;

    auto& source = root.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    panel.clickSource = &source;
    panel.topPanelClick = game::audio::LoadClip("Sounds/Settings/topPanelClick", "Setting_Panel");
    root.AddComponent<WindowTransition>().WindowContent = &card;
    return root;
}

const engine::TemplateRegistrar registrar("Prefabs/UIScreens/Setting_Panel", &BuildSettingPanel);

}  // namespace
