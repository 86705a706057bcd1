// What images draw: radial fills cover the right share of a circle, fills along an axis, sliced borders.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/FrameCompositor.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UITestScene.h"

using namespace engine;

namespace {

// A white disc sprite of `size` pixels.
std::shared_ptr<Sprite> Disc(int size) {
    auto texture = std::make_shared<Texture2D>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = x + 0.5f - size / 2.0f, dy = y + 0.5f - size / 2.0f;
            bool inside = dx * dx + dy * dy <= (size / 2.0f) * (size / 2.0f);
            texture->SetPixel32(x, y, inside ? Color32(255, 255, 255, 255) : Color32(255, 255, 255, 0));
        }
    texture->SetFilterMode(FilterMode::Point);
    return Sprite::Create(texture, {0, 0, static_cast<float>(size), static_cast<float>(size)}, {0.5f, 0.5f});
}

Color32 Pixel(uitest::UIScene& scene, int x, int y) {
    auto& fb = *scene.runtime().Service<FrameCompositor>().framebuffer();
    return fb.pixelData()[static_cast<size_t>(y) * fb.width() + x];
}

int CountLit(uitest::UIScene& scene, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            n += Pixel(scene, x, y).r > 128 ? 1 : 0;
    return n;
}

TEST(ImageDraw, RadialFillAtAQuarterDrawsAQuarterCircle) {
    // Constant pixel size keeps one unit one pixel, so the disc is 200 pixels wide at the screen centre.
    uitest::UIScene scene(1280, 800);
    scene.scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    Image& ring = scene.Box("HoldRing", {0, 0}, {200, 200}).AddComponent<Image>();
    ring.SetSprite(Disc(200));
    ring.SetType(Image::Type::Filled);
    ring.SetFillMethod(Image::FillMethod::Radial360);
    ring.SetFillOrigin(static_cast<int>(Image::Origin360::Top));
    ring.SetFillClockwise(true);
    ring.SetFillAmount(0.25f);
    scene.runtime().Frame();

    // Screen origin bottom left: the disc spans x 540..740, y 300..500; its centre is (640, 400).
    const int full = CountLit(scene, 540, 300, 740, 500);
    const int topRight = CountLit(scene, 640, 400, 740, 500);
    const double quarterOfDisc = kPi * 100 * 100 / 4;
    EXPECT_NEAR(full, quarterOfDisc, quarterOfDisc * 0.03);
    EXPECT_EQ(full, topRight);  // clockwise from the top: only the top-right quarter
    EXPECT_GT(Pixel(scene, 690, 450).r, 200);
    EXPECT_LT(Pixel(scene, 590, 450).r, 50);
    EXPECT_LT(Pixel(scene, 690, 350).r, 50);
    EXPECT_LT(Pixel(scene, 730, 490).r, 50);  // outside the disc, inside the quarter square

    ring.SetFillAmount(0.5f);
    scene.runtime().Frame();
    EXPECT_NEAR(CountLit(scene, 540, 300, 740, 500), 2 * quarterOfDisc, quarterOfDisc * 0.05);
    EXPECT_EQ(CountLit(scene, 540, 300, 640, 500), 0);  // the right half only
}

TEST(ImageDraw, AxisFillsCoverTheirShare) {
    struct Case {
        Image::FillMethod method;
        int origin;
        int x0, y0, x1, y1;  // the lit part of a 200 × 100 image at (540, 350)
    };
    const Case cases[] = {{Image::FillMethod::Horizontal, 0, 540, 350, 590, 450},
                          {Image::FillMethod::Horizontal, 1, 690, 350, 740, 450},
                          {Image::FillMethod::Vertical, 0, 540, 350, 740, 375},
                          {Image::FillMethod::Vertical, 1, 540, 425, 740, 450}};
    for (const Case& c : cases) {
        uitest::UIScene scene(1280, 800);
        scene.scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
        Image& bar = scene.Box("Bar", {0, 0}, {200, 100}).AddComponent<Image>();
        bar.SetType(Image::Type::Filled);
        bar.SetFillMethod(c.method);
        bar.SetFillOrigin(c.origin);
        bar.SetFillAmount(0.25f);
        scene.runtime().Frame();
        const int expected = (c.x1 - c.x0) * (c.y1 - c.y0);
        EXPECT_EQ(CountLit(scene, 540, 350, 740, 450), expected);
        EXPECT_EQ(CountLit(scene, c.x0, c.y0, c.x1, c.y1), expected);
    }
}

TEST(ImageDraw, SlicedImageKeepsItsBorders) {
    // A 30 × 30 sprite: a red 10-pixel frame around a white centre.
    auto texture = std::make_shared<Texture2D>(30, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            bool frame = x < 10 || x >= 20 || y < 10 || y >= 20;
            texture->SetPixel32(x, y, frame ? Color32(255, 0, 0, 255) : Color32(255, 255, 255, 255));
        }
    texture->SetFilterMode(FilterMode::Point);
    auto sprite = Sprite::Create(texture, {0, 0, 30, 30}, {0.5f, 0.5f}, 100, Vector4{10, 10, 10, 10});
    uitest::UIScene scene(1280, 800);
    scene.scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    Image& panel = scene.Box("Panel", {0, 0}, {300, 200}).AddComponent<Image>();
    panel.SetSprite(sprite);
    panel.SetType(Image::Type::Sliced);
    scene.runtime().Frame();
    // The panel spans x 490..790, y 300..500; its frame stays 10 pixels wide.
    EXPECT_EQ(Pixel(scene, 495, 400), Color32(255, 0, 0, 255));
    EXPECT_EQ(Pixel(scene, 505, 400), Color32(255, 255, 255, 255));
    EXPECT_EQ(Pixel(scene, 640, 495), Color32(255, 0, 0, 255));
    EXPECT_EQ(Pixel(scene, 640, 485), Color32(255, 255, 255, 255));
}

