// Sprite masks cut sprite renderers to the mask sprite's shape (inside or outside, within a sorting range),
// and UI masks whose image has a sprite clip their children to that shape, not only its box.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/RenderTestUtil.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UIPlacement.h"
#include "support/TestRuntime.h"

using engine::Color32;
using engine::GameObject;
using engine::SpriteMaskInteraction;
using render_test::At;

namespace {

// Tests compare pixels with these exactly, so kBackground has to match the clear colour the
// fixture gives its camera.
const Color32 kBackground{0, 0, 0, 255}, kWhite{255, 255, 255, 255};

// A 32 × 32 texture: opaque inside a disc of radius 16 about its centre, clear outside.
std::shared_ptr<engine::Sprite> Disc() {
    auto texture = std::make_shared<engine::Texture2D>(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // The half takes the pixel's centre. The disc's centre lies between pixels 15 and 16,
            // which get -0.5 and +0.5, so the shape is symmetric.
            const float dx = static_cast<float>(x) + 0.5f - 16, dy = static_cast<float>(y) + 0.5f - 16;
            // Clear pixels stay white and differ in alpha alone, so a mask can tell them from the
            // disc by nothing but alpha.
            texture->SetPixel32(x, y, dx * dx + dy * dy < 256 ? kWhite : Color32(255, 255, 255, 0));
        }
    // Point filtering keeps the edge hard. Blended edge pixels would break the exact per-pixel
    // comparisons with the disc formula.
    texture->SetFilterMode(engine::FilterMode::Point);
    return engine::Sprite::Create(texture, {0, 0, 32, 32}, {0.5f, 0.5f}, 1);
}

// An opaque white square of the given side with its pivot in the middle and, like the disc, one
// unit a pixel.
std::shared_ptr<engine::Sprite> Solid(int side) {
    auto texture = std::make_shared<engine::Texture2D>(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            texture->SetPixel32(x, y, kWhite);
    return engine::Sprite::Create(texture, {0, 0, static_cast<float>(side), static_cast<float>(side)}, {0.5f, 0.5f}, 1);
}

class SpriteMaskTest : public testing::Test {
  protected:
    // Sets up an orthographic camera that draws into target, so a test adds its objects, runs a
    // frame and reads the pixels back.
    SpriteMaskTest() {
        auto& object = GameObject::Create("Camera");
        object.transform().SetPosition({0, 0, -10});
        auto& camera = object.AddComponent<engine::Camera>();
        camera.SetOrthographicSize(32);  // one unit a pixel on the 64 × 64 target, origin at its centre
        camera.SetBackgroundColor({0, 0, 0, 1});
        camera.SetTargetTexture(target);
    }

    // The square is as large as the target. At x = 0 it fills the whole view, so a black pixel
    // there means that masking removed it.
    engine::SpriteRenderer& MakeSprite(SpriteMaskInteraction interaction, float x = 0) {
        auto& object = GameObject::Create("Sprite");
        object.transform().SetPosition({x, 0, 0});
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(Solid(64));
        renderer.SetMaskInteraction(interaction);
        return renderer;
    }

    // The mask keeps the default position at the origin, which is the target's centre; InDisc
    // relies on that. A null sprite is allowed and is used to test a mask without a shape.
    engine::SpriteMask& MakeMask(std::shared_ptr<engine::Sprite> sprite) {
        auto& mask = GameObject::Create("Mask").AddComponent<engine::SpriteMask>();
        mask.SetSprite(std::move(sprite));
        return mask;
    }

    // Pixel (x, y) lies inside the disc of radius 16 about the target's centre.
    static bool InDisc(int x, int y) {
        // Same formula as in Disc, moved to the target's centre: 32 is the middle of 64 pixels.
        const float dx = static_cast<float>(x) + 0.5f - 32, dy = static_cast<float>(y) + 0.5f - 32;
        return dx * dx + dy * dy < 256;
    }

    // The runtime is declared before target and so is built first and destroyed last. Both exist
    // by the time the constructor body creates the camera.
    testsupport::TestRuntime runtime;
    std::shared_ptr<engine::RenderTexture> target = engine::RenderTexture::Create(64, 64);
};

TEST_F(SpriteMaskTest, InsideAndOutsideFollowTheMaskSpritesShape) {
    MakeMask(Disc());
    auto& inside = MakeSprite(SpriteMaskInteraction::VisibleInsideMask);
    runtime->Frame();
    // Mismatches are counted and checked once, so a broken mask gives one failure rather than up
    // to 4096.
    int wrong = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            wrong += (At(*target, x, y) == kWhite) != InDisc(x, y) ? 1 : 0;
    EXPECT_EQ(wrong, 0);
    // The pixel centre is 13.5 from the middle on both axes: within the box's half side of 16, but
    // 13.5² + 13.5² = 364.5 is over 256.
    EXPECT_EQ(At(*target, 32 + 13, 32 + 13), kBackground);  // inside the mask's box, outside its shape

    // The same renderer is switched while live, which also shows that the next frame picks up a
    // changed interaction.
    inside.SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
    runtime->Frame();
    EXPECT_EQ(At(*target, 32, 32), kBackground);
    EXPECT_EQ(At(*target, 32 + 13, 32 + 13), kWhite);
    EXPECT_EQ(At(*target, 2, 2), kWhite);

    // With None the renderer ignores the mask, although the mask is still in the scene, so both
    // the disc and its surroundings are drawn.
    inside.SetMaskInteraction(SpriteMaskInteraction::None);
    runtime->Frame();
    EXPECT_EQ(At(*target, 32, 32), kWhite);
    EXPECT_EQ(At(*target, 32 + 13, 32 + 13), kWhite);
}

// Checks the range twice: first through Affects at its two ends and on another layer, then through
// the pixels drawn when one sprite moves from outside the range to inside it.
TEST_F(SpriteMaskTest, CustomRangeLimitsWhichRenderersTheMaskCuts) {
    const int low = engine::SortingLayer::Add("Mask Range Low");
    const int high = engine::SortingLayer::Add("Mask Range High");
    auto& mask = MakeMask(Disc());
    mask.SetCustomRangeActive(true);
    mask.SetBackSortingLayerID(low);
    mask.SetBackSortingOrder(0);
    mask.SetFrontSortingLayerID(low);
    mask.SetFrontSortingOrder(5);
    // The range is open at the back and closed at the front: on layer low, orders 1 to 5 are cut
    // and order 0 is not.
    EXPECT_FALSE(mask.Affects(engine::SortingLayer::GetLayerValueFromID(low), 0));  // the back is outside
    EXPECT_TRUE(mask.Affects(engine::SortingLayer::GetLayerValueFromID(low), 5));   // the front is inside
    EXPECT_FALSE(mask.Affects(engine::SortingLayer::GetLayerValueFromID(high), 0));

    auto& sprite = MakeSprite(SpriteMaskInteraction::VisibleInsideMask);
    sprite.SetSortingLayerID(high);  // out of range: no mask covers it, so inside-mask shows nothing
    runtime->Frame();
    EXPECT_EQ(At(*target, 32, 32), kBackground);
    sprite.SetSortingLayerID(low);
    // Order 3 lies between the back at 0 and the front at 5, so the mask now covers the sprite and
    // its disc appears.
    sprite.SetSortingOrder(3);
    runtime->Frame();
    EXPECT_EQ(At(*target, 32, 32), kWhite);
    EXPECT_EQ(At(*target, 2, 2), kBackground);
}

TEST_F(SpriteMaskTest, MaskWithoutASpriteLogsOnceAndMasksNothing) {
    // Capture starts before the mask exists, so a message logged on creation would be counted as
    // well as one logged while drawing.
    engine::LogCapture log;
    MakeMask(nullptr);
    MakeSprite(SpriteMaskInteraction::VisibleInsideMask);
    MakeSprite(SpriteMaskInteraction::VisibleOutsideMask, 40);  // covers x 8..63 of the target
    // Two frames are needed to prove the message is not repeated: logging once a frame would give
    // a count of 2 below.
    runtime->RunFrames(2);
    EXPECT_EQ(At(*target, 4, 32), kBackground);  // only the inside-mask sprite reaches here: nothing drawn
    // The sprite centred at world x 40 spans 8 to 72. World 0 is the target's column 32, so column
    // 40 is the first one it covers.
    EXPECT_EQ(At(*target, 40, 32), kWhite);      // the outside-mask one in full
    const auto lines = log.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("has no sprite") != std::string::npos; }),
              1);
}

