// Images, raw images and sprite renderers that take their art by path, drawn and read back.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/ArtService.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/ui/UITestScene.h"

using namespace engine;

namespace {

// Left half red, right half blue, the top tenth green.
const char* const kPanel = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <rect width="50" height="100" fill="#ff0000"/>
  <rect x="50" width="50" height="100" fill="#0000ff"/>
  <rect width="100" height="10" fill="#00ff00"/>
</svg>)";

// A 30 × 30 frame: a 10-unit black border around white.
const char* const kFrame = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30 30">
  <rect width="30" height="30" fill="#000000"/>
  <rect x="10" y="10" width="10" height="10" fill="#ffffff"/>
</svg>)";

// Fixture that registers two in-memory drawings with the art service, so the tests never read art
// from disk. Each test sets art by path, runs a frame, then checks the size the service cached and
// the pixels that reached the screen.
class ImageArtTest : public testing::Test {
  protected:
    // Declared before art and source, because members initialise in this order and both need the
    // scene's runtime.
    uitest::UIScene scene{1280, 800};
    ArtService& art = scene.runtime().Service<ArtService>();
    int source = art.AddSource([](std::string_view path) -> std::optional<std::string> {
        if (path == "Test/Panel")
            return std::string(kPanel);
        if (path == "Test/Frame")
            return std::string(kFrame);
        // Any other path has no art; the missing-art test relies on this.
        return std::nullopt;
    });

    void SetUp() override {
        scene.scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
        // With a scale other than 1, art rendered at its size in units would miss the expected
        // cache size: 40 units must give 80 pixels.
        scene.scaler->SetScaleFactor(2);
    }
    // Reads the screen as last drawn, so run a frame first. Row 0 is the bottom; x and y are not
    // range-checked.
    Color32 Pixel(int x, int y) {
        auto& fb = *scene.runtime().Service<FrameCompositor>().framebuffer();
        return fb.pixelData()[static_cast<size_t>(y) * fb.width() + x];
    }
};

const Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};

}  // namespace

TEST_F(ImageArtTest, ImageArtIsRenderedAtTheSizeItCoversAndAgainWhenTheScaleChanges) {
    Image& image = scene.Box("Icon", {0, 0}, {40, 40}).AddComponent<Image>();
    image.SetArt("Test/Panel");
    scene.runtime().Frame();
    // 40 units at scale 2: 80 pixels, x 600..680 and y 360..440 around the screen centre.
    EXPECT_TRUE(art.IsCached("Test/Panel", 80, 80));
    EXPECT_EQ(Pixel(610, 400), kRed);
    EXPECT_EQ(Pixel(639, 400), kRed) << "sharp: one art pixel a screen pixel";
    EXPECT_EQ(Pixel(640, 400), kBlue);
    EXPECT_EQ(Pixel(670, 400), kBlue);
    // The green tenth of 80 pixels is 8 rows, y 432..440, so 437 is green and 430 below it is
    // already blue.
    EXPECT_EQ(Pixel(640, 437), kGreen) << "the drawing's top is the screen's top";
    EXPECT_EQ(Pixel(640, 430), kBlue);
    // Five pixels left of the image's edge at 600; kept to compare with once the image has grown
    // and shrunk again.
    Color32 outside = Pixel(595, 400);
    EXPECT_NE(outside, kRed);

    scene.scaler->SetScaleFactor(3);
    scene.runtime().Frame();
    EXPECT_TRUE(art.IsCached("Test/Panel", 120, 120));
    EXPECT_EQ(Pixel(639, 400), kRed);
    EXPECT_EQ(Pixel(640, 400), kBlue);
    EXPECT_EQ(Pixel(585, 400), kRed) << "now 120 pixels wide";
    // Counted after the frame that rendered the new scale, so a difference can only come from the
    // three idle frames.
    long long renders = art.renderCount();
    scene.runtime().RunFrames(3);
    EXPECT_EQ(art.renderCount(), renders) << "an unchanged size renders nothing";

    // 20 units at scale 3 are 60 pixels, x 610..670, which uncovers x 585 again.
    image.rectTransform()->SetSizeDelta({20, 20});
    scene.runtime().Frame();
    EXPECT_TRUE(art.IsCached("Test/Panel", 60, 60));
    EXPECT_EQ(Pixel(585, 400), outside);
}