TEST(ImageDraw, PreserveAspectAndNativeSize) {
    uitest::UIScene scene(1280, 800);
    scene.scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    Image& img = scene.Box("Icon", {0, 0}, {300, 100}).AddComponent<Image>();
    img.SetSprite(Disc(64));
    img.SetPreserveAspect(true);
    scene.runtime().Frame();
    // A square sprite in a 300 × 100 rect draws 100 × 100 in the middle.
    EXPECT_EQ(CountLit(scene, 490, 350, 589, 450), 0);
    EXPECT_GT(CountLit(scene, 590, 350, 690, 450), 7000);
    img.SetNativeSize();
    EXPECT_EQ(img.rectTransform()->sizeDelta(), Vector2(64, 64));
}

TEST(ImageDraw, CanvasesDrawInSortingOrder) {
    uitest::UIScene scene(1280, 800);
    scene.scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    GameObject& top = scene.Box("Popup", {0, 0}, {100, 100});
    Canvas& popupCanvas = top.AddComponent<Canvas>();
    popupCanvas.SetOverrideSorting(true);
    popupCanvas.SetSortingOrder(5);
    top.AddComponent<Image>().SetColor({1, 0, 0, 1});
    // Drawn later in the tree, but its canvas sorts below the popup's.
    scene.Box("Later", {0, 0}, {100, 100}).AddComponent<Image>().SetColor({0, 0, 1, 1});
    scene.runtime().Frame();
    EXPECT_EQ(Pixel(scene, 640, 400), Color32(255, 0, 0, 255));
    popupCanvas.SetSortingOrder(-1);
    scene.runtime().Frame();
    EXPECT_EQ(Pixel(scene, 640, 400), Color32(0, 0, 255, 255));
}

TEST(ImageDraw, RectMaskClipsChildrenAndGroupAlphaFades) {
    uitest::UIScene scene(1280, 800);
    scene.scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    GameObject& view = scene.Box("Viewport", {0, 0}, {100, 100});
    view.AddComponent<RectMask2D>();
    scene.Box("Wide", {0, 0}, {400, 50}, &view.transform()).AddComponent<Image>();
    scene.runtime().Frame();
    EXPECT_EQ(CountLit(scene, 400, 300, 900, 500), 100 * 50);
    view.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    scene.runtime().Frame();
    EXPECT_NEAR(Pixel(scene, 640, 400).r, 128, 2);
}

}  // namespace

// A board copied for a capture must draw like the board: each image kind keeps what it draws.
TEST(ImageDraw, ACopiedImageAndRawImageDrawAsTheOriginals) {
    uitest::UIScene scene(1280, 800);
    scene.scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    GameObject& board = scene.Box("Board", {-200, 0}, {200, 200});
    Image& ring = board.AddComponent<Image>();
    ring.SetSprite(Disc(200));
    ring.SetColor(Color(1, 0, 0, 1));
    ring.SetType(Image::Type::Filled);
    ring.SetFillMethod(Image::FillMethod::Horizontal);
    ring.SetFillAmount(0.5f);
    ring.SetRaycastTarget(false);
    GameObject& picture = scene.Box("Picture", {0, 0}, {100, 100}, &board.transform());
    auto& raw = picture.AddComponent<RawImage>();
    auto texture = std::make_shared<Texture2D>(2, 1);
    texture->SetPixel32(0, 0, Color32(0, 0, 255, 255));
    texture->SetPixel32(1, 0, Color32(0, 255, 0, 255));
    texture->SetFilterMode(FilterMode::Point);
    raw.SetTexture(texture);
    raw.SetUvRect({0.5f, 0, 0.5f, 1});  // the green half only

    GameObject* copy = Instantiate(board, board.transform().parent());
    ASSERT_NE(copy, nullptr);
    copy->rectTransform()->SetAnchoredPosition({200, 0});
    scene.runtime().Frame();

    const auto* copiedRing = copy->GetComponent<Image>();
    ASSERT_NE(copiedRing, nullptr);
    EXPECT_FALSE(copiedRing->raycastTarget());
    ASSERT_NE(copy->transform().Find("Picture")->gameObject().GetComponent<RawImage>(), nullptr);
    // Window pixels, origin bottom left: the boards are centred 400 px apart; compare every pixel of the two.
    int differing = 0, lit = 0;
    for (int y = 300; y < 500; ++y)
        for (int x = 340; x < 540; ++x) {
            const Color32 a = Pixel(scene, x, y), b = Pixel(scene, x + 400, y);
            differing += a.r != b.r || a.g != b.g || a.b != b.b ? 1 : 0;
            lit += a.r > 128 || a.g > 128 ? 1 : 0;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(lit, 5000);                            // the half disc and the green picture are drawn at all
    EXPECT_GT(Pixel(scene, 640 + 200, 400).g, 200);  // the copy's picture shows its green half
}
