// The screen template "Prefabs/UIScreens/OurStoryScreen": two tabs (the story, the message) along the top, share
// and close in the corners. The story panel: the drawing of the lion and the rabbit with the story video button
// beside four scrolled pages and their marker on four dots; the message panel: the founder's letter in a speech
// box under his picture, signed at the bottom.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/content/locales/LocaleText_uGUI.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/ui/ScreenKit.h"
#include "game/menu/story/NewOurStoryScreen.h"

namespace {

using engine::Placement;
using engine::TextAnchor;
using namespace game::screenkit;

bool RightToLeft() {
    const GameUIController* central = GameUIController::Instance.get();
    return central && central->IsRTLlangugaes();
}

// A tab whose own look is the one it shows while the story panel is chosen; its child `overlayName` (shown while
// the message panel is chosen) lays the other look over it: the story tab greys to the quiet look, the message tab
// lights up in the main one.
engine::GameObject& TabButton(engine::GameObject& bar, const std::string& name, const std::string& txtID,
                              const std::string& overlayName, float x, bool storyTab) {
    engine::Button& tab = TextButton(bar, name, Placement::Centre({260, 72}, {x, 0}), "", txtID,
                                     storyTab ? Look::Primary : Look::Secondary);
    engine::GameObject& overlay = engine::AddUIObject(tab.gameObject(), overlayName, Placement::Stretch());
    Art(overlay, ButtonArt(storyTab ? Look::Secondary : Look::Primary), art::kButtonBorder).SetRaycastTarget(false);
    overlay.transform().SetAsFirstSibling();  // under the caption
    overlay.SetActive(false);
    return tab.gameObject();
}

engine::Text& PageLabel(engine::GameObject& parent, const std::string& name, const std::string& txtID, float size,
                        TextAnchor alignment, engine::Color colour = kInk) {
    engine::Text& text = LocalisedLabel(parent, name, txtID, size, Placement::Stretch(), alignment);
    text.SetColor(colour);
    text.SetRaycastTarget(false);
    // Right-to-left paragraphs are shaped line by line to the element's own lines, so the lines keep their order,
    // with the story pages' conversion, which fits the lines by the joined letters.
    if (auto* localised = text.gameObject().GetComponent<LocaleText_uGUI>()) {
        localised->iswrappingfixrequired = true;
        localised->isAboutUs = true;
    }
    return text;
}

// A row of a heading and the founder's portrait, or of one text, laid out along the reading direction; its
// arrangement is reversed for the languages that name the founder first.
engine::GameObject& Row(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& row = engine::AddUIObject(parent, name, Placement::Stretch());
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(14);
    layout.SetChildAlignment(TextAnchor::MiddleLeft);
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(true);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    row.AddComponent<engine::LayoutElement>().SetFlexibleWidth(1);
    return row;
}

void Portrait(engine::GameObject& row, const std::string& name) {
    engine::GameObject& portrait = engine::AddUIObject(row, name, Placement::Centre({56, 56}));
    Art(portrait, "Art/Settings/Founder").SetPreserveAspect(true);
    portrait.GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto& size = portrait.AddComponent<engine::LayoutElement>();
    size.SetMinWidth(56);
    size.SetPreferredWidth(56);
    size.SetMinHeight(56);
    size.SetPreferredHeight(56);
}

// A text that takes the row's width left over.
engine::Text& Filling(engine::Text& text) {
    text.gameObject().AddComponent<engine::LayoutElement>().SetFlexibleWidth(1);
    return text;
}

// A heading row: the portrait and the heading, in reading order, at the reading side or centred.
engine::GameObject& HeadingRow(engine::GameObject& parent, const std::string& name, const std::string& portrait,
                               const std::string& txtID, bool rtl, bool centred = false) {
    engine::GameObject& row = Row(parent, name);
    const TextAnchor side = centred ? TextAnchor::MiddleCenter : rtl ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
    row.GetComponent<engine::HorizontalLayoutGroup>()->SetChildAlignment(side);
    if (!rtl)
        Portrait(row, portrait);
    PageLabel(row, "txt-msg", txtID, 32, side, kTangerine).SetFontStyle(engine::FontStyle::Bold);
    if (rtl)
        Portrait(row, portrait);
    return row;
}

engine::ScrollRect& Viewport(engine::GameObject& viewport) {
    Fill(viewport, {1, 1, 1, 0}, true);
    viewport.AddComponent<engine::RectMask2D>();
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    return scroll;
}

engine::GameObject& Column(engine::GameObject& viewport, engine::ScrollRect& scroll, const std::string& name,
                           bool fillWidth, engine::RectOffset padding) {
    engine::GameObject& content = engine::AddUIObject(viewport, name, Placement::Top(0, {0, 0}));
    content.rectTransform()->SetAnchors({0, 1}, {1, 1});
    auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
    column.SetPadding(padding);
    column.SetSpacing(16);
    column.SetChildControlHeight(true);
    column.SetChildControlWidth(true);
    column.SetChildForceExpandHeight(false);
    column.SetChildForceExpandWidth(fillWidth);
    content.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(content.rectTransform());
    scroll.SetViewport(viewport.rectTransform());
    return content;
}

// The long layout: four scrolled pages with their marker on four dots.
void LongPages(engine::GameObject& screen1, NewOurStoryScreen& screen, bool rtl) {
    engine::GameObject& panel = engine::AddUIObject(screen1, "scroll1", Placement::Stretch());
    screen.scroll1 = &panel;
    engine::GameObject& viewport =
        engine::AddUIObject(panel, "scroll", Placement::Stretch(rtl ? 110 : 420, 30, rtl ? 420 : 110, 30));
    engine::ScrollRect& scroll = Viewport(viewport);
    screen.scroll = &scroll;
    engine::GameObject& content =
        Column(viewport, scroll, "PageContent", true, {10, 10, 10, 300});  // the last page can still reach the top
    screen.PageContent = &content;
    scroll.onValueChanged.AddListener([self = engine::Ref<NewOurStoryScreen>(&screen)](engine::Vector2 value) {
        if (NewOurStoryScreen* s = self.get())
            s->GetRect(value);
    });

    const TextAnchor reading = rtl ? TextAnchor::UpperRight : TextAnchor::UpperLeft;
    engine::GameObject& story = Row(content, "page1_story_behind");
    // Page 1's title rows sit centred inside their margins.
    Filling(PageLabel(story, "txt", "txtStoryBehind", 36, TextAnchor::UpperCenter, kSea))
        .SetFontStyle(engine::FontStyle::Bold);
    screen.page1_story_text = &story;
    engine::GameObject& up = Row(content, "page-1_up_txt");
    screen.Page1_up_text = &up;
    screen.page1_uptext1 = &HeadingRow(up, "page1_uptext1", "img-wendo", "txt_messagefromwendo", rtl, true);
    PageLabel(content, "page1_main_txt", "txtStoryPage1", 28, reading);
    for (int i = 2; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        PageLabel(content, "page" + n + "_txt-msg", "txtStoryPageHead" + n, 34, reading, kSea)
            .SetFontStyle(engine::FontStyle::Bold);
        PageLabel(content, "page" + n + "_main_txt", "txtStoryPage" + n, 28, reading);
    }

    engine::GameObject& bar = engine::AddUIObject(viewport, "Scrollbar", Placement::Stretch());
    bar.AddComponent<engine::CanvasGroup>().SetAlpha(0);

    // The marker and its dots beside the pages.
    const float side = rtl ? 0.0f : 1.0f;
    engine::GameObject& strip = engine::AddUIObject(
        panel, "PageMarker", {{side, 0.5f}, {side, 0.5f}, {0.5f, 0.5f}, {rtl ? 55.0f : -55.0f, 0}, {60, 360}});
    Art(strip, art::kProgressTrack, art::kBarBorder).SetColor({0.92f, 0.89f, 0.84f, 1});
    // Turned upside down: the dots' heights grow from page 1 to page 4 in the marker's space while page 1 reads
    // at the top.
    strip.transform().SetLocalScale({1, -1, 1});
    for (int i = 0; i < 4; ++i) {
        // Dot heights grow from dot 1 to dot 4 in the marker's space (page tracking relies on it).
        const float y = -135.0f + i * 90;
        engine::Button& dot = IconButton(strip, "page" + std::to_string(i + 1) + "_dot",
                                         Placement::Centre({46, 46}, {0, y}), art::kPageDot, art::kPageDot);
        engine::Ref<NewOurStoryScreen> self = &screen;
        dot.onClick.AddListener([self, i] {
            if (NewOurStoryScreen* s = self.get())
                s->OnCurrentValuechanged(i + 1);
        });
        screen.pageDots[i] = &dot.gameObject();
    }
    engine::GameObject& handle = engine::AddUIObject(strip, "handle", Placement::Centre({24, 48}, {0, -135}));
    Art(handle, "Art/Story/Marker").SetRaycastTarget(false);
    screen.handle = &handle;
}

// The short layout: the founder's message on page 1, with a slider along its side.
void ShortPage(engine::GameObject& screen1, NewOurStoryScreen& screen, bool rtl) {
    engine::GameObject& viewport =
        engine::AddUIObject(screen1, "scroll2", Placement::Stretch(rtl ? 70 : 420, 30, rtl ? 420 : 70, 30));
    engine::ScrollRect& scroll = Viewport(viewport);
    screen.scroll2 = &viewport;
    engine::GameObject& content =
        Column(viewport, scroll, "content2", false, {rtl ? 40.0f : 10.0f, rtl ? 10.0f : 40.0f, 10, 30});
    screen.content2 = &content;
    const TextAnchor reading = rtl ? TextAnchor::UpperRight : TextAnchor::UpperLeft;
    screen.page1_uptxt2 = &HeadingRow(content, "page-1_up_txt", "txt-wendo", "txt_messagefromwendo", rtl);
    engine::Text& body = Filling(PageLabel(content, "page1_main_txt", "txtStoryPage1", 28, reading));
    body.gameObject().AddComponent<engine::ContentSizeFitter>().SetEnabled(false);
    // The rest of the story runs on in the same column.
    for (int i = 2; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        Filling(PageLabel(content, "page" + n + "_txt-msg", "txtStoryPageHead" + n, 34, reading, kSea))
            .SetFontStyle(engine::FontStyle::Bold);
        Filling(PageLabel(content, "page" + n + "_main_txt", "txtStoryPage" + n, 28, reading));
    }
    Filling(PageLabel(content, "page1_txt-founder", "txt_messagefromwendo1", 30,
                      rtl ? TextAnchor::UpperLeft : TextAnchor::UpperRight))
        .SetFontStyle(engine::FontStyle::Italic);

    const float side = rtl ? 0.0f : 1.0f;
    engine::GameObject& slider = engine::AddUIObject(
        viewport, "rightside-slider", {{side, 0}, {side, 1}, {0.5f, 0.5f}, {rtl ? 8.0f : -8.0f, 0}, {16, -20}});
    Art(slider, art::kProgressTrack, art::kBarBorder).SetColor({0.92f, 0.89f, 0.84f, 1});
    engine::GameObject& area = engine::AddUIObject(slider, "Sliding", Placement::Stretch());
    engine::GameObject& knob = engine::AddUIObject(area, "Handle", Placement::Stretch());
    Art(knob, art::kProgressFill, art::kBarBorder).SetRaycastTarget(false);
    auto& bar = slider.AddComponent<engine::Scrollbar>();
    bar.SetDirection(engine::Scrollbar::Direction::BottomToTop);
    bar.SetHandleRect(knob.rectTransform());
    scroll.SetVerticalScrollbar(&bar);
}

// The page set shown while the adults' message is switched off: the greeting row alone.
void SecondPage(engine::GameObject& panel, NewOurStoryScreen& screen, bool rtl) {
    engine::GameObject& screen2 =
        engine::AddUIObject(panel, "screen2", Placement::Stretch(rtl ? 110 : 420, 30, rtl ? 420 : 110, 30));
    screen.screen2 = &screen2;
    engine::GameObject& column = engine::AddUIObject(screen2, "Column", Placement::Stretch());
    auto& layout = column.AddComponent<engine::VerticalLayoutGroup>();
    layout.SetChildControlHeight(true);
    layout.SetChildControlWidth(true);
    layout.SetChildForceExpandHeight(false);
    screen.screen2_page = &HeadingRow(column, "screen2_page", "img-wendo", "txtDearParentsTeachers", rtl);
    screen2.SetActive(false);
}

void StoryPanel(engine::GameObject& root, NewOurStoryScreen& screen, bool rtl) {
    engine::GameObject& panel = Panel(root, "leftPanel", Placement::Stretch(50, 36, 50, 130));
    panel.AddComponent<engine::CanvasGroup>().SetAlpha(0);
    screen.leftPanel = &panel;
    const float side = rtl ? 1.0f : 0.0f;
    engine::GameObject& art = engine::AddUIObject(
        panel, "StoryArt", {{side, 0.5f}, {side, 0.5f}, {0.5f, 0.5f}, {rtl ? -210.0f : 210.0f, 50}, {360, 300}});
    Art(art, "Art/Story/StoryPanel").SetPreserveAspect(true);
    art.GetComponent<engine::Image>()->SetRaycastTarget(false);
    engine::Button& video = TextButton(
        panel, "btnVideo", {{side, 0.5f}, {side, 0.5f}, {0.5f, 0.5f}, {rtl ? -210.0f : 210.0f, -170}, {320, 80}}, "",
        "txtWatchOurStory", Look::Go);
    Bind(video, screen, &NewOurStoryScreen::onVideoBtnClick);
    engine::GameObject& screen1 = engine::AddUIObject(panel, "screen1", Placement::Stretch());
    screen.screen1 = &screen1;
    LongPages(screen1, screen, rtl);
    ShortPage(screen1, screen, rtl);
    SecondPage(panel, screen, rtl);
}

void MessagePanel(engine::GameObject& root, NewOurStoryScreen& screen, bool rtl) {
    engine::GameObject& panel = Panel(root, "rightPanel", Placement::Stretch(50, 36, 50, 130));
    panel.AddComponent<engine::CanvasGroup>().SetAlpha(0);
    panel.SetActive(false);
    screen.rightPanel = &panel;
    const float side = rtl ? 1.0f : 0.0f;
    engine::GameObject& founder = engine::AddUIObject(
        panel, "Founder", {{side, 0.5f}, {side, 0.5f}, {0.5f, 0.5f}, {rtl ? -190.0f : 190.0f, 20}, {280, 280}});
    Art(founder, "Art/Settings/Founder").SetPreserveAspect(true);
    founder.GetComponent<engine::Image>()->SetRaycastTarget(false);
    engine::Text& name =
        LocalisedLabel(panel, "txt_Wendo", "txt_messagefromwendo1", 32,
                       {{side, 0.5f}, {side, 0.5f}, {0.5f, 0.5f}, {rtl ? -190.0f : 190.0f, -150}, {300, 50}});
    name.SetFontStyle(engine::FontStyle::Italic);
    screen.txt_Wendo = &name.gameObject();

    engine::GameObject& page =
        engine::AddUIObject(panel, "Page-1", Placement::Stretch(rtl ? 40 : 380, 90, rtl ? 380 : 40, 30));
    engine::GameObject& box = engine::AddUIObject(page, "bottom-panel", Placement::Stretch());
    engine::GameObject& bubble = engine::AddUIObject(box, "Bubble", Placement::Stretch());
    Art(bubble, "Art/Story/SpeechBox", art::kCardBorder).SetRaycastTarget(false);
    if (rtl)
        bubble.transform().SetLocalScale({-1, 1, 1});  // the tail points at the founder on the right
    engine::GameObject& speech =
        engine::AddUIObject(box, "txt-speech", Placement::Stretch(rtl ? 40 : 70, 30, rtl ? 70 : 40, 30));
    auto& lines = speech.AddComponent<engine::VerticalLayoutGroup>();
    lines.SetSpacing(10);
    lines.SetChildControlHeight(true);
    lines.SetChildControlWidth(true);
    lines.SetChildForceExpandHeight(false);
    const TextAnchor reading = rtl ? TextAnchor::UpperRight : TextAnchor::UpperLeft;
    PageLabel(speech, "txt-msg", "txtDearParentsTeachers", 32, reading, kTangerine);
    PageLabel(speech, "page1_main_txt", "txtForParentsText", 28, reading);

    engine::GameObject& bottom =
        engine::AddUIObject(panel, "bottom_txt", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-100, 50}});
    Label(bottom, "txt-wendo", "", 30, Placement::Stretch(rtl ? 40 : 380, 0, rtl ? 380 : 40, 0),
          rtl ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight)
        .SetFontStyle(engine::FontStyle::Italic);
    screen.bottom_txt = &bottom;
}

