/*
 * Builds small scenes, draws them through cameras and checks chosen pixels, so a wrong viewport,
 * mask, draw order or target shows up as a wrong colour. The fixture owns the runtime and puts
 * cameras and squares on game objects; a test sets up its scene, calls runtime.Frame() and then
 * reads the target, while the coordinate test converts points without running a frame. In each
 * scene one world unit covers one pixel: an orthographic half height of 5, for example, shows 10
 * units on a target 10 pixels high. Positions can therefore be read directly as pixel offsets from
 * the view's centre.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRenderListener.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTestUtil.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "support/TestRuntime.h"

using engine::Camera;
using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::RenderTexture;
using render_test::At;

namespace {

class CameraTest : public testing::Test {
  protected:
    // GoogleTest constructs a new fixture for each test, so every test here runs on its own
    // runtime.
    engine::Runtime runtime{{.dataFolder = testsupport::FreshFolder()}};

    // A camera at z -10 looking at the origin, half height `size`, drawing into `target`.
    Camera& MakeCamera(const std::shared_ptr<RenderTexture>& target, float size, int mask = -1) {
        auto& object = GameObject::Create("Camera");
        object.transform().SetPosition({0, 0, -10});
        auto& camera = object.AddComponent<Camera>();
        camera.SetOrthographicSize(size);
        camera.SetTargetTexture(target);
        // Bit n of the mask admits objects on layer n, so 1 << 8 sees layer 8 alone; the default
        // -1 has every bit set and admits all layers.
        camera.SetCullingMask(mask);
        // Transparent black makes an untouched pixel read (0, 0, 0, 0), which no opaque square can
        // produce.
        camera.SetBackgroundColor({0, 0, 0, 0});
        return camera;
    }

    // A coloured square of side `side` centred at (x, y) on `layer`.
    engine::MeshRenderer& MakeSquare(float x, float y, float side, Color color, int layer) {
        auto& object = GameObject::Create("Square");
        object.SetLayer(layer);
        object.transform().SetPosition({x, y, 0});
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        // The mesh is built around the local origin and the transform moves it: side 4 at (2, 2)
        // spans 0 to 4 on both axes.
        renderer.SetMesh(render_test::Quad(-side / 2, -side / 2, side / 2, side / 2, color));
        renderer.SetMaterial(engine::Material::Create("GUI/Text Shader"));
        return renderer;
    }
};

// Sits on a camera's own game object and keeps what the target held when that camera finished. The
// copy stays null until the callback has run, so a test must check the pointer before using it.
struct ReadBack : engine::Component, engine::CameraRenderListener {
    std::shared_ptr<engine::Texture2D> copy;
    void OnPostRender(Camera& camera) override {
        copy = std::make_shared<engine::Texture2D>(camera.pixelWidth(), camera.pixelHeight());
        // ReadPixels names no source; it reads whichever target is active, which during this
        // callback must be the camera's. The rectangle starts at (0, 0), matching a camera whose
        // viewport covers its whole target.
        copy->ReadPixels({0, 0, camera.pixelRect().width, camera.pixelRect().height}, 0, 0);
    }
};

}  // namespace

// Two cameras share one 20 x 10 target, each with a 10 x 10 viewport. The squares are 100 units
// wide against a view of 10, so every pixel of a viewport is covered by whatever its mask admits.
TEST_F(CameraTest, ViewportAndCullingMaskDecideWhatACameraDraws) {
    auto target = RenderTexture::Create(20, 10);
    Camera& left = MakeCamera(target, 5, 1 << 8);
    left.SetRect({0, 0, 0.5f, 1});
    Camera& right = MakeCamera(target, 5, 1 << 9);
    right.SetRect({0.5f, 0, 0.5f, 1});
    // Clearing nothing keeps what the left camera has already drawn into the shared target.
    right.SetClearFlags(engine::CameraClearFlags::Nothing);
    MakeSquare(0, 0, 100, {1, 0, 0, 1}, 8);  // red on layer 8: only the left camera sees it
    MakeSquare(0, 0, 100, {0, 0, 1, 1}, 9);  // blue on layer 9: only the right camera
    MakeSquare(0, 0, 100, {0, 1, 0, 1}, 0);  // green on layer 0: neither
    runtime.Frame();
    EXPECT_EQ(At(*target, 2, 5), Color32(255, 0, 0, 255));
    // Columns 9 and 10 lie on either side of the viewport edge, so an error of one pixel in the
    // split shows here.
    EXPECT_EQ(At(*target, 9, 9), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(*target, 10, 0), Color32(0, 0, 255, 255));
    EXPECT_EQ(At(*target, 19, 9), Color32(0, 0, 255, 255));
    EXPECT_EQ(left.pixelRect(), (engine::Rect{0, 0, 10, 10}));
    EXPECT_FLOAT_EQ(left.aspect(), 1);
}

TEST_F(CameraTest, ScreenAndWorldPointsConvertBothWays) {
    auto target = RenderTexture::Create(200, 100);
    Camera& camera = MakeCamera(target, 50);
    camera.transform().SetPosition({30, -20, -10});
    camera.SetRect({0.5f, 0, 0.5f, 1});
    // The viewport is 100 x 100 pixels on the right half; one unit is one pixel.
    engine::Vector3 centre = camera.WorldToScreenPoint({30, -20, 0});
    // The camera's own position maps to the middle of its viewport, which starts at x 100: 100 +
    // 100 / 2 = 150. The z component is the distance in front of the camera, 0 - (-10) = 10.
    EXPECT_FLOAT_EQ(centre.x, 150);
    EXPECT_FLOAT_EQ(centre.y, 50);
    EXPECT_FLOAT_EQ(centre.z, 10);
    // The viewport's bottom left corner lies 50 units left of and below the camera: 30 - 50 = -20
    // and -20 - 50 = -70. Depth 10 from z -10 gives z 0.
    engine::Vector3 world = camera.ScreenToWorldPoint({100, 0, 10});
    EXPECT_NEAR(world.x, -20, 1e-4);
    EXPECT_NEAR(world.y, -70, 1e-4);
    EXPECT_NEAR(world.z, 0, 1e-4);
    engine::Vector3 back = camera.WorldToScreenPoint(camera.ScreenToWorldPoint({123, 45, 3}));
    EXPECT_NEAR(back.x, 123, 1e-3);
    EXPECT_NEAR(back.y, 45, 1e-3);
}

TEST_F(CameraTest, CamerasDrawInDepthOrderAndPostRenderSeesTheirTarget) {
    auto target = RenderTexture::Create(8, 8);
    // The camera with the higher depth is created first, so drawing in creation order would fail
    // this test.
    Camera& late = MakeCamera(target, 4, 1 << 9);
    late.SetDepth(5);
    late.SetClearFlags(engine::CameraClearFlags::Nothing);
    Camera& early = MakeCamera(target, 4, 1 << 8);
    early.SetDepth(-1);
    auto& reader = early.gameObject().AddComponent<ReadBack>();
    MakeSquare(0, 0, 100, {1, 0, 0, 1}, 8);
    // On an 8 x 8 target the world origin is at pixel 4, so this square covers pixels 4 to 7 on
    // each axis and leaves (0, 0) red.
    MakeSquare(2, 2, 4, {0, 0, 1, 1}, 9);
    runtime.Frame();
    EXPECT_EQ(At(*target, 0, 0), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(*target, 7, 7), Color32(0, 0, 255, 255)) << "the later camera draws over the earlier one";
    ASSERT_TRUE(reader.copy);
    EXPECT_EQ(reader.copy->GetPixel32(7, 7), Color32(255, 0, 0, 255)) << "read back right after the early camera";
}

TEST_F(CameraTest, QueuedDrawsGoToTheirLayerAndCameraForOneFrame) {
    auto a = RenderTexture::Create(4, 4), b = RenderTexture::Create(4, 4);
    Camera& ca = MakeCamera(a, 2, 1 << 9);
    // Both cameras admit layer 9, so only the camera argument passed to DrawMesh can keep the
    // first draw out of the other target.
    Camera& cb = MakeCamera(b, 2, 1 << 9);
    (void)ca;
    auto material = engine::Material::Create("GUI/Text Shader");
    auto quad = render_test::Quad(-2, -2, 2, 2, {0, 1, 0, 1});
    engine::Graphics::DrawMesh(quad, engine::Matrix4x4::identity(), material, 9, &cb);
    runtime.Frame();
    EXPECT_EQ(At(*a, 1, 1), Color32(0, 0, 0, 0));
    EXPECT_EQ(At(*b, 1, 1), Color32(0, 255, 0, 255));
    // Without a camera argument the mask alone decides, and neither camera has bit 10 set. A green
    // pixel now could only come from the earlier draw still being queued.
    engine::Graphics::DrawMesh(quad, engine::Matrix4x4::identity(), material, 10);
    runtime.Frame();
    EXPECT_EQ(At(*b, 1, 1), Color32(0, 0, 0, 0)) << "layer 10 is not in the mask; last frame's draw is gone";
}

TEST_F(CameraTest, SpritesSortByLayerThenOrderWhateverTheirDistance) {
    engine::SortingLayer::SetLayers({"Back", "Default", "Front"});
    auto target = RenderTexture::Create(4, 4);
    MakeCamera(target, 2);
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    texture->Fill({255, 255, 255, 255});
    // Four pixels at one pixel per unit make a sprite 4 units wide, which fills the whole 4 x 4
    // view, so the pixel read shows the last sprite drawn.
    auto sprite = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 1);
    auto add = [&](Color color, const char* layer, int order, float z) -> engine::SpriteRenderer& {
        auto& object = GameObject::Create("Sprite");
        object.transform().SetPosition({0, 0, z});
        auto& r = object.AddComponent<engine::SpriteRenderer>();
        r.SetSprite(sprite);
        r.SetColor(color);
        r.SetSortingLayerName(layer);
        r.SetSortingOrder(order);
        return r;
    };
    add({1, 0, 0, 1}, "Front", 0, 5);     // far away but on the front layer
    add({0, 1, 0, 1}, "Default", 3, -5);  // near, higher order
    // This one is nearest, 2 units from the camera at z -10, against 5 for green and 15 for red.
    // Sorting by distance would leave it on top; by layer and order it is drawn first, then green,
    // then red.
    add({0, 0, 1, 1}, "Default", 1, -8);
    runtime.Frame();
    EXPECT_EQ(At(*target, 1, 1), Color32(255, 0, 0, 255));
    // The layer list is set through a static call, not on the fixture's runtime, so it is cut back
    // to the default layer before the test ends. The check above is an EXPECT, which lets
    // execution reach this line even on failure.
    engine::SortingLayer::SetLayers({"Default"});
}

TEST_F(CameraTest, ScreenCamerasComposeIntoTheFramebuffer) {
    auto& compositor = runtime.Service<engine::FrameCompositor>();
    compositor.SetScreenSize(16, 8);
    // A null target sends the camera to the compositor's framebuffer, so its pixel size follows
    // the screen size of 16 x 8.
    Camera& camera = MakeCamera(nullptr, 4);
    camera.SetBackgroundColor({0, 0, 1, 1});
    int overlays = 0;
    compositor.AddOverlay(0, [&](RenderTexture& frame) {
        ++overlays;
        EXPECT_EQ(At(frame, 0, 0), Color32(0, 0, 255, 255));
    });
    runtime.Frame();
    // The count also proves that the colour check inside the callback ran; without it, an overlay
    // that was never called would pass unnoticed.
    EXPECT_EQ(overlays, 1);
    EXPECT_EQ(compositor.framesComposed(), 1);
    EXPECT_EQ(camera.pixelWidth(), 16);
}