// Uses its own runtime instead of the fixture, since the canvas is read from the compositor's
// framebuffer and needs no camera or target texture.
TEST(UIShapeMask, ChildrenAreClippedToTheMaskImagesSprite) {
    testsupport::TestRuntime runtime;
    auto& compositor = runtime->Service<engine::FrameCompositor>();
    compositor.SetScreenSize(64, 64);
    auto& canvasObject = GameObject::CreateUI("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    auto& maskObject = engine::AddUIObject(canvasObject, "Mask", engine::Placement::Centre({32, 32}));
    maskObject.AddComponent<engine::Image>().SetSprite(Disc());
    // The mask's own white disc is hidden, so the green pixels counted below can come from the
    // child alone.
    maskObject.AddComponent<engine::Mask>().SetShowMaskGraphic(false);
    // The child is as large as the screen, twice the mask's side, so its visible outline is set by
    // the mask and not by its own edges.
    auto& child = engine::AddUIObject(maskObject, "Fill", engine::Placement::Centre({64, 64}));
    child.AddComponent<engine::Image>().SetColor({0, 1, 0, 1});
    runtime->Frame();
    // This reference is read again after the second frame, so the test relies on the compositor
    // drawing into the same framebuffer both times.
    const auto& screen = *compositor.framebuffer();
    int wrong = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - 32, dy = static_cast<float>(y) + 0.5f - 32;
            const bool inDisc = dx * dx + dy * dy < 256;
            wrong += (At(screen, x, y) == Color32(0, 255, 0, 255)) != inDisc ? 1 : 0;
        }
    EXPECT_EQ(wrong, 0);

    // A mask image without a sprite keeps clipping to its box.
    maskObject.GetComponent<engine::Image>()->SetSprite(nullptr);
    runtime->Frame();
    // At 14.5 from the centre on both axes the pixel is inside the 32 × 32 box but outside the
    // disc (420.5 against 256), so green here means box clipping.
    EXPECT_EQ(At(screen, 32 + 14, 32 + 14), Color32(0, 255, 0, 255));
    // At 17.5 across, the pixel is past the box's half side of 16, so the child is still clipped.
    EXPECT_EQ(At(screen, 32 + 17, 32), Color32(0, 0, 0, 255));
}

}  // namespace
