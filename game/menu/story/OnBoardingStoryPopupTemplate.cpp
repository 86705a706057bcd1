// The screen template "Prefabs/UIScreens/OnBoardingStoryPopup": over the dimmed menu, a card with the story's
// title, its two picture pages in a frame on one side (the strip "ViewPort" in a swipeable view, with two dots
// under it) and, on the other side, the five voice rows "btnSound1" ... "btnSound5", each a play icon, its line and
// the sound mark that shows while the line is heard.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/locales/LocaleText_uGUI.h"
#include "game/core/animation/WindowTransition.h"
#include "game/core/ui/ScreenKit.h"
#include "game/core/ui/ScreenPress.h"
#include "game/menu/story/OnBoardingStoryPopup.h"
#include "game/menu/story/StoryLineVoice.h"

using game::ScreenPress;
using game::StoryLineVoice;

namespace {

using engine::Placement;
using namespace game::screenkit;

constexpr engine::Vector2 kCard{1000, 584};
// The page width must stay twice OnBoardingStoryPopup::kPageOneX (2 * 142 = 284), because the
// popup shows a page by putting the strip at 142 or -142.
constexpr engine::Vector2 kPage{284, 330};
// Enlarges the frame with all it holds: 308 by 354 units are drawn as 385 by 442.5. Offsets inside
// the frame stay unscaled, so the strip's 142 and -142 still hold.
constexpr float kPagesScale = 1.25f;
constexpr engine::Vector2 kRow{520, 84};

struct Line {
    const char* id;
    const char* english;
};
// Position ties a line to its row and its sound: entry 0 is the text of btnSound1 and goes with
// the clip title story_line_1. Reordering the entries alone would pair texts with the wrong
// recordings.
constexpr Line kLines[OnBoardingStoryPopup::kRows] = {
    {"txt_story_line1", "A little lion found a box of crayons."},
    {"txt_story_line2", "He painted the sky blue and the grass green."},
    {"txt_story_line3", "His friend the rabbit hopped in to help."},
    {"txt_story_line4", "Together they filled the world with colour."},
    {"txt_story_line5", "Now it is your turn to colour with them!"},
};
constexpr Line kPages[2] = {
    {"txt_story_page1", "The lion loves every colour."},
    {"txt_story_page2", "The rabbit brings more friends!"},
};

// Without a LocaleManager the answer is false, so the popup is laid out left to right.
// GetCurrentLocale is asked only while currentLocale is unset.
bool RightToLeft() {
    LocaleManager* locales = LocaleManager::Existing();
    return locales &&
           locales->isArabicLang(locales->currentLocale ? locales->currentLocale : locales->GetCurrentLocale());
}

// `number` counts from 1, for the object name and the art path, and must be 1 or 2 because it
// indexes kPages as number - 1.
void Page(engine::GameObject& strip, int number, float x) {
    engine::GameObject& page =
        engine::AddUIObject(strip, "Page" + std::to_string(number), Placement::Centre(kPage, {x, 0}));
    // The bottom inset of 64 keeps the picture clear of the caption, which takes the heights from
    // 6 to 62.
    engine::GameObject& picture = engine::AddUIObject(page, "Picture", Placement::Stretch(6, 64, 6, 6));
    Art(picture, "Art/Story/Page" + std::to_string(number)).SetPreserveAspect(true);
    engine::Text& caption = LocalisedLabel(page, "txtCaption", kPages[number - 1].id, kPages[number - 1].english, 22,
                                           Placement::Bottom(6, {kPage.x - 20, 56}));
    caption.SetFontStyle(engine::FontStyle::Bold);
    caption.SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    caption.SetResizeTextForBestFit(true);
    caption.SetResizeTextMinSize(14);
    caption.SetResizeTextMaxSize(22);
    caption.GetComponent<LocaleText_uGUI>()->iswrappingfixrequired = true;
}

// `side` is -1 for the left half of the card and 1 for the right; it mirrors the frame and the
// dots by the sign of their x.
void Pages(engine::GameObject& card, OnBoardingStoryPopup& popup, float side) {
    engine::GameObject& frame =
        engine::AddUIObject(card, "PageFrame", Placement::Centre({kPage.x + 24, kPage.y + 24}, {side * 262, -4}));
    Art(frame, "Art/Story/PageFrame");
    frame.transform().SetLocalScale({kPagesScale, kPagesScale, 1});

    engine::GameObject& view = engine::AddUIObject(frame, "Pages", Placement::Centre(kPage));
    Fill(view, {1, 1, 1, 0}, true);
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetVertical(false);
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    // The strip is two pages wide, 568, in a view of 284. Page 1 sits at -142 inside it, so a
    // strip at 142 brings that page to 142 - 142 = 0, the middle of the view; at -142 page 2 is
    // centred instead.
    engine::GameObject& strip = engine::AddUIObject(
        view, "ViewPort", Placement::Centre({kPage.x * 2, kPage.y}, {OnBoardingStoryPopup::kPageOneX, 0}));
    Page(strip, 1, -kPage.x / 2);
    Page(strip, 2, kPage.x / 2);
    scroll.SetContent(strip.rectTransform());
    scroll.SetViewport(view.rectTransform());
    engine::Ref<OnBoardingStoryPopup> self = &popup;
    // The listener holds a Ref and looks the popup up at each report, so a report that finds no
    // popup is dropped.
    scroll.onValueChanged.AddListener([self](engine::Vector2 position) {
        if (OnBoardingStoryPopup* p = self.get())
            p->OnScrollReport(position);
    });
    popup.ViewPort = &strip;
    popup.scrollRect = &scroll;

    // The dots are children of the card, not of the scaled frame, so their x is in card units: 22
    // either side of the frame's centre, -284 and -240 when the pages are on the left.
    engine::GameObject& dot1 = engine::AddUIObject(card, "Dot1", Placement::Bottom(22, {26, 26}));
    dot1.rectTransform()->SetAnchoredPosition({side * 262 - 22, 22});
    engine::GameObject& dot2 = engine::AddUIObject(card, "Dot2", Placement::Bottom(22, {26, 26}));
    dot2.rectTransform()->SetAnchoredPosition({side * 262 + 22, 22});
    popup.Dot1 = &Art(dot1, popup.OnEnablePage);
    popup.Dot2 = &Art(dot2, popup.OnDisablePage);
    if (side > 0)  // right to left: the first page's dot on the right
        std::swap(popup.Dot1, popup.Dot2);
}

// The sound mark: three bars that bounce while the row's line is heard.
engine::GameObject& SoundMark(engine::GameObject& row, float side, int index, OnBoardingStoryPopup& popup) {
    // `index` counts from 0 and goes to voice.row unchanged, matching the popup's arrays, while
    // the object name and clip title count from 1.
    engine::GameObject& mark =
        engine::AddUIObject(row, "Sound" + std::to_string(index + 1), Placement::Centre({150, 22}, {side * 88, -26}));
    Art(mark, "Art/Story/SoundWave").SetPreserveAspect(true);
    auto& voice = mark.AddComponent<StoryLineVoice>();
    voice.popup = &popup;
    voice.row = index;
    voice.clipTitle = "story_line_" + std::to_string(index + 1);
    auto& source = mark.AddComponent<engine::AudioSource>();
    // Showing the mark activates this source too, so it must not start by itself.
    source.playOnAwake = false;
    voice.source = &source;
    // Hidden only after the voice has its popup, row, clip title and source; the row starts idle.
    mark.SetActive(false);
    return mark;
}

// Builds row `index` and fills its slots in sPlay, sText and Sound, so one call per index from 0
// to 4 leaves no slot empty. Rows are 94 apart (84 and a gap of 10), which puts the last at 376. A
// `side` of -1 sets the icon at the left edge.
void Row(engine::GameObject& rows, OnBoardingStoryPopup& popup, int index, float side) {
    engine::GameObject& row =
        engine::AddUIObject(rows, "btnSound" + std::to_string(index + 1), Placement::Top(index * (kRow.y + 10), kRow));
    Art(row, "Art/Story/Row", art::kTileBorder, true);
    auto& button = row.AddComponent<engine::Button>();
    engine::GameObject& icon =
        engine::AddUIObject(row, "Icon", Placement::Centre({64, 64}, {side * (kRow.x / 2 - 46), 0}));
    popup.sPlay[index] = &Art(icon, popup.PlayIcon);
    popup.sPlay[index]->SetPreserveAspect(true);
    // The inset of 92 clears the icon, which ends 78 from its edge of the row; the 28 at the
    // bottom leaves room for the sound mark, whose top is 27 above the row's bottom.
    engine::Text& text = LocalisedLabel(row, "Text", kLines[index].id, kLines[index].english, 24,
                                        Placement::Stretch(side < 0 ? 92 : 22, 28, side < 0 ? 22 : 92, 6),
                                        engine::TextAnchor::MiddleLeft);
    text.SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMinSize(13);
    text.SetResizeTextMaxSize(22);
    text.GetComponent<LocaleText_uGUI>()->iswrappingfixrequired = true;
    popup.sText[index] = &text;
    popup.Sound[index] = &SoundMark(row, side, index, popup);
    engine::Ref<OnBoardingStoryPopup> self = &popup;
    engine::Ref<engine::GameObject> pressed = &row;
    // Each listener copies its own index. ScreenPress::Take comes first, so a press it refuses
    // never changes which row plays.
    button.onClick.AddListener([self, pressed, index] {
        if (!ScreenPress::Take(pressed.get(), 0.2f))
            return;
        if (OnBoardingStoryPopup* p = self.get())
            p->OnClickSound(index);
    });
}

// The popup component is added before the pages and rows, since their builders store references in
// it. The reading direction is read once here and fixes the layout for this instance.
engine::GameObject& BuildOnBoardingStoryPopup(engine::Transform* parent) {
    engine::GameObject* card = nullptr;
    engine::GameObject& root = Popup(parent, "OnBoardingStoryPopup", kCard, card);
    auto& popup = root.AddComponent<OnBoardingStoryPopup>();
    popup.rightToLeft = RightToLeft();
    const float pagesSide = popup.rightToLeft ? 1 : -1;  // the pages lead the reading direction

    engine::Text& title =
        LocalisedLabel(*card, "txtTitle", "txt_story_title", "Our colourful story", 38, Placement::Top(16, {700, 60}));
    title.SetFontStyle(engine::FontStyle::Bold);
    title.SetResizeTextForBestFit(true);
    title.SetResizeTextMinSize(20);
    title.SetResizeTextMaxSize(38);

    Pages(*card, popup, pagesSide);

    // The rows take the side opposite the pages. Left to right they span x from -38 to 482, clear
    // of the scaled frame, which ends at -69.5.
    engine::GameObject& rows =
        engine::AddUIObject(*card, "Bottom", Placement::Centre({kRow.x, 5 * (kRow.y + 10)}, {-pagesSide * 222, -26}));
    popup.Bottom = &rows;
    for (int index = 0; index < OnBoardingStoryPopup::kRows; ++index)
        Row(rows, popup, index, popup.rightToLeft ? 1 : -1);

    engine::Button& close = CloseButton(*card);
    // The close button captures nothing: it goes back through ScreenPress, and only if the press
    // is taken.
    close.onClick.AddListener([] {
        if (ScreenPress::Take(nullptr, 0.4f))
            ScreenPress::Back();
    });
    root.AddComponent<WindowTransition>().WindowContent = card;
    return root;
}

// Constructing this static object ties the path to the builder, so the path must match the one
// used to ask for the popup.
const engine::TemplateRegistrar registrar("Prefabs/UIScreens/OnBoardingStoryPopup", &BuildOnBoardingStoryPopup);

}  // namespace
