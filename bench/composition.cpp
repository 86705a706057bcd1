// Frame composition budgets on one core at the game's sizes: a camera's paint plane between a board canvas
// and a tool panel canvas at 1280 × 800, and a 1136 × 640 UI subtree rendered into a texture.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/RasterWorkers.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIPlacement.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {

// Work on one core, put back afterwards.
struct OneCore {
    // The current count is saved in the initialiser, before the body overwrites it with 1. Declare
    // this object first in a benchmark: it is then destroyed last, so the scene is both built and
    // torn down on one core.
    OneCore() : before(RasterWorkers::threadCount()) { RasterWorkers::SetThreadCount(1); }
    ~OneCore() { RasterWorkers::SetThreadCount(before); }
    int before;
};

// Fills a texture with a colour ramp that wraps at 256 (x = 37 gives 259, stored as 3), which
// leaves few flat runs of one colour. With `holes`, blocks of 40 × 40 texels alternate between
// opaque and fully transparent; without it every texel is opaque.
std::shared_ptr<Texture2D> Pattern(int width, int height, bool holes) {
    auto texture = std::make_shared<Texture2D>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Integer division numbers the blocks and the lowest bit of the sum picks the painted
            // ones: (0, 0) gives 0, a hole; (40, 0) gives 1, painted; (40, 40) gives 2, a hole
            // again.
            const bool paint = !holes || ((x / 40 + y / 40) & 1);
            texture->SetPixel32(
                x, y,
                Color32(static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 3), 160, paint ? 255 : 0));
        }
    return texture;
}

// Tool panels along the bottom and the right, a few buttons on each.
void AddPanels(Transform& canvas) {
    GameObject& bottom = AddUIObject(canvas, "Tools", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 120}});
    bottom.AddComponent<Image>().SetColor({0.95f, 0.92f, 0.85f, 1});
    // Centres run from -500 to 490 in steps of 110, so the 80-wide buttons keep gaps of 30 and fit
    // both the 1280 and the 1136 wide parent.
    for (int i = 0; i < 10; ++i)
        AddUIObject(bottom, "Tool" + std::to_string(i), Placement::Centre({80, 80}, {-500.0f + 110 * i, 0}))
            .AddComponent<Image>()
            .SetColor({0.3f + 0.05f * i, 0.5f, 0.8f, 1});
    // Stretched over the parent's height less the 120 of the bottom panel, and raised by 60 to sit
    // on top of it. In a parent 800 tall it is 680 tall and spans 120 to 800, so the two panels
    // don't overlap.
    GameObject& side = AddUIObject(canvas, "Colours", {{1, 0}, {1, 1}, {1, 0.5f}, {0, 60}, {100, -120}});
    side.AddComponent<Image>().SetColor({1, 1, 1, 0.9f});
    for (int i = 0; i < 8; ++i)
        AddUIObject(side, "Swatch" + std::to_string(i), Placement::Centre({70, 50}, {0, -230.0f + 62 * i}))
            .AddComponent<Image>()
            .SetColor({0.1f * i, 0.9f - 0.1f * i, 0.4f, 1});
}

