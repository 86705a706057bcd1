// Pointer and drag events arrive in the order the game relies on, and scroll views move with drags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UITestScene.h"

using namespace engine;

namespace {

// Writes each event it receives to a log as "name:event", so a test can compare the whole order
// with one list. Implementing all nine handler interfaces makes its object a candidate for every
// one of these events.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
  public:
    // Belongs to the test, which must set it before the first event arrives, because Note writes
    // through it unchecked.
    std::vector<std::string>* log = nullptr;
    void Note(const char* what) { log->push_back(name() + ":" + what); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Note("init"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

// Up comes before end-drag; an object that handles both still gets the click when released over it.
TEST(DragEvents, PressDragReleaseOrder) {
    uitest::UIScene scene;
    std::vector<std::string> log;
    GameObject& go = scene.Box("Zumpo", {0, 0}, {200, 200});
    go.AddComponent<Image>();
    go.AddComponent<Recorder>().log = &log;
    scene.runtime().Frame();
    // Moving there before pressing makes the enter event come first, apart from the press.
    scene.MouseTo(640, 400);
    scene.MouseDown(640, 400);
    scene.MouseTo(660, 400);  // past the 10-pixel threshold
    scene.MouseTo(670, 400);
    scene.MouseUp(670, 400);
    // Init comes with the press, before any movement. The move that crosses the threshold gives
    // begin and a first drag together, and the next move gives the second drag.
    const std::vector<std::string> expected = {"Zumpo:enter", "Zumpo:down", "Zumpo:init",  "Zumpo:begin", "Zumpo:drag",
                                               "Zumpo:drag",  "Zumpo:up",   "Zumpo:click", "Zumpo:end"};
    EXPECT_EQ(log, expected);
}

TEST(DragEvents, ClickWithoutMovementAndExitWhenLeaving) {
    uitest::UIScene scene;
    std::vector<std::string> log;
    GameObject& go = scene.Box("Card", {0, 0}, {200, 200});
    go.AddComponent<Image>();
    go.AddComponent<Recorder>().log = &log;
    scene.runtime().Frame();
    scene.MouseTo(640, 400);
    scene.Click(640, 400);
    scene.MouseTo(50, 50);
    // Init appears although nothing is dragged, while begin, drag and end are absent because the
    // pointer stayed put between press and release.
    const std::vector<std::string> expected = {"Card:enter", "Card:down",  "Card:init",
                                               "Card:up",    "Card:click", "Card:exit"};
    EXPECT_EQ(log, expected);
}

TEST(DragEvents, DragsGoToTheNearestAncestorThatHandlesThem) {
    uitest::UIScene scene;
    std::vector<std::string> log;
    GameObject& parent = scene.Box("Page", {0, 0}, {400, 400});
    parent.AddComponent<Image>();
    parent.AddComponent<Recorder>().log = &log;
    // The child lies on top at the pressed point but has no handlers, so the drag has to climb to
    // its parent.
    GameObject& child = scene.Box("Sticker", {0, 0}, {100, 100}, &parent.transform());
    child.AddComponent<Image>();
    scene.runtime().Frame();
    scene.MouseDown(640, 400);
    // A move of 60 pixels, well past the threshold that starts a drag.
    scene.MouseTo(700, 400);
    scene.MouseUp(700, 400);
    EXPECT_NE(std::find(log.begin(), log.end(), "Page:begin"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "Page:end"), log.end());
}

// Plain pointers into objects of the scene, so they must not be used once the scene is gone.
struct ScrollView {
    ScrollRect* scroll;
    RectTransform* content;
};

// Builds a vertical list with a 300-unit view over 900 units of content, which leaves 600 units to
// scroll.
ScrollView MakeList(uitest::UIScene& scene) {
    GameObject& view = scene.Box("List", {0, 0}, {300, 300});
    view.AddComponent<Image>();
    view.AddComponent<RectMask2D>();
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    scroll.SetHorizontal(false);
    GameObject& content = scene.Box("Content", {0, 0}, {300, 900}, &view.transform());
    RectTransform& cr = *content.rectTransform();
    // Anchors on the view's top edge and a pivot at the content's top make an offset of 0 mean
    // scrolled to the top; y grows as the content moves up.
    cr.SetAnchors({0, 1}, {1, 1});
    cr.SetPivot({0.5f, 1});
    // The anchors already span the view's width, so 0 here means equally wide. Vertically they
    // coincide, so 900 is the height itself.
    cr.SetSizeDelta({0, 900});
    cr.SetAnchoredPosition({0, 0});
    scroll.SetContent(&cr);
    return {&scroll, &cr};
}

TEST(ScrollView, NormalisedPositionMapsToTheContentOffset) {
    uitest::UIScene scene;
    ScrollView list = MakeList(scene);
    scene.runtime().Frame();
    EXPECT_NEAR(list.scroll->verticalNormalizedPosition(), 1, 1e-4f);  // top
    list.scroll->SetVerticalNormalizedPosition(0);
    // The position counts from 1 at the top to 0 at the bottom, so the offset is (1 - position) *
    // 600: 600 here and 300 at one half.
    EXPECT_NEAR(list.content->anchoredPosition().y, 600, 0.01f);
    list.scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(list.content->anchoredPosition().y, 300, 0.01f);
    EXPECT_NEAR(list.scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST(ScrollView, DragMovesTheContentAndInertiaCarriesOn) {
    uitest::UIScene scene;
    ScrollView list = MakeList(scene);
    // One unit is one pixel in this mode, so pointer distances can be compared with content
    // offsets directly.
    scene.scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scene.runtime().Frame();
    scene.MouseDown(640, 450);
    for (int y = 440; y >= 300; y -= 20)
        scene.MouseTo(640, static_cast<float>(y));  // up the window
    const float atRelease = list.content->anchoredPosition().y;
    EXPECT_NEAR(atRelease, 140, 1);  // moved with the pointer, after the 10 pixels that started the drag
    scene.MouseUp(640, 300);
    scene.runtime().RunFrames(10);
    EXPECT_GT(list.content->anchoredPosition().y, atRelease + 1);  // still gliding
    // Taken while the list still glides. The 300 frames after it are there to show that the speed
    // dies down.
    const Vector2 v = list.scroll->velocity();
    scene.runtime().RunFrames(300);
    EXPECT_LT(std::fabs(list.scroll->velocity().y), std::fabs(v.y));
}

TEST(ScrollView, ElasticContentSpringsBackFromBeyondTheEdge) {
    uitest::UIScene scene;
    ScrollView list = MakeList(scene);
    scene.scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scene.runtime().Frame();
    // The list rests at its top, so pulling down the window drags it past the edge at once and y
    // goes negative.
    scene.MouseDown(640, 300);
    for (int y = 320; y <= 500; y += 20)
        scene.MouseTo(640, static_cast<float>(y));  // pull the top down
    const float stretched = list.content->anchoredPosition().y;
    EXPECT_LT(stretched, -20);
    EXPECT_GT(stretched, -200);  // rubber band: less than the pointer moved
    scene.MouseUp(640, 500);
    // Two seconds for the spring to bring the content back to the edge.
    scene.runtime().RunFrames(120);
    EXPECT_NEAR(list.content->anchoredPosition().y, 0, 0.5f);
}

}  // namespace
