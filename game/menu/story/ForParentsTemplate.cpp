// The screen template "Prefabs/UIScreens/ForParents": the about page over the meadow. Along the top the two tabs
// on their highlight ("ActiveBg_1" under Our Story, "ActiveBg_2" between, "ActiveBg_3" under For Parents), share
// on the left and close on the right; below, one paper card holding either the Our Story text (six sections, each
// a header, a drawing and a paragraph, scrolled, with the numbered side buttons, the handle and the section
// scrollbar on the reading side's far edge) or the For Parents note with the founder line.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/ui/ScreenKit.h"
#include "game/menu/AboutusNew.h"
#include "game/menu/story/AboutTextComponents.h"
#include "game/menu/story/OurStoryEntry.h"
#include "game/menu/story/ScrollPositionManager.h"

using game::KeepClearOfText;
using game::OurStoryEntry;

namespace {

using engine::Placement;
using engine::TextAnchor;
using engine::Vector2;
using namespace game::screenkit;

// Without a controller the page is built left to right.
bool RightToLeft() {
    const GameUIController* central = GameUIController::Instance.get();
    return central && central->IsRTLlangugaes();
}

// A localised text with the page's own component (fonts, founder signature, delayed shaping).
engine::Text& PageText(engine::GameObject& parent, const std::string& name, const std::string& txtID, float size,
                       const Placement& placement, TextAnchor alignment, engine::Color colour = kInk) {
    // The label starts empty; its words come from CustomTextScript, which finds the Text on its
    // own object and applies the locale in OnEnable. The fields below must be set before that,
    // which holds because the page's root is inactive while it is being built.
    engine::Text& text = Label(parent, name, "", size, placement, alignment, colour);
    text.SetRaycastTarget(false);
    auto& custom = text.gameObject().AddComponent<CustomTextScript>();
    custom.txtID = txtID;
    // Sends Arabic-script text through Wrap instead of Shape when the delayed shaping runs.
    custom.iswrappingfixrequired = true;
    custom.delayedLoad = 0.1f;
    return text;
}

engine::GameObject& Tab(engine::GameObject& bar, const std::string& name, const std::string& txtID, float x,
                        AboutusNew& page) {
    engine::GameObject& tab = engine::AddUIObject(bar, name, Placement::Centre({270, 76}, {x, 0}));
    // Fully transparent: it gives the button a surface to press, since the labels inside take no
    // raycasts.
    Fill(tab, {1, 1, 1, 0}, true);
    auto& button = tab.AddComponent<engine::Button>();
    // The click can come long after this function has returned, so the page is held by Ref and
    // checked. The tab's own transform goes along as the argument, the same one the page keeps as
    // ButtonOurStory or ButtonForParents.
    engine::Ref<AboutusNew> self = &page;
    engine::Ref<engine::Transform> pressed = &tab.transform();
    button.onClick.AddListener([self, pressed] {
        if (AboutusNew* p = self.get())
            p->HeaderButtonClick(pressed.get());
    });
    // Child 0 the chosen look (white on the highlight), child 1 the other (ink on the bar).
    engine::GameObject& chosen = engine::AddUIObject(tab, "Chosen", Placement::Stretch());
    engine::Text& on = PageText(chosen, "Text", txtID, 32, Placement::Stretch(), TextAnchor::MiddleCenter, kCloud);
    on.SetFontStyle(engine::FontStyle::Bold);
    engine::GameObject& other = engine::AddUIObject(tab, "NotChosen", Placement::Stretch());
    // Both looks carry the same text id, so a language change reaches the hidden one too.
    PageText(other, "Text", txtID, 30, Placement::Stretch(), TextAnchor::MiddleCenter, kInk);
    return tab;
}

void Highlight(engine::GameObject& bar, AboutusNew& page, bool rtl) {
    // Must equal the tab offset in BuildForParents. A face is 284 wide, so the one at -142 covers
    // -284 to 0 and shows 7 units on either side of its 270 wide tab. The names follow the tabs,
    // not the sides: right to left, "ActiveBg_1" lies on the right.
    const float ourStory = rtl ? 142.0f : -142.0f;  // under its tab
    engine::GameObject& bg = engine::AddUIObject(bar, "BlueActiveBg", Placement::Stretch());
    // Siblings are drawn in order, so being first keeps the highlight behind the tabs.
    bg.transform().SetAsFirstSibling();
    const struct {
        const char* name;
        Placement at;
    } looks[] = {{"ActiveBg_1", Placement::Centre({284, 80}, {ourStory, 0})},
                 {"ActiveBg_2", Placement::Centre({300, 80}, {0, 0})},
                 {"ActiveBg_3", Placement::Centre({284, 80}, {-ourStory, 0})}};
    for (const auto& look : looks) {
        engine::GameObject& face = engine::AddUIObject(bg, look.name, look.at);
        Art(face, "Art/Story/TabActive", art::kButtonBorder).SetRaycastTarget(false);
    }
    page.BlueActiveBg = &bg.transform();
}

void SideStrip(engine::GameObject& body, AboutusNew& page, ScrollPositionManager& manager, bool rtl) {
    // Along the reading side's far edge: the section buttons down the middle of the strip, the handle on the
    // text's side of them (it rides to the chosen button) and the section scrollbar on the card's edge.
    const float side = rtl ? 0.0f : 1.0f;
    // Stretched over the card's height, from 40 below its top to 30 above its bottom. Its centre
    // is 70 in from the edge and it is 110 wide, so it takes up 15 to 125 and fits in the 140 that
    // OurStoryBody leaves free beside the text.
    engine::GameObject& strip = engine::AddUIObject(
        body, "scrollArea_Container", {{side, 0}, {side, 1}, {0.5f, 1}, {rtl ? 70.0f : -70.0f, -40}, {110, -70}});
    manager.scrollArea_Container = strip.rectTransform();

    const float barSide = rtl ? 0.0f : 1.0f;
    engine::GameObject& track =
        engine::AddUIObject(strip, "scrollbarPoint", {{barSide, 1}, {barSide, 1}, {0.5f, 1}, {}, {20, 400}});
    Art(track, art::kProgressTrack, art::kBarBorder).SetColor({0.92f, 0.89f, 0.84f, 1});
    engine::GameObject& fill = engine::AddUIObject(track, "Sliding", Placement::Stretch());
    engine::GameObject& knob = engine::AddUIObject(fill, "Handle", Placement::Stretch());
    Art(knob, art::kProgressFill, art::kBarBorder).SetRaycastTarget(false);
    auto& bar = track.AddComponent<engine::Scrollbar>();
    bar.SetDirection(engine::Scrollbar::Direction::BottomToTop);
    bar.SetHandleRect(knob.rectTransform());
    bar.SetSize(0.12f);
    // With BottomToTop the value 1 is the top, where the text starts; setting it without notice
    // keeps listeners from taking it for a scroll. The bar goes to the page and the manager, not
    // to the ScrollRect.
    bar.SetValueWithoutNotify(1);
    page.scrollbarPoint = &bar;
    manager.scrollbarPoint = &bar;

    // Buttons are centred at 0, -70 and so on down to -350 from the strip's top, beside a track
    // 400 long. Names, art and the number given to the page count from 1, the lists from 0: the
    // third button has index 2 and sends 3.
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i + 1);
        engine::Button& button =
            IconButton(strip, "Section" + n, {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -i * 70.0f}, {44, 44}},
                       "Art/Story/SectionIcon" + n, art::kRoundBlue);
        engine::Ref<AboutusNew> self = &page;
        button.onClick.AddListener([self, i] {
            if (AboutusNew* p = self.get())
                p->OnCurrentValuechanged(i + 1);
        });
        // Pushed in section order, as sectionHeaders is in OurStoryBody, so the same index means
        // the same section in both.
        manager.sectionButtons.push_back(button.rectTransform());
        page.pageDots[i] = &button.gameObject();  // the handle's stops are the buttons' heights
    }

    // The edge opposite the scrollbar, facing the text. With no offset from the strip's top the
    // handle starts level with the first button.
    const float handleSide = rtl ? 1.0f : 0.0f;
    engine::GameObject& handle =
        engine::AddUIObject(strip, "handle", {{handleSide, 1}, {handleSide, 1}, {0.5f, 0.5f}, {}, {20, 40}});
    // Named through the page's own constant, so the name here and the one the page knows cannot
    // drift apart.
    engine::GameObject& handleBar = engine::AddUIObject(handle, AboutusNew::kHandleBar, Placement::Centre({20, 40}));
    Art(handleBar, "Art/Story/Marker").SetRaycastTarget(false);
    page.handle = &handle;
}

