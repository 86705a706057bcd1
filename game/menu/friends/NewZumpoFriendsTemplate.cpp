// The screen template "Prefabs/UIScreens/NewZumpoFriendsmainscreen": the meadow under the characters' banner with
// the back arrow, a paper panel with the carousel of our other apps (six app cards, three dots) and one with the
// shop carousel (two pages, two dots) and its button "BottomButton" to the shop page.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/content/locales/LocaleText_uGUI.h"
#include "game/core/ui/ScreenKit.h"
#include "game/core/ui/ScreenPress.h"
#include "game/grownups/ShopController.h"
#include "game/menu/friends/ScrollHandlerZumpoFriends.h"

using game::ScreenPress;

namespace {

using engine::Placement;
using namespace game::screenkit;

// Sizes are in the view's own units, before scaling: at 0.78 the 660 by 270 view covers about 515
// by 211 of its 570 by 420 panel.
constexpr engine::Vector2 kAppsView{660, 270};
constexpr float kAppsScale = 0.78f;
constexpr engine::Vector2 kAppCard{200, 250};
// A 200-wide card every 220 leaves a gap of 20. With the first card at 20, the third ends at 20 +
// 440 + 200 = 660, exactly the view's width.
constexpr float kAppStep = 220;
// The handler's kShopPageX slides to -557 for the second page, which is this width; change both
// together.
constexpr engine::Vector2 kShopView{557, 310};
constexpr float kShopScale = 0.72f;

struct Named {
    const char* art;
    const char* id;
    const char* english;
};
// The order here is the order of the cards. The count 6 is also written out in AppsPanel's content
// width and loop, so a new app needs those changed too, along with the handler's kAppsPageX stops.
constexpr Named kApps[6] = {
    {"Art/Friends/AppPiano", "txt_friends_app_piano", "Piano Pals"},
    {"Art/Friends/AppPuzzle", "txt_friends_app_puzzle", "Puzzle Zoo"},
    {"Art/Friends/AppTrain", "txt_friends_app_train", "Letter Train"},
    {"Art/Friends/AppCars", "txt_friends_app_cars", "Counting Cars"},
    {"Art/Friends/AppStories", "txt_friends_app_stories", "Bedtime Tales"},
    {"Art/Friends/AppShapes", "txt_friends_app_shapes", "Shape Garden"},
};
constexpr Named kShopPages[2] = {
    {"Art/Friends/ShopToys", "txt_friends_shop_toys", "Wooden toys for little hands"},
    {"Art/Friends/ShopBooks", "txt_friends_shop_books", "Colouring books to take along"},
};

// The caption shrinks to fit: best fit picks a size from 14 up to `size`, so a long translation
// wraps and gets smaller to stay in its box. The int cast drops any fraction of `size`.
engine::Text& Caption(engine::GameObject& parent, const Named& named, float size, const Placement& placement) {
    engine::Text& text = LocalisedLabel(parent, "txtName", named.id, named.english, size, placement);
    text.SetFontStyle(engine::FontStyle::Bold);
    text.SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMinSize(14);
    text.SetResizeTextMaxSize(static_cast<int>(size));
    // Relies on LocalisedLabel having put a LocaleText_uGUI on the label's object.
    text.GetComponent<LocaleText_uGUI>()->iswrappingfixrequired = true;
    return text;
}

engine::Text& Heading(engine::GameObject& panel, const std::string& id, const std::string& english) {
    engine::Text& heading = LocalisedLabel(panel, "txtHeading", id, english, 30, Placement::Top(22, {480, 48}));
    heading.SetFontStyle(engine::FontStyle::Bold);
    heading.SetResizeTextForBestFit(true);
    heading.SetResizeTextMinSize(18);
    heading.SetResizeTextMaxSize(30);
    return heading;
}

// A swipeable view `name` of `size`, scaled, holding its content; left-anchored so the content's x is its page.
engine::GameObject& Carousel(engine::GameObject& panel, const std::string& name, engine::Vector2 size, float scale,
                             engine::Vector2 at, float contentWidth, engine::ScrollRect*& view) {
    engine::GameObject& frame = engine::AddUIObject(panel, name, Placement::Centre(size, at));
    frame.transform().SetLocalScale({scale, scale, 1});
    Fill(frame, {1, 1, 1, 0}, true);
    frame.AddComponent<engine::RectMask2D>();
    auto& scroll = frame.AddComponent<engine::ScrollRect>();
    scroll.SetVertical(false);
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    // Anchors and pivot share the left edge, halfway up, so x = 0 shows the start of the content
    // and a negative x brings later pages into view, as the handler's page tables expect.
    engine::GameObject& content =
        engine::AddUIObject(frame, "Content", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {contentWidth, size.y}});
    scroll.SetContent(content.rectTransform());
    scroll.SetViewport(frame.rectTransform());
    // The second result: callers need the scroll view for the handler and its listener, and the
    // content to put cards in.
    view = &scroll;
    return content;
}

engine::Image& Dot(engine::GameObject& panel, const std::string& name, float x, float bottom) {
    engine::GameObject& dot = engine::AddUIObject(panel, name, Placement::Bottom(bottom, {24, 24}));
    // Placement::Bottom is given no x, so the dot is moved sideways here and keeps its height.
    dot.rectTransform()->SetAnchoredPosition({x, bottom});
    return Art(dot, art::kPageDot);
}