// Builds the whole layered scene once. One camera serves both canvases and the sprite, so the
// sorting layers decide what covers what.
struct PaintScreen {
    PaintScreen() : runtime({.dataFolder = std::filesystem::temp_directory_path() / "colouring-bench-compose"}) {
        runtime.Service<FrameCompositor>().SetScreenSize(1280, 800);
        // The layers are added from back to front; the plane lands between the two canvases
        // because of this order, not because of the order the objects are created in below.
        SortingLayer::Add("Board");
        SortingLayer::Add("Paint");
        SortingLayer::Add("Panels");
        GameObject& cameraObject = GameObject::Create("Camera");
        cameraObject.transform().SetPosition({0, 0, -10});
        Camera& camera = cameraObject.AddComponent<Camera>();
        camera.SetOrthographicSize(4);  // 8 units tall: 100 pixels a unit
        // The board: a canvas under the plane, one opaque picture frame over the screen.
        GameObject& boardObject = GameObject::CreateUI("Board");
        Canvas& board = boardObject.AddComponent<Canvas>();
        board.SetRenderMode(RenderMode::ScreenSpaceCamera);
        board.SetWorldCamera(&camera);
        board.SetSortingLayerName("Board");
        boardObject.AddComponent<CanvasScaler>();
        AddUIObject(boardObject, "Frame", Placement::Stretch()).AddComponent<Image>().SetColor({1, 0.97f, 0.9f, 1});
        // The paint plane: a sprite at one texel a pixel, painted in patches, transparent between them.
        GameObject& plane = GameObject::Create("PaintPlane");
        SpriteRenderer& paint = plane.AddComponent<SpriteRenderer>();
        auto texture = Pattern(1280, 800, true);
        texture->SetFilterMode(FilterMode::Point);
        // The 100 texels a unit match the camera's 100 pixels a unit: 1280 × 800 texels cover 12.8
        // × 8 units, exactly the view. Change the screen size, the orthographic size or this
        // number alone and the plane gets scaled, which measures something else.
        paint.SetSprite(Sprite::Create(texture, {0, 0, 1280, 800}, {0.5f, 0.5f}, 100));
        paint.SetSortingLayerName("Paint");
        // The tool panels over the plane.
        GameObject& panelsObject = GameObject::CreateUI("Panels");
        Canvas& panels = panelsObject.AddComponent<Canvas>();
        panels.SetRenderMode(RenderMode::ScreenSpaceCamera);
        panels.SetWorldCamera(&camera);
        panels.SetSortingLayerName("Panels");
        panelsObject.AddComponent<CanvasScaler>();
        AddPanels(panelsObject.transform());
        // One full frame runs here so that first-frame work stays out of the timed loop.
        runtime.Frame();
    }
    Runtime runtime;
};

// Times composition alone: the loop calls the compositor directly and runs no frames, so object
// updates aren't counted.
void CameraPlaneBetweenTwoCanvases(benchmark::State& state) {
    OneCore core;
    PaintScreen screen;
    FrameCompositor& compositor = screen.runtime.Service<FrameCompositor>();
    for (auto _ : state) {
        compositor.Compose();
        benchmark::DoNotOptimize(compositor.framebuffer()->pixelData().data());
    }
}
BENCHMARK(CameraPlaneBetweenTwoCanvases)->Unit(benchmark::kMillisecond);

// A worksheet page: a 1136 × 640 subtree (backdrop, a picture and panels) captured at its own size.
void UISubtreeIntoTexture(benchmark::State& state) {
    OneCore core;
    Runtime runtime({.dataFolder = std::filesystem::temp_directory_path() / "colouring-bench-capture"});
    runtime.Service<FrameCompositor>().SetScreenSize(1280, 800);
    GameObject& canvasObject = GameObject::CreateUI("Canvas");
    canvasObject.AddComponent<Canvas>();
    GameObject& page = AddUIObject(canvasObject, "Page", Placement::Centre({1136, 640}));
    page.AddComponent<Image>().SetColor({1, 1, 1, 1});
    auto picture = Pattern(512, 512, false);
    picture->SetFilterMode(FilterMode::Point);
    AddUIObject(page, "Picture", Placement::Centre({512, 512}, {-200, 0}))
        .AddComponent<Image>()
        .SetSprite(Sprite::Create(picture, {0, 0, 512, 512}, {0.5f, 0.5f}));
    // Parented to the page, not to the canvas, so that the panels belong to the captured subtree.
    AddPanels(page.transform());
    runtime.Frame();
    // Created once and reused, so its allocation isn't timed. Its size equals the page's, which
    // keeps the capture at one pixel a unit.
    RenderTexture target(1136, 640);
    UISystem& ui = UISystem::Ensure();
    for (auto _ : state) {
        const Status status = ui.RenderToTexture(*page.rectTransform(), target);
        benchmark::DoNotOptimize(status.ok());
        benchmark::DoNotOptimize(target.pixelData().data());
    }
}
BENCHMARK(UISubtreeIntoTexture)->Unit(benchmark::kMillisecond);

}  // namespace