void OurStoryBody(engine::GameObject& card, AboutusNew& page, bool rtl) {
    engine::GameObject& content = engine::AddUIObject(card, "OurStoryContent", Placement::Stretch());
    content.AddComponent<engine::CanvasGroup>();
    page.OurStoryContent = &content;
    // Made before the rest because the steps below and SideStrip fill it: the scroll and container
    // here, then the headers, then the strip, bar and buttons.
    auto& manager = content.AddComponent<ScrollPositionManager>();
    page.scrollPositionManager = &manager;

    const float textSide = 140;  // room for the side strip
    engine::GameObject& viewport =
        engine::AddUIObject(content, "Scroll", Placement::Stretch(rtl ? textSide : 40, 28, rtl ? 40 : textSide, 28));
    // The texts and drawings take no raycasts, so this clear fill is what a drag over the text
    // lands on.
    Fill(viewport, {1, 1, 1, 0}, true);
    page.FullContentMask = &viewport.AddComponent<engine::RectMask2D>();
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    // Clamped scrolling stops at the content's ends, so the column's bottom padding decides how
    // far up the last section can be brought.
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    page.scroll = &scroll;
    manager.scrollRectToReset = &scroll;

    engine::GameObject& text = engine::AddUIObject(viewport, "PageContent", Placement::Top(0, {0, 0}));
    // Anchored to both top corners with no extra width, so the column is as wide as the viewport.
    // Its height comes from the fitter, which adds up the preferred heights the layout group
    // reports.
    text.rectTransform()->SetAnchors({0, 1}, {1, 1});
    auto& column = text.AddComponent<engine::VerticalLayoutGroup>();
    column.SetPadding({10, 10, 10, 320});  // the last section can reach the top, and starts above the strip's end
    column.SetSpacing(14);
    column.SetChildControlHeight(true);
    column.SetChildControlWidth(true);
    column.SetChildForceExpandHeight(false);
    text.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(text.rectTransform());
    scroll.SetViewport(viewport.rectTransform());
    page.PageContent = &text;
    manager._mainContainer = text.rectTransform();

    const TextAnchor reading = rtl ? TextAnchor::UpperRight : TextAnchor::UpperLeft;
    // The column shows its children in the order they are added: header, drawing, paragraph. It
    // also sets their rects, so the Stretch placements given here do not last.
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i + 1);
        engine::Text& header =
            PageText(text, "OurStoryHeader" + n, "txtAboutHeader" + n, 38, Placement::Stretch(), reading, kSea);
        header.SetFontStyle(engine::FontStyle::Bold);
        page.OurStoryHeaders[i] = header.rectTransform();
        manager.sectionHeaders.push_back(header.rectTransform());
        engine::GameObject& drawing = engine::AddUIObject(text, "SectionArt" + n, Placement::Stretch());
        Art(drawing, "Art/Story/Section" + n).SetPreserveAspect(true);
        drawing.GetComponent<engine::Image>()->SetRaycastTarget(false);
        // Fixes the row's height, which would otherwise follow the image's own size; the drawing
        // keeps its proportions inside that row.
        drawing.AddComponent<engine::LayoutElement>().SetPreferredHeight(150);
        PageText(text, "OurStoryBody" + n, "txtAboutBody" + n, 28, Placement::Stretch(), reading);
    }
    SideStrip(content, page, manager, rtl);
}

