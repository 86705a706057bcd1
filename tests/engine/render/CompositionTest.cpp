// One frame order for cameras and canvases: screen-space-camera canvases sort with their camera's renderers
// by sorting layer and order, world canvases draw in the cameras that see them, overlays come last; UI
// subtrees render into textures as they appear on screen; bad targets are refused.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTestUtil.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIPlacement.h"
#include "engine/ui/UISystem.h"
#include "support/TestRuntime.h"

using engine::Camera;
using engine::Canvas;
using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Placement;
using engine::RenderMode;
using engine::RenderTexture;
using render_test::At;

namespace {

const Color32 kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255},
    kYellow{255, 255, 0, 255}, kMagenta{255, 0, 255, 255};

class CompositionTest : public testing::Test {
  protected:
    void SetUp() override {
        runtime->Service<engine::FrameCompositor>().SetScreenSize(200, 100);
        // Added in drawing order (names of their own, so other tests' layers do not matter).
        board = engine::SortingLayer::Add("Composition Board");
        paint = engine::SortingLayer::Add("Composition Paint");
        panels = engine::SortingLayer::Add("Composition Panels");
    }

    engine::RenderTexture& screen() { return *runtime->Service<engine::FrameCompositor>().framebuffer(); }

    // A camera at z -10 showing 200 × 100 units on a 200 × 100 target: one unit a pixel, x from -100.
    Camera& MakeCamera(float depth, engine::CameraClearFlags clear, std::shared_ptr<RenderTexture> target = nullptr) {
        auto& object = GameObject::Create("Camera");
        object.transform().SetPosition({0, 0, -10});
        auto& camera = object.AddComponent<Camera>();
        camera.SetOrthographicSize(50);
        camera.SetDepth(depth);
        camera.SetClearFlags(clear);
        camera.SetBackgroundColor({0, 0, 0, 1});
        camera.SetTargetTexture(std::move(target));
        return camera;
    }

    // A flat rectangle over target pixels [x0, x1) × [0, 100) on a sorting layer, seen by cameras of `mask`.
    engine::MeshRenderer& MakeStrip(float x0, float x1, Color color, int layer, int order = 0, int objectLayer = 0) {
        auto& object = GameObject::Create("Strip");
        object.SetLayer(objectLayer);
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        renderer.SetMesh(render_test::Quad(x0 - 100, -50, x1 - 100, 50, color));
        renderer.SetMaterial(engine::Material::Create("GUI/Text Shader"));
        renderer.SetSortingLayerID(layer);
        renderer.SetSortingOrder(order);
        return renderer;
    }

    Canvas& MakeCanvas(RenderMode mode, Camera* camera) {
        auto& object = GameObject::CreateUI("Canvas");
        auto& canvas = object.AddComponent<Canvas>();
        canvas.SetRenderMode(mode);
        canvas.SetWorldCamera(camera);
        return canvas;
    }

    engine::Image& MakeImage(Canvas& canvas, const Placement& placement, Color color) {
        auto& image = engine::AddUIObject(canvas.transform(), "Image", placement).AddComponent<engine::Image>();
        image.SetColor(color);
        return image;
    }

    testsupport::TestRuntime runtime;
    int board = 0, paint = 0, panels = 0;
};

