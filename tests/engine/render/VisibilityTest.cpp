// Renderers learn when the cameras that draw them start and stop showing them; UI elements learn when
// their rectangle scrolls into and out of their scroll view's viewport.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTestUtil.h"
#include "engine/render/VisibilityListener.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITestScene.h"
#include "engine/ui/ViewportVisibility.h"
#include "support/TestRuntime.h"

using engine::GameObject;

namespace {

// Writes each notice to a log owned by the test. The pointer has to be set before the first frame,
// since the handlers use it without a check.
struct VisibilityLog : engine::Component, engine::VisibilityListener {
    std::vector<std::string>* log = nullptr;
    void OnBecameVisible(engine::Renderer&) override { log->push_back("visible"); }
    void OnBecameInvisible(engine::Renderer&) override { log->push_back("invisible"); }
};

TEST(RendererVisibility, CallbacksFollowTheCamerasThatDrawIt) {
    testsupport::TestRuntime runtime;
    auto& cameraObject = GameObject::Create("Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // Half the view's height is 5 and the target is square, so the view spans -5 to 5 on both
    // axes.
    camera.SetOrthographicSize(5);
    camera.SetTargetTexture(engine::RenderTexture::Create(40, 40));
    // Bit 0 lets in layer 0 alone, so a change of layer can hide the square without moving it.
    camera.SetCullingMask(1 << 0);

    auto& object = GameObject::Create("Square");
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(render_test::Quad(-1, -1, 1, 1));
    renderer.SetMaterial(engine::Material::Create("GUI/Text Shader"));
    std::vector<std::string> log;
    object.AddComponent<VisibilityLog>().log = &log;
    int raised = 0;
    // The renderer gives the same notice a second way, as an event, and the count shows that it
    // fires alongside the listener component.
    renderer.onBecameVisible.Subscribe([&](engine::Renderer&) { ++raised; });

    runtime->Frame();
    EXPECT_TRUE(renderer.isVisible());
    runtime->Frame();  // no change, no call
    EXPECT_EQ(log, (std::vector<std::string>{"visible"}));
    EXPECT_EQ(raised, 1);

    object.transform().SetPosition({5.5f, 0, 0});  // its edge still inside the view (x up to 5)
    runtime->Frame();
    EXPECT_TRUE(renderer.isVisible());
    // The square now spans x 6 to 8, wholly past the view's edge at 5.
    object.transform().SetPosition({7, 0, 0});
    runtime->Frame();
    EXPECT_FALSE(renderer.isVisible());
    // Back in the middle but on layer 3, the square stays hidden. It was already invisible, so no
    // second notice is logged.
    object.transform().SetPosition({0, 0, 0});
    object.SetLayer(3);  // outside the camera's culling mask
    runtime->Frame();
    EXPECT_FALSE(renderer.isVisible());
    object.SetLayer(0);
    runtime->Frame();
    // No frame follows: disabling a visible renderer reports it invisible at once.
    renderer.SetEnabled(false);
    // The pairs come from the first frame, the move to x = 7, the return to layer 0 and the
    // disabling. The steps that left visibility unchanged added nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"visible", "invisible", "visible", "invisible"}));
}

TEST(ViewportVisibility, CardsReportScrollingIntoAndOutOfTheViewport) {
    std::vector<std::string> log;  // outlives the scene: the cards report leaving the viewport as they go
    uitest::UIScene scene;
    scene.scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ConstantPixelSize);
    GameObject& view = scene.Box("List", {0, 0}, {300, 300});
    view.AddComponent<engine::Image>();
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    GameObject& content = scene.Box("Content", {0, 0}, {300, 900}, &view.transform());
    engine::RectTransform& cr = *content.rectTransform();
    // Anchored along the view's top edge with the pivot on its own top, the content hangs down
    // from there. A width delta of 0 then means the view's full width.
    cr.SetAnchors({0, 1}, {1, 1});
    cr.SetPivot({0.5f, 1});
    cr.SetSizeDelta({0, 900});
    scroll.SetContent(&cr);
    // Three cards of 300 × 300 stacked from the top of the content.
    std::vector<engine::ViewportVisibility*> cards;
    for (int i = 0; i < 3; ++i) {
        // The centres are 300 apart but a card is 290 high, so the cards cover 5 to 295, 305 to
        // 595 and 605 to 895 below the content's top. The gaps keep a neighbour from touching the
        // viewport's edge at rest.
        GameObject& card = scene.Box("Card" + std::to_string(i), {0, -150.0f - 300.0f * i}, {280, 290}, &cr);
        card.rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
        auto& watch = card.AddComponent<engine::ViewportVisibility>();
        // The index is captured by value because the loop variable is gone when the event fires;
        // the log is shared by reference.
        watch.onEnteredViewport.AddListener([&log, i] { log.push_back("in " + std::to_string(i)); });
        watch.onLeftViewport.AddListener([&log, i] { log.push_back("out " + std::to_string(i)); });
        cards.push_back(&watch);
    }
    scene.runtime().Frame();
    // Cards that start outside the viewport report nothing: there is no "out" without an earlier
    // "in".
    EXPECT_EQ(log, (std::vector<std::string>{"in 0"}));
    // The static check answers from the rectangle directly and agrees with the events so far.
    EXPECT_TRUE(engine::ViewportVisibility::RectMeetsViewport(*cards[0]->rectTransform()));
    EXPECT_FALSE(engine::ViewportVisibility::RectMeetsViewport(*cards[1]->rectTransform()));

    log.clear();
    // Position 1 is the top and 0 the bottom. The content can move 900 - 300 = 600, so 0.75 is 150
    // down and the viewport shows 150 to 450.
    scroll.SetVerticalNormalizedPosition(0.75f);  // 150 down: cards 0 and 1 half in
    scene.runtime().Frame();
    // Card 0 is still partly in view, so it adds no line; touching the viewport is enough to count
    // as in.
    EXPECT_EQ(log, (std::vector<std::string>{"in 1"}));
    log.clear();
    scroll.SetVerticalNormalizedPosition(0);  // the bottom: only card 2
    scene.runtime().Frame();
    // The viewport shows 600 to 900. Card 1 ends at 595 and leaves, and the notices come in the
    // cards' order.
    EXPECT_EQ(log, (std::vector<std::string>{"out 0", "out 1", "in 2"}));
    EXPECT_TRUE(cards[2]->isInViewport());
    EXPECT_FALSE(cards[0]->isInViewport());
}

}  // namespace