void ForParentsBody(engine::GameObject& card, AboutusNew& page, bool rtl) {
    engine::GameObject& content = engine::AddUIObject(card, "ForParentContent", Placement::Stretch());
    content.AddComponent<engine::CanvasGroup>();
    page.ForParentContent = &content;
    // Between the note and the founder line.
    engine::GameObject& picture = engine::AddUIObject(content, "Picture", Placement::Centre({400, 100}, {0, -116}));
    Art(picture, "Art/Story/Section2").SetPreserveAspect(true);
    picture.GetComponent<engine::Image>()->SetRaycastTarget(false);
    // Positions and offsets of header and text are set by the page for the language.
    engine::Text& header = PageText(content, "ForParentHeader", "txtForParentsHeader", 40,
                                    Placement::Top(30, {900, 60}), TextAnchor::MiddleCenter, kSea);
    header.SetFontStyle(engine::FontStyle::Bold);
    page.ForParentHeader = header.rectTransform();
    engine::Text& body =
        PageText(content, "ForParentText", "txtForParentsText", 28, Placement::Stretch(50, 180, 50, 140),
                 rtl ? TextAnchor::UpperRight : TextAnchor::UpperLeft);
    body.SetLineSpacing(1.15f);
    page.ForParentText = body.rectTransform();

    engine::GameObject& box = engine::AddUIObject(content, "BottomTextContainer", Placement::Centre({900, 40}, {0, 0}));
    page.BottomTextContainer = box.rectTransform();
    // A plain Label without CustomTextScript: no text id fills it, and the page gets the reference
    // instead.
    engine::Text& founder = Label(box, "ForParentsFoundersText", "", 30, Placement::Centre({900, 40}, {0, -187}),
                                  rtl ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft, kInk);
    founder.SetFontStyle(engine::FontStyle::Italic);
    founder.SetRaycastTarget(false);
    page.ForParentsFoundersText = &founder;
    // Can only be joined up now that both neighbours exist. When the note grows down into the
    // picture, the picture is moved or shrunk and then ends at least kGap above the founder line,
    // at -157 or higher as built.
    auto& clear = picture.AddComponent<KeepClearOfText>();
    clear.above = &body;
    clear.below = founder.rectTransform();
    // In the bottom corner on the far side from where reading starts: centred 150 in from the edge
    // and 250 wide, it covers 25 to 275.
    OurStoryEntry::Add(
        content, {{rtl ? 0.0f : 1.0f, 0}, {rtl ? 0.0f : 1.0f, 0}, {0.5f, 0}, {rtl ? 150.0f : -150.0f, 40}, {250, 72}});
}