TEST_F(CompositionTest, CameraCanvasSortsBetweenItsCamerasRenderersByLayerAndOverlaysComeLast) {
    Camera& back = MakeCamera(0, engine::CameraClearFlags::SolidColor);
    Camera& front = MakeCamera(1, engine::CameraClearFlags::Nothing);
    back.SetCullingMask(1 << 8);
    front.SetCullingMask(1 << 0);
    MakeStrip(0, 200, {1, 0, 0, 1}, panels, 9, 8);  // the back camera's, on the top layer: still under all
    MakeStrip(40, 100, {0, 0, 1, 1}, board);        // the board
    MakeStrip(100, 160, {0, 1, 0, 1}, panels);      // a tool panel
    Canvas& paintCanvas = MakeCanvas(RenderMode::ScreenSpaceCamera, &front);
    paintCanvas.SetSortingLayerName("Composition Paint");
    MakeImage(paintCanvas, Placement::Centre({60, 100}), {1, 1, 0, 1});  // pixels 70..130
    Canvas& overlay = MakeCanvas(RenderMode::ScreenSpaceOverlay, nullptr);
    MakeImage(overlay, {{1, 0}, {1, 0}, {1, 0}, {0, 0}, {50, 50}}, {1, 0, 1, 1});  // bottom right corner
    runtime->Frame();

    struct Probe {
        int x, y;
        Color32 expected;
    };
    for (Probe p : {Probe{20, 50, kRed}, Probe{60, 50, kBlue}, Probe{85, 50, kYellow}, Probe{115, 80, kGreen},
                    Probe{145, 80, kGreen}, Probe{155, 20, kMagenta}, Probe{180, 80, kRed}})
        EXPECT_EQ(At(screen(), p.x, p.y), p.expected) << "at " << p.x << ", " << p.y;

    // Within one layer the order decides: under the panel's order, over the board's layer.
    paintCanvas.SetSortingLayerName("Composition Panels");
    paintCanvas.SetSortingOrder(1);
    runtime->Frame();
    EXPECT_EQ(At(screen(), 115, 80), kYellow);
    paintCanvas.SetSortingOrder(-1);
    runtime->Frame();
    EXPECT_EQ(At(screen(), 115, 80), kGreen);
    EXPECT_EQ(At(screen(), 85, 50), kYellow);

    // Without its camera the canvas draws as an overlay, over everything.
    paintCanvas.SetWorldCamera(nullptr);
    runtime->Frame();
    EXPECT_EQ(At(screen(), 115, 80), kYellow);
}

TEST_F(CompositionTest, CameraWithATargetTextureDrawsTheCanvasesItSees) {
    auto target = RenderTexture::Create(200, 100);
    Camera& camera = MakeCamera(0, engine::CameraClearFlags::SolidColor, target);
    MakeStrip(0, 100, {0, 0, 1, 1}, board);
    // A world canvas 40 × 20 units centred at (50, 0) in front of the camera, over the strip's layer.
    Canvas& world = MakeCanvas(RenderMode::WorldSpace, &camera);
    world.SetSortingLayerName("Composition Paint");
    world.rectTransform()->SetSizeDelta({40, 20});
    world.rectTransform()->SetPosition({50, 0, 0});
    MakeImage(world, Placement::Stretch(), {0, 1, 0, 1});
    // A camera canvas covering the target's left quarter, under the strip.
    Canvas& under = MakeCanvas(RenderMode::ScreenSpaceCamera, &camera);
    under.SetSortingLayerName("Default");
    MakeImage(under, {{0, 0}, {0, 1}, {0, 0}, {0, 0}, {50, 0}}, {1, 1, 0, 1});
    runtime->Frame();

    EXPECT_EQ(At(*target, 20, 50), kBlue);  // the strip over the camera canvas below it
    EXPECT_EQ(At(*target, 150, 50), kGreen);
    EXPECT_EQ(At(*target, 150, 75), kBlack);  // above the world canvas
    EXPECT_EQ(At(*target, 125, 50), kBlack);
    EXPECT_EQ(At(screen(), 150, 50), kBlack);  // nothing reaches the screen
    under.SetSortingLayerName("Composition Panels");
    runtime->Frame();
    EXPECT_EQ(At(*target, 20, 50), kYellow);

    // The world canvas on its own, read back at its size in units.
    RenderTexture capture(40, 20);
    ASSERT_TRUE(engine::UISystem::Ensure().RenderToTexture(*world.rectTransform(), capture).ok());
    EXPECT_EQ(render_test::CountWhere(capture, [](Color32 c) { return c == Color32(0, 255, 0, 255); }), 40 * 20);
}