engine::GameObject& BuildOurStoryScreen(engine::Transform* parent) {
    engine::GameObject& root = Backdrop(parent, "OurStoryScreen");
    root.SetActive(false);
    auto& screen = root.AddComponent<NewOurStoryScreen>();
    const bool rtl = RightToLeft();

    engine::GameObject& bar = engine::AddUIObject(root, "Tabs", Placement::Top(28, {560, 80}));
    const float first = rtl ? 140.0f : -140.0f;
    screen.btn_yt = &TabButton(bar, "btn_yt", "txtStoryTabVideo", "OurStory-disable", first, true);
    screen.btn_msg = &TabButton(bar, "btn_msg", "txtStoryTabMessage", "message-enable", -first, false);
    Bind(*screen.btn_yt->GetComponent<engine::Button>(), screen, &NewOurStoryScreen::OnYoutubeButtonClick);
    Bind(*screen.btn_msg->GetComponent<engine::Button>(), screen, &NewOurStoryScreen::OnMessageButtonClick);

    StoryPanel(root, screen, rtl);
    MessagePanel(root, screen, rtl);

    engine::Button& close = CloseButton(
        root, "btn_Close", rtl ? Placement::TopLeft({28, 24}, {96, 96}) : Placement::TopRight({28, 24}, {96, 96}));
    Bind(close, screen, &NewOurStoryScreen::onCloseButtonClick);
    engine::Button& share = IconButton(
        root, "btn_share", rtl ? Placement::TopRight({28, 24}, {96, 96}) : Placement::TopLeft({28, 24}, {96, 96}),
        "Art/Kit/IconShare");
    Bind(share, screen, &NewOurStoryScreen::onShareButtonClick);
    screen.btn_share = &share.gameObject();
    root.SetActive(true);
    return root;
}

const engine::TemplateRegistrar registrar("Prefabs/UIScreens/OurStoryScreen", &BuildOurStoryScreen);

}  // namespace