engine::GameObject& BuildForParents(engine::Transform* parent) {
    engine::GameObject& root = Backdrop(parent, "ForParents");
    root.SetActive(false);  // the page's fields are set before it wakes
    auto& page = root.AddComponent<AboutusNew>();
    // Read once and built into the anchors and offsets by each helper, so the mirroring belongs to
    // this build of the page.
    const bool rtl = RightToLeft();

    engine::GameObject& bar = engine::AddUIObject(root, "TopPanel", Placement::Top(26, {600, 92}));
    Art(bar, art::kCard, art::kCardBorder).SetColor(kCloud);
    Highlight(bar, page, rtl);
    // The same offset as in Highlight; if one changes without the other, the tab no longer sits on
    // its face.
    const float first = rtl ? 142.0f : -142.0f;
    page.ButtonOurStory = &Tab(bar, "Btn_OurStory", "txtAboutTabOurStory", first, page).transform();
    page.ButtonForParents = &Tab(bar, "Btn_ForParents", "txtAboutTabForParents", -first, page).transform();

    // Close and share swap corners with the reading direction, with the same margins on both
    // sides.
    engine::Button& close = CloseButton(
        root, "btn_Close", rtl ? Placement::TopLeft({28, 24}, {96, 96}) : Placement::TopRight({28, 24}, {96, 96}));
    Bind(close, page, &AboutusNew::OnBtnCloseClick);
    engine::Button& share = IconButton(
        root, "btn_share", rtl ? Placement::TopRight({28, 24}, {96, 96}) : Placement::TopLeft({28, 24}, {96, 96}),
        "Art/Kit/IconShare");
    Bind(share, page, &AboutusNew::OnShareButtonClick);
    // The share button's attention animation joins here when it is built.
    page.shareButton = &share.gameObject();

    // The tab bar ends 118 below the top (26 + 92), so the inset of 128 leaves a gap of 10 above
    // the card.
    engine::GameObject& card = Panel(root, "FullContent", Placement::Stretch(60, 30, 60, 128));
    page.FullContent = &card.transform();
    OurStoryBody(card, page, rtl);
    ForParentsBody(card, page, rtl);
    // Must come last: waking runs Awake and OnEnable on the components, which read the ids,
    // references and drawn sizes set above.
    root.SetActive(true);
    return root;
}

// A namespace-scope object, so the builder is registered during static initialisation, before any
// screen is asked for by this path. The path is the lookup key and has to match the caller's
// exactly.
const engine::TemplateRegistrar registrar("Prefabs/UIScreens/ForParents", &BuildForParents);

}  // namespace
