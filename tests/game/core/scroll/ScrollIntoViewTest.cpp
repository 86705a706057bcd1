// Scrolling a focused list item into view: the centring and scroll-to-rect helpers, and the row rules of the two
// select handlers.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/scroll/SelectScrollObject.h"
#include "game/core/scroll/SelectScrollObjectHorizontal.h"
#include "game/core/scroll/UIExtensions.h"
#include "tests/game/core/keyboard/KeyboardTestScene.h"

namespace {

using engine::Placement;
using engine::Vector2;
using keyboardtest::KeyboardScene;

constexpr float kRow = 60;

// A 300 × 240 vertical list of `rows` items of 60 under the canvas centre; its content hangs from the view's top.
struct List {
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    std::vector<engine::GameObject*> items;
};

// With `horizontal` the scroll axes change but the layout does not: the items are still stacked
// downwards. Clamped movement without inertia keeps the content where a helper puts it, so the
// tests can compare exact positions.
List MakeList(engine::GameObject& parent, int rows, bool horizontal = false) {
    List list;
    engine::GameObject& view = engine::AddUIObject(parent, "List", Placement::Centre({300, 240}));
    list.scroll = &view.AddComponent<engine::ScrollRect>();
    list.scroll->SetHorizontal(horizontal);
    list.scroll->SetVertical(!horizontal);
    list.scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    list.scroll->SetInertia(false);
    engine::GameObject& content = engine::AddUIObject(view, "Content", Placement::Top(0, {0, kRow * rows}));
    // Anchored to both top corners, the content takes the view's width, and the 0 in its size
    // means no extra width beyond that.
    content.rectTransform()->SetAnchors({0, 1}, {1, 1});
    list.content = content.rectTransform();
    list.scroll->SetContent(list.content);
    for (int i = 0; i < rows; ++i) {
        engine::GameObject& item =
            engine::AddUIObject(content, "Item" + std::to_string(i + 1), Placement::Top(kRow * i, {300, kRow}));
        list.items.push_back(&item);
    }
    return list;
}

// Rows count from 1 while the items vector counts from 0, so row 5 puts the component on items[4].
// Focus the same index, or no handler hears the selection.
SelectScrollObject& Scrolling(const List& list, int row, int rows) {
    auto& s = list.items[row - 1]->AddComponent<SelectScrollObject>();
    s.itemScrollbar = list.scroll;
    s.ScrollContent = list.content;
    s.Row_ID = static_cast<float>(row);
    s.TotalNoOFRow = static_cast<float>(rows);
    return s;
}

// The item's centre in the view's space.
float CentreInView(const List& list, engine::GameObject& item) {
    // The view is the origin here, so 0 means the item is exactly in the middle of it.
    return UIExtensions::TransformBoundsTo(item.rectTransform(), list.scroll->transform()).center.y;
}

// Clearing the selection first makes this a real change even if the item is already selected, so
// its select handler runs again. The click test relies on this when it focuses the same item
// twice.
void Focus(KeyboardScene& scene, engine::GameObject& item) {
    scene.events().SetSelectedGameObject(nullptr);
    scene.events().SetSelectedGameObject(&item);
}

// 20 rows are 1200 tall, which leaves 960 to scroll in a 240 view. The centre of item 10 lies 570
// down, so the content moves by 570 - 120 = 450. Item 20 would need 1170 - 120 = 1050 and is held
// at 960.
TEST(UIExtensions, CentringPutsAMiddleItemInTheMiddleAndClampsAtTheEnd) {
    KeyboardScene scene;
    List list = MakeList(*scene.canvas, 20);
    UIExtensions::ScrollToCeneter(*list.scroll, *list.items[9]->rectTransform());
    EXPECT_NEAR(CentreInView(list, *list.items[9]), 0, 0.5);

    UIExtensions::ScrollToCeneter(*list.scroll, *list.items[19]->rectTransform());
    // The normalised position runs from 1 at the top to 0 at the bottom.
    EXPECT_NEAR(list.scroll->verticalNormalizedPosition(), 0, 1e-5) << "not beyond the end";
    EXPECT_NEAR(list.content->anchoredPosition().y, 20 * kRow - 240, 0.5);
}

TEST(UIExtensions, NormalisedDistanceOfAContentThatFitsIsZero) {
    KeyboardScene scene;
    List fits = MakeList(*scene.canvas, 3);  // 180 tall in a 240 view
    EXPECT_EQ(UIExtensions::NormalizeScrollDistance(*fits.scroll, 1, 50), 0);
    // Item 3 is off centre, but with nothing to scroll the content must stay at its start.
    UIExtensions::ScrollToCeneter(*fits.scroll, *fits.items[2]->rectTransform());
    EXPECT_EQ(fits.content->anchoredPosition(), (Vector2{0, 0}));

    List tall = MakeList(*scene.canvas, 8);  // 480 tall: 240 to scroll
    // The distance is a share of the scrollable height, not of the content: 60 / (480 - 240) =
    // 0.25.
    EXPECT_FLOAT_EQ(UIExtensions::NormalizeScrollDistance(*tall.scroll, 1, 60), 0.25f);
    engine::LogCapture log;
    // The axis is a vector index from 0 to 2, so 3 is refused with a log message and a distance of
    // 0. The capture has to exist before this call to hold the message.
    EXPECT_EQ(UIExtensions::NormalizeScrollDistance(*tall.scroll, 3, 60), 0);
    EXPECT_TRUE(log.Contains("Invalid Vector3 index!"));
}

TEST(UIExtensions, BoundsOfNoSourceAreAnEmptyBoxAtTheOrigin) {
    KeyboardScene scene;
    engine::Bounds box = UIExtensions::TransformBoundsTo(nullptr, scene.canvas->transform());
    EXPECT_EQ(box.center, (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(box.size(), (engine::Vector3{0, 0, 0}));
}

// Item 7 begins 6 × 60 = 360 down, well inside the 960 that can be scrolled, so the end position
// is not clamped. The scroll takes time: it is part of the way after 0.25 s and exactly at the end
// by 0.55 s.
TEST(UIExtensions, ScrollToRectEndsWhereTheCalculationSays) {
    KeyboardScene scene;
    List list = MakeList(*scene.canvas, 20);
    engine::RectTransform& target = *list.items[6]->rectTransform();
    const float end = UIExtensions::ScrollToRectCalc(*list.scroll, target, *list.content);
    EXPECT_NEAR(end, 6 * kRow, 1e-3) << "the target's top meets the view's top";
    UIExtensions::ScrollToRect(*list.scroll, target, *list.content);
    scene.runtime->RunFor(0.25);
    EXPECT_GT(list.content->anchoredPosition().y, 0);
    EXPECT_LT(list.content->anchoredPosition().y, end);
    scene.runtime->RunFor(0.3);
    EXPECT_FLOAT_EQ(list.content->anchoredPosition().y, end);
}

// Row 5 of 20 lands on 0.75, which agrees with 1 - 5/20. It is focused first on purpose: that
// moves the content by a quarter of 960, so the reset by row 2 is a visible change and not just
// the starting position.
TEST(SelectScrollObject, RowRulesOfAVerticalList) {
    KeyboardScene scene;
    scene.Screen("SelectLanguagePopup");
    List list = MakeList(*scene.canvas, 20);
    Scrolling(list, 5, 20);
    Scrolling(list, 2, 20);
    Focus(scene, *list.items[4]);
    EXPECT_FLOAT_EQ(list.scroll->verticalNormalizedPosition(), 0.75f);
    Focus(scene, *list.items[1]);
    EXPECT_EQ(list.content->anchoredPosition(), (Vector2{0, 0})) << "rows 1 and 2 reset the content";
}

// The screen's name picks the rule; the same row 5 goes to a normalised position on the language
// popup. Here the item's top is 240 down the content, and a move of 140 leaves it 100 below the
// view's top.
TEST(SelectScrollObject, OnThePictureChooserTheItemComesToTheTopWithAMargin) {
    KeyboardScene scene;
    scene.Screen("SelectPicturePopup");
    List list = MakeList(*scene.canvas, 20);
    Scrolling(list, 5, 20);
    Focus(scene, *list.items[4]);
    // Content top at +120 in the view, the item's top (its pivot) 240 below it: 120 - (120 - 240) - 100.
    EXPECT_NEAR(list.content->anchoredPosition().y, 140, 1e-3);
}

TEST(SelectScrollObject, GalleryColumns) {
    struct Case {
        int column;
        Vector2 content;
    };
    // Columns 3 and 5 set x and keep the y of 30, while columns 1 and 2 reset both. Starting from
    // {-55, 30} tells the two apart, as neither value is one that the rules write to x.
    for (const Case& c : {Case{5, {-1000, 30}}, Case{3, {-300, 30}}, Case{1, {0, 0}}, Case{2, {0, 0}}}) {
        KeyboardScene scene;
        scene.Screen("ArtGalleryPopup");
        List list = MakeList(*scene.canvas, 8, /*horizontal=*/true);
        list.content->SetAnchoredPosition({-55, 30});
        Scrolling(list, c.column, 8).isHorizontalScroll = true;
        Focus(scene, *list.items[c.column - 1]);
        EXPECT_EQ(list.content->anchoredPosition(), c.content) << "column " << c.column;
    }
}

// Same column and flag as the first gallery case, but on another screen: the content must not move
// at all, where the gallery would have set x to -1000.
TEST(SelectScrollObject, GalleryRuleOnlyOnTheGallery) {
    KeyboardScene scene;
    scene.Screen("MainScreen");
    List list = MakeList(*scene.canvas, 8, /*horizontal=*/true);
    list.content->SetAnchoredPosition({-55, 30});
    Scrolling(list, 5, 8).isHorizontalScroll = true;
    Focus(scene, *list.items[4]);
    EXPECT_EQ(list.content->anchoredPosition(), (Vector2{-55, 30}));
}

TEST(SelectScrollObject, AClickDoesNotScrollAndInKeyboardModeGivesTheFocusUp) {
    KeyboardScene scene;
    List list = MakeList(*scene.canvas, 20);
    Scrolling(list, 10, 20).isUseExtensionMethod = true;
    // The press is fed and a frame run before the focus changes, so the handler sees a selection
    // made with the button down. The release needs its own frame too, or the next focus would
    // still count as a click.
    scene.input().FeedMouseButton(0, true);
    scene.Frames(1);
    Focus(scene, *list.items[9]);
    EXPECT_EQ(list.content->anchoredPosition(), (Vector2{0, 0}));
    scene.input().FeedMouseButton(0, false);
    scene.Frames(1);

    Focus(scene, *list.items[9]);
    EXPECT_NEAR(CentreInView(list, *list.items[9]), 0, 0.5) << "the keyboard's focus scrolls";
    // The highlight is set so that the click has both a selection and a highlight to drop.
    scene.controller().SetHighlightImageForSelectedUI(list.items[9], 0);
    scene.Click();
    EXPECT_EQ(scene.selected(), nullptr) << (scene.selected() ? scene.selected()->name() : "");
    EXPECT_EQ(scene.highlighted(), nullptr);
}

TEST(SelectScrollObjectHorizontal, ColumnRules) {
    KeyboardScene scene;
    List list = MakeList(*scene.canvas, 10, /*horizontal=*/true);
    // Returns the component so that the caller can set the flag that chooses its rule; the flags
    // must be in place before the item is focused.
    auto make = [&](int row) -> SelectScrollObjectHorizontal& {
        auto& s = list.items[row - 1]->AddComponent<SelectScrollObjectHorizontal>();
        s.itemScrollbar = list.scroll;
        s.ScrollContent = list.content;
        s.Row_ID = static_cast<float>(row);
        s.TotalNoOFRow = 10;
        return s;
    };
    make(1).isFromShopPopupPlayshelf = true;
    make(4).isFromShopPopupPlayshelf = true;
    make(2).isFromParentGames = true;
    // The shelf flag moves the content on y, by -52 for column 1 and +52 for column 4, and the
    // parent games flag sets x to 700. Positions are replaced, not added up: column 2 ends with y
    // at 0 although column 4 had left it at 52.
    Focus(scene, *list.items[0]);
    EXPECT_EQ(list.content->anchoredPosition(), (Vector2{0, -52}));
    Focus(scene, *list.items[3]);
    EXPECT_EQ(list.content->anchoredPosition(), (Vector2{0, 52}));
    Focus(scene, *list.items[1]);
    EXPECT_EQ(list.content->anchoredPosition(), (Vector2{700, 0}));
}

}  // namespace
