/*
 * Checks how a carousel nested in a vertical page settles, when a drag begins, whether that drag
 * is its own or belongs to the page. MakeNested builds the two views and Drag makes the pointer
 * event; the tests then call the handler's drag methods directly. The outcome is read from
 * routeToParent and from the dragging state and content position of both views. The last test
 * takes the walk up the hierarchy on its own, with DragRecorder components noting who was called
 * and when.
 */
#include "game/core/scroll/ScrollHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EventData.h"
#include "engine/ui/UIPlacement.h"
#include "tests/game/core/keyboard/KeyboardTestScene.h"

namespace {

using engine::Placement;
using keyboardtest::KeyboardScene;

// Notes the begin-drag events it gets, under its own label.
class DragRecorder : public engine::Component, public engine::IBeginDragHandler {
  public:
    // The log is held by reference, so several recorders append to one list and the order of its
    // entries is the order of the calls.
    DragRecorder(std::vector<std::string>& log, std::string label) : log_(log), label_(std::move(label)) {}
    void OnBeginDrag(engine::PointerEventData&) override { log_.push_back(label_); }

  private:
    std::vector<std::string>& log_;
    std::string label_;
};

// A vertical page with a carousel inside it.
struct Nested {
    engine::ScrollRect* page = nullptr;
    ScrollHandler* carousel = nullptr;
};

// Both views have room to scroll on their own axis: the page's content is 1200 tall in a 400 view,
// the cards are 1800 wide in a 600 one. The flags set the carousel's axes; the page stays
// vertical.
Nested MakeNested(KeyboardScene& scene, bool carouselHorizontal, bool carouselVertical) {
    Nested n;
    engine::GameObject& page = engine::AddUIObject(*scene.canvas, "Page", Placement::Centre({600, 400}));
    n.page = &page.AddComponent<engine::ScrollRect>();
    n.page->SetHorizontal(false);
    engine::GameObject& pageContent = engine::AddUIObject(page, "Content", Placement::Centre({600, 1200}));
    n.page->SetContent(pageContent.rectTransform());
    engine::GameObject& carousel = engine::AddUIObject(pageContent, "Carousel", Placement::Centre({600, 200}));
    n.carousel = &carousel.AddComponent<ScrollHandler>();
    n.carousel->SetHorizontal(carouselHorizontal);
    n.carousel->SetVertical(carouselVertical);
    engine::GameObject& cards = engine::AddUIObject(carousel, "Cards", Placement::Centre({1800, 200}));
    n.carousel->SetContent(cards.rectTransform());
    return n;
}

engine::PointerEventData Drag(engine::Vector2 delta) {
    engine::PointerEventData data(engine::EventSystem::current());
    data.position = {640, 400};
    data.delta = delta;
    return data;
}

TEST(ScrollHandler, DragsAlongTheAxisItCannotScrollGoToThePage) {
    struct Case {
        bool horizontal, vertical;
        engine::Vector2 delta;
        bool toPage;
    };
    // The larger of |x| and |y| names the drag's axis, and the page gets the drag if the carousel
    // has that axis off: {3, 30} is mainly vertical, so a sideways carousel passes it on. Equal
    // sizes, as in {-20, 20}, name no axis and stay, even in a view with both axes off.
    const Case cases[] = {
        {true, false, {3, 30}, true},  // a sideways carousel lets the child scroll the page
        {true, false, {30, 3}, false},   {true, false, {20, 20}, false},  // exactly diagonal: stays with the carousel
        {true, false, {-20, 20}, false}, {false, false, {30, 3}, true},   // a fixed view hands every other drag on
        {false, false, {3, -30}, true},  {false, false, {15, -15}, false}, {false, true, {30, 3}, true},
    };
    for (const Case& c : cases) {
        KeyboardScene scene;
        Nested n = MakeNested(scene, c.horizontal, c.vertical);
        auto data = Drag(c.delta);
        n.carousel->OnInitializePotentialDrag(data);
        n.carousel->OnBeginDrag(data);
        EXPECT_EQ(n.carousel->routeToParent, c.toPage) << c.delta.x << "," << c.delta.y;
        // The page counts as dragging even when it is handed a sideways drag, an axis it has
        // switched off itself.
        EXPECT_EQ(n.page->dragging(), c.toPage);
        EXPECT_EQ(n.carousel->dragging(), !c.toPage);
        n.carousel->OnEndDrag(data);
        // Ending the drag must clear the route as well, or the next drag would start with the old
        // decision.
        EXPECT_FALSE(n.carousel->routeToParent);
        EXPECT_FALSE(n.page->dragging());
        EXPECT_FALSE(n.carousel->dragging());
    }
}

TEST(ScrollHandler, ARoutedDragMovesThePageNotTheCarousel) {
    KeyboardScene scene;
    Nested n = MakeNested(scene, true, false);
    auto data = Drag({0, 30});
    n.carousel->OnBeginDrag(data);
    // The pointer goes up by 60, from 400 to 460, so the page's content must rise with it.
    data.position = {640, 460};
    n.carousel->OnDrag(data);
    EXPECT_GT(n.page->content()->anchoredPosition().y, 0);
    EXPECT_EQ(n.carousel->content()->anchoredPosition(), (engine::Vector2{0, 0}));
}

TEST(ScrollHandler, ParentsAreVisitedNearestFirstInComponentOrder) {
    KeyboardScene scene;
    std::vector<std::string> log;
    engine::GameObject& outer = engine::AddUIObject(*scene.canvas, "Outer", Placement::Stretch());
    outer.AddComponent<DragRecorder>(log, "outer");
    engine::GameObject& inner = engine::AddUIObject(outer, "Inner", Placement::Stretch());
    inner.AddComponent<DragRecorder>(log, "inner-1");
    inner.AddComponent<DragRecorder>(log, "inner-2");
    engine::GameObject& view = engine::AddUIObject(inner, "View", Placement::Stretch());
    auto& handler = view.AddComponent<ScrollHandler>();
    // Sits on the starting object itself; "self" missing from the log shows that the walk begins
    // at the parent.
    view.AddComponent<DragRecorder>(log, "self");
    auto data = Drag({0, 0});
    handler.DoForParents<engine::IBeginDragHandler>([&](engine::IBeginDragHandler& h) { h.OnBeginDrag(data); });
    EXPECT_EQ(log, (std::vector<std::string>{"inner-1", "inner-2", "outer"}));
}

}  // namespace