TEST_F(ImageArtTest, SlicedArtKeepsItsBorderInCanvasUnits) {
    Image& image = scene.Box("Frame", {0, 0}, {100, 50}).AddComponent<Image>();
    image.SetArt("Test/Frame", {10, 10, 10, 10});
    // Passing a border to SetArt is enough to make the image sliced; the test never sets the type.
    EXPECT_EQ(image.type(), Image::Type::Sliced);
    scene.runtime().Frame();
    // 200 × 100 pixels at x 540..740, y 350..450; the border is 10 units (20 pixels) on every side.
    EXPECT_TRUE(art.IsCached("Test/Frame", 60, 60)) << "rendered at its own size, stretched by the slices";
    EXPECT_EQ(Pixel(545, 400), Color32(0, 0, 0, 255));
    // The left border covers x 540..560. Stretching the whole drawing to 200 pixels would make it
    // about 67 wide, and x 566 below would be black.
    EXPECT_EQ(Pixel(558, 400), Color32(0, 0, 0, 255));
    EXPECT_EQ(Pixel(566, 400), Color32(255, 255, 255, 255)) << "the middle stretched from the art's middle";
    EXPECT_EQ(Pixel(640, 400), Color32(255, 255, 255, 255));
    EXPECT_EQ(Pixel(640, 445), Color32(0, 0, 0, 255));
    EXPECT_EQ(Pixel(735, 355), Color32(0, 0, 0, 255));
}

TEST_F(ImageArtTest, RawImageArtAndMissingArtDrawNothingWithOneError) {
    // The comma operator draws a frame before the pixel is read, giving the colour with no box
    // there.
    Color32 background = (scene.runtime().Frame(), Pixel(640, 400));
    // Starts after that first frame, so the single line expected below comes from the missing art,
    // reported once over three frames.
    LogCapture log;
    Image& missing = scene.Box("Missing", {0, 0}, {40, 40}).AddComponent<Image>();
    missing.SetArt("Test/Nothing");
    scene.runtime().RunFrames(3);
    EXPECT_EQ(Pixel(640, 400), background) << "an empty sprite, not a white box";
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains("Test/Nothing"));

    // 100 units up at scale 2 is 200 pixels, so this box is centred on (640, 600).
    RawImage& raw = scene.Box("Raw", {0, 100}, {40, 40}).AddComponent<RawImage>();
    raw.SetArt("Test/Panel");
    scene.runtime().Frame();
    EXPECT_EQ(Pixel(639, 600), kRed);
    EXPECT_EQ(Pixel(640, 600), kBlue);
    ASSERT_TRUE(raw.texture());
    EXPECT_EQ(raw.texture()->width(), 80);
}

TEST_F(ImageArtTest, SpriteRendererArtIsRenderedAtTheCameraPixelDensity) {
    auto target = RenderTexture::Create(200, 200);
    GameObject& cameraObject = GameObject::Create("Camera");
    // Moved back along z so that the sprite, left at the origin, lies in front of the camera.
    cameraObject.transform().SetPosition({0, 0, -10});
    Camera& camera = cameraObject.AddComponent<Camera>();
    // The size is half the view's height: 200 pixels / (2 × 5) units.
    camera.SetOrthographicSize(5);  // 20 pixels a unit
    camera.SetTargetTexture(target);
    camera.SetBackgroundColor({0, 0, 0, 1});
    SpriteRenderer& renderer = GameObject::Create("Panel").AddComponent<SpriteRenderer>();
    renderer.SetArt("Test/Panel", {4, 4});
    scene.runtime().Frame();
    // 4 units of 20 pixels: 80 × 80 around the centre.
    EXPECT_TRUE(art.IsCached("Test/Panel", 80, 80));
    // Reads the camera's target, whereas Pixel reads the screen.
    auto at = [&](int x, int y) { return target->pixelData()[static_cast<size_t>(y) * target->width() + x]; };
    EXPECT_EQ(at(99, 100), kRed);
    EXPECT_EQ(at(100, 100), kBlue);
    // The square spans 60..140 both ways, so its green rows are y 132..140, and x 50 below falls
    // on the background.
    EXPECT_EQ(at(100, 137), kGreen);
    EXPECT_EQ(at(50, 100), Color32(0, 0, 0, 255));
}