TEST_F(CompositionTest, WorldCanvasIsHitThroughItsEventCamera) {
    Camera& camera = MakeCamera(0, engine::CameraClearFlags::SolidColor);
    Canvas& world = MakeCanvas(RenderMode::WorldSpace, &camera);
    auto& raycaster = world.gameObject().AddComponent<engine::GraphicRaycaster>();
    world.rectTransform()->SetSizeDelta({40, 20});
    world.rectTransform()->SetPosition({50, 0, 0});  // screen pixels 130..170 × 40..60
    MakeImage(world, Placement::Stretch(), {0, 1, 0, 1});
    runtime->Frame();
    engine::PointerEventData pointer(nullptr);
    std::vector<engine::RaycastResult> hits;
    pointer.position = {150, 50};
    raycaster.Raycast(pointer, hits);
    EXPECT_EQ(hits.size(), 1u);
    hits.clear();
    pointer.position = {50, 0};  // the canvas's place in world units, read as a screen point: no hit
    raycaster.Raycast(pointer, hits);
    EXPECT_TRUE(hits.empty());
    world.SetWorldCamera(nullptr);
    pointer.position = {150, 50};
    raycaster.Raycast(pointer, hits);
    EXPECT_TRUE(hits.empty());
}

TEST_F(CompositionTest, UISubtreeRendersIntoATextureAsOnScreen) {
    Canvas& canvas = MakeCanvas(RenderMode::ScreenSpaceOverlay, nullptr);
    auto& panel = engine::AddUIObject(canvas.transform(), "Panel", Placement::Centre({120, 60}, {10, 0}));
    panel.AddComponent<engine::Image>().SetColor({0.2f, 0.3f, 0.8f, 1});
    // A striped sprite, a half-transparent group and a masked child that overhangs the panel.
    auto texture = std::make_shared<engine::Texture2D>(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            texture->SetPixel32(x, y, x < 4 ? Color32(250, 200, 10, 255) : Color32(10, 120, 90, 200));
    auto& icon = engine::AddUIObject(panel, "Icon", Placement::Centre({32, 32}, {-30, 0}));
    icon.AddComponent<engine::Image>().SetSprite(engine::Sprite::Create(texture, {0, 0, 8, 8}, {0.5f, 0.5f}));
    auto& group = engine::AddUIObject(panel, "Group", Placement::Centre({40, 40}, {25, 0}));
    group.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    group.AddComponent<engine::Image>().SetColor({1, 1, 1, 1});
    group.AddComponent<engine::Mask>();
    MakeImage(canvas, Placement::Centre({60, 10}), {1, 0, 0, 1}).transform().SetParent(&group.transform(), false);
    runtime->Frame();

    const engine::Rect area = engine::RectTransformUtility::ScreenRect(*panel.rectTransform());
    ASSERT_EQ(area, (engine::Rect{50, 20, 120, 60}));
    RenderTexture capture(120, 60);
    ASSERT_TRUE(engine::UISystem::Ensure().RenderToTexture(*panel.rectTransform(), capture).ok());
    int differing = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 120; ++x)
            differing += At(capture, x, y) != At(screen(), 50 + x, 20 + y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(At(capture, 0, 0), Color32(51, 77, 204, 255));  // the panel's own colour, not the frame's
}

TEST_F(CompositionTest, BadTargetsAreRefusedWithAnError) {
    {
        engine::LogCapture log;
        RenderTexture huge(8193, 16);
        EXPECT_EQ(huge.width(), 0);
        EXPECT_EQ(huge.height(), 0);
        EXPECT_TRUE(log.Contains("8193 x 16"));
        RenderTexture resized(16, 16);
        resized.Resize(16, 9000);
        EXPECT_EQ(resized.width(), 0);
        RenderTexture largest(8192, 1);
        EXPECT_EQ(largest.width(), 8192);
    }
    {
        engine::LogCapture log;
        auto empty = RenderTexture::Create(0, 0);
        MakeCamera(0, engine::CameraClearFlags::SolidColor, empty);
        MakeStrip(0, 200, {1, 0, 0, 1}, board);
        runtime->RunFrames(3);
        const auto lines = log.lines();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.find("nothing is drawn") != std::string::npos; }),
                  1);
    }
    {
        engine::LogCapture log;
        Canvas& canvas = MakeCanvas(RenderMode::ScreenSpaceOverlay, nullptr);
        auto& image = MakeImage(canvas, Placement::Centre({20, 20}), {1, 1, 1, 1});
        RenderTexture none(0, 0);
        EXPECT_FALSE(engine::UISystem::Ensure().RenderToTexture(*image.rectTransform(), none).ok());
        EXPECT_TRUE(log.Contains("cannot render"));
    }
}

}  // namespace