void AppsPanel(engine::GameObject& root, ScrollHandlerZumpoFriends& friends) {
    engine::GameObject& panel = Panel(root, "MoreApps", Placement::Centre({570, 420}, {-250, -40}));
    Heading(panel, "txt_friends_apps", "More games from our friends");
    engine::ScrollRect* view = nullptr;
    // Width 20 + 220 * 6 = 1340: the sixth card runs from 1120 to 1320, leaving 20 free at the
    // right as at the left. The content can travel 1340 - 660 = 680, so the handler's last stop,
    // -660, is within reach.
    engine::GameObject& content = Carousel(panel, "AppsView", kAppsView, kAppsScale, {0, 0}, 20 + kAppStep * 6, view);
    for (int i = 0; i < 6; ++i) {
        engine::GameObject& card =
            engine::AddUIObject(content, std::string("App") + std::to_string(i + 1),
                                {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20 + kAppStep * i, 0}, kAppCard});
        Art(card, art::kTile, art::kTileBorder);
        engine::GameObject& icon = engine::AddUIObject(card, "Icon", Placement::Top(14, {160, 160}));
        Art(icon, kApps[i].art).SetPreserveAspect(true);
        Caption(card, kApps[i], 24, Placement::Bottom(10, {184, 62}));
    }
    friends.AppContent = &content;
    friends.scroll = view;
    // The listener keeps a Ref and tests it on each report, so a report that arrives after the
    // handler is gone does nothing.
    engine::Ref<ScrollHandlerZumpoFriends> self = &friends;
    view->onValueChanged.AddListener([self](engine::Vector2 position) {
        if (ScrollHandlerZumpoFriends* f = self.get())
            f->OnValueChanged_Scroll(position);
    });
    friends.page_1 = &Dot(panel, "page_1", -36, 26);
    friends.page_2 = &Dot(panel, "page_2", 0, 26);
    friends.page_3 = &Dot(panel, "page_3", 36, 26);
}

void ShopPanel(engine::GameObject& root, ScrollHandlerZumpoFriends& friends) {
    engine::GameObject& panel = Panel(root, "Shop", Placement::Centre({450, 420}, {290, -40}));
    Heading(panel, "txt_friends_shop", "Our toy shop");
    engine::ScrollRect* view = nullptr;
    engine::GameObject& content = Carousel(panel, "ShopView", kShopView, kShopScale, {0, 16}, kShopView.x * 2, view);
    for (int i = 0; i < 2; ++i) {
        // Page i starts at 557 * i + 10 and is 537 wide, a margin of 10 on both sides of its
        // view-wide slot: 10 to 547, then 567 to 1104. CheckShopAvailable looks for the name
        // "Page2"; renaming it would leave that page showing where the shop is not offered.
        engine::GameObject& page = engine::AddUIObject(
            content, std::string("Page") + std::to_string(i + 1),
            {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {kShopView.x * i + 10, 0}, {kShopView.x - 20, kShopView.y - 10}});
        Art(page, art::kCard, art::kCardBorder);
        engine::GameObject& picture = engine::AddUIObject(page, "Picture", Placement::Stretch(18, 84, 18, 16));
        Art(picture, kShopPages[i].art).SetPreserveAspect(true);
        Caption(page, kShopPages[i], 30, Placement::Bottom(12, {kShopView.x - 60, 66}));
    }
    friends.ShopContent = &content;
    friends.scrollShop = view;
    engine::Ref<ScrollHandlerZumpoFriends> self = &friends;
    // Goes to OnShopScrollReport, not straight to the swipe handler: a swipe report can start a
    // slide, and the slide's own movement must not count as another swipe.
    view->onValueChanged.AddListener([self](engine::Vector2 position) {
        if (ScrollHandlerZumpoFriends* f = self.get())
            f->OnShopScrollReport(position);
    });
    friends.pageshop_1 = &Dot(panel, "pageshop_1", -18, 90);
    friends.pageshop_2 = &Dot(panel, "pageshop_2", 18, 90);

    engine::Button& visit = TextButton(panel, "BottomButton", Placement::Bottom(18, {300, 74}), "Visit the shop",
                                       "txt_friends_visit", Look::Go);
    visit.onClick.AddListener([] {
        if (ScreenPress::Take(nullptr, 0.5f))
            ScreenPress::Open("ShopPopUp");
    });
    // Handed over so that CheckShopAvailable can hide the button together with the shop's dots.
    friends.BottomButton = &visit.gameObject();
}

engine::GameObject& BuildNewZumpoFriends(engine::Transform* parent) {
    engine::GameObject& root = Backdrop(parent, "NewZumpoFriendsmainscreen");
    // Added before the panels, which write their contents, views, dots and button into it.
    auto& friends = root.AddComponent<ScrollHandlerZumpoFriends>();

    engine::GameObject& banner = engine::AddUIObject(root, "Banner", Placement::Top(14, {620, 104}));
    Art(banner, "Art/Friends/Banner");
    engine::Text& title = LocalisedLabel(banner, "txtTitle", "txt_friends_title", "Zumpo and friends", 38,
                                         Placement::Stretch(70, 20, 70, 16));
    title.SetFontStyle(engine::FontStyle::Bold);
    title.SetResizeTextForBestFit(true);
    title.SetResizeTextMinSize(20);
    title.SetResizeTextMaxSize(38);

    engine::Button& back =
        IconButton(root, "btnBack", Placement::TopLeft({24, 20}, {92, 92}), "Art/Kit/IconBack", art::kRoundBlue);
    back.onClick.AddListener([] {
        if (ScreenPress::Take(nullptr, 0.4f))
            ScreenPress::Back();
    });

    AppsPanel(root, friends);
    ShopPanel(root, friends);
    return root;
}

const engine::TemplateRegistrar registrar("Prefabs/UIScreens/NewZumpoFriendsmainscreen", &BuildNewZumpoFriends);

}  // namespace
