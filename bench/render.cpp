// Renderer benchmarks that set the game's frame budget: the outline raster, a full-frame composite and the
// downscaled copy the progress tests read; then the paths these lean on one by one: flat-colour meshes, glyph
// quads, the composite on a given number of threads, and the clear and resolve of a multisampled target.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RasterWorkers.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace {

using namespace engine;

// A 100 × 100 grid of cells, two triangles each (20 000), jittered, with vertex colours: like a picture mesh.
// Flat: one colour a cell (the filled regions of a picture). Null when the mesh refuses the lists.
std::shared_ptr<Mesh> PictureMesh(bool flat = false) {
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> jitter(-2.0f, 2.0f), channel(0.0f, 1.0f);
    const int cols = 100, rows = 100;
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            float x0 = -445 + 890.0f * c / cols, x1 = -445 + 890.0f * (c + 1) / cols;
            float y0 = -296 + 592.0f * r / rows, y1 = -296 + 592.0f * (r + 1) / rows;
            auto base = static_cast<std::uint32_t>(vertices.size());
            const Color cell{channel(rng), channel(rng), channel(rng), c % 3 == 0 ? 0.6f : 1.0f};
            for (Vector3 v : {Vector3{x0, y0, 0}, Vector3{x0, y1, 0}, Vector3{x1, y1, 0}, Vector3{x1, y0, 0}}) {
                vertices.push_back({v.x + jitter(rng), v.y + jitter(rng), 0});
                colors.push_back(flat ? cell : Color{channel(rng), channel(rng), channel(rng), cell.a});
            }
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    auto mesh = Mesh::Create();
    Status made = mesh->SetIndexFormat(IndexFormat::UInt32);
    mesh->SetVertices(std::move(vertices));
    mesh->SetColors(std::move(colors));
    if (made)
        made = mesh->SetTriangles(std::move(indices));
    return made ? mesh : nullptr;
}

void OutlineRasterMsaa4(benchmark::State& state) {
    auto mesh = PictureMesh();
    if (!mesh) {
        state.SkipWithError("the picture mesh could not be made");
        return;
    }
    auto material = Material::Create("GUI/Text Shader");
    RenderTexture target(890, 592);
    target.SetAntiAliasing(4);
    const Matrix4x4 projection = Matrix4x4::Ortho(-445, 445, -296, 296, -1, 1);
    for (auto _ : state) {
        target.Clear({0, 0, 0, 0});
        Graphics::DrawMesh(target, {0, 0, 890, 592}, {0, 0, 890, 592}, *mesh, projection, *material);
        benchmark::DoNotOptimize(target.pixelData().data());  // includes the resolve
    }
    state.SetItemsProcessed(state.iterations() * 20000);
}
BENCHMARK(OutlineRasterMsaa4)->Unit(benchmark::kMillisecond);

// The picture mesh in one colour a cell, single-sampled and with 4 samples.
void FlatColourMesh(benchmark::State& state) {
    auto mesh = PictureMesh(true);
    if (!mesh) {
        state.SkipWithError("the picture mesh could not be made");
        return;
    }
    auto material = Material::Create("GUI/Text Shader");
    RenderTexture target(890, 592);
    target.SetAntiAliasing(static_cast<int>(state.range(0)));
    const Matrix4x4 projection = Matrix4x4::Ortho(-445, 445, -296, 296, -1, 1);
    for (auto _ : state) {
        target.Clear({0, 0, 0, 0});
        Graphics::DrawMesh(target, {0, 0, 890, 592}, {0, 0, 890, 592}, *mesh, projection, *material);
        benchmark::DoNotOptimize(target.pixelData().data());
    }
    state.SetItemsProcessed(state.iterations() * 20000);
}
BENCHMARK(FlatColourMesh)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// 4000 glyph-sized quads (12 × 18 pixels) from an atlas of white glyphs with coverage in alpha, bilinear,
// alpha-blended over a full frame: a screen dense with text.
void GlyphQuads(benchmark::State& state) {
    auto atlas = std::make_shared<Texture2D>(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const int dx = x % 16 - 8, dy = y % 16 - 8;
            const int coverage = std::max(0, 255 - (dx * dx + dy * dy) * 6);
            atlas->SetPixel32(x, y, Color32(255, 255, 255, static_cast<std::uint8_t>(coverage)));
        }
    auto material = Material::Create("GUI/Text Shader");
    RenderTexture frame(1280, 800);
    for (auto _ : state) {
        frame.Clear({30, 30, 60, 255});
        QuadBatch batch(frame);
        batch.SetMaterial(material);
        batch.SetTexture(atlas);
        for (int i = 0; i < 4000; ++i) {
            const float x = static_cast<float>((i % 100) * 12.8f), y = static_cast<float>((i / 100) * 20);
            const float u = static_cast<float>(i % 16) / 16, v = static_cast<float>((i / 16) % 16) / 16;
            batch.AddRect({x, y, 12, 18}, {1, 0.9f, 0.2f, 1}, {u, v, 1.0f / 16, 1.0f / 16});
        }
        batch.Flush();
        benchmark::DoNotOptimize(frame.pixelData().data());
    }
    state.SetItemsProcessed(state.iterations() * 4000);
}
BENCHMARK(GlyphQuads)->Unit(benchmark::kMillisecond);

void Composite200Quads(benchmark::State& state) {
    auto texture = std::make_shared<Texture2D>(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            texture->SetPixel32(x, y,
                                Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 128,
                                        static_cast<std::uint8_t>(((x / 16 + y / 16) & 1) ? 255 : 160)));
    texture->SetFilterMode(static_cast<FilterMode>(state.range(0)));
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> px(-100, 1280), py(-100, 800), size(80, 420);
    std::vector<Rect> rects;
    for (int i = 0; i < 200; ++i)
        rects.push_back({px(rng), py(rng), size(rng), size(rng)});
    RenderTexture frame(1280, 800);
    for (auto _ : state) {
        frame.Clear({0, 0, 0, 255});
        QuadBatch batch(frame);
        batch.SetTexture(texture);
        for (const Rect& r : rects)
            batch.AddRect(r, {1, 1, 1, 0.85f});
        batch.Flush();
        benchmark::DoNotOptimize(frame.pixelData().data());
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(Composite200Quads)
    ->Arg(static_cast<int>(FilterMode::Point))
    ->Arg(static_cast<int>(FilterMode::Bilinear))
    ->Unit(benchmark::kMillisecond);

// The bilinear composite on 1, 2, 4 and 8 threads: how the bands of rows scale.
void Composite200QuadsThreads(benchmark::State& state) {
    const int before = RasterWorkers::threadCount();
    RasterWorkers::SetThreadCount(static_cast<int>(state.range(0)));
    auto texture = std::make_shared<Texture2D>(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            texture->SetPixel32(x, y,
                                Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 128,
                                        static_cast<std::uint8_t>(((x / 16 + y / 16) & 1) ? 255 : 160)));
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> px(-100, 1280), py(-100, 800), size(80, 420);
    std::vector<Rect> rects;
    for (int i = 0; i < 200; ++i)
        rects.push_back({px(rng), py(rng), size(rng), size(rng)});
    RenderTexture frame(1280, 800);
    for (auto _ : state) {
        frame.Clear({0, 0, 0, 255});
        QuadBatch batch(frame);
        batch.SetTexture(texture);
        for (const Rect& r : rects)
            batch.AddRect(r, {1, 1, 1, 0.85f});
        batch.Flush();
        benchmark::DoNotOptimize(frame.pixelData().data());
    }
    RasterWorkers::SetThreadCount(before);
}
BENCHMARK(Composite200QuadsThreads)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// A layer of the reference size, bilinear: colour ramps under a checker of opaque and translucent squares.
std::shared_ptr<Texture2D> ReferenceLayer() {
    auto texture = std::make_shared<Texture2D>(1136, 640);
    for (int y = 0; y < 640; ++y)
        for (int x = 0; x < 1136; ++x)
            texture->SetPixel32(x, y,
                                Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 128,
                                        static_cast<std::uint8_t>(((x / 16 + y / 16) & 1) ? 255 : 160)));
    texture->SetFilterMode(FilterMode::Bilinear);
    return texture;
}

// A full-screen texture of the reference size drawn bilinear over a 1280 × 800 frame on one core: the
// composite of a captured or painted layer over the screen.
void BilinearFullScreenOneCore(benchmark::State& state) {
    const int before = RasterWorkers::threadCount();
    RasterWorkers::SetThreadCount(1);
    auto texture = ReferenceLayer();
    RenderTexture frame(1280, 800);
    frame.Clear({0, 0, 0, 255});
    for (auto _ : state) {
        QuadBatch batch(frame);
        batch.SetTexture(texture);
        batch.AddRect({0, 0, 1280, 800}, {1, 1, 1, 1});
        batch.Flush();
        benchmark::DoNotOptimize(frame.pixelData().data());
    }
    RasterWorkers::SetThreadCount(before);
    state.SetItemsProcessed(state.iterations() * 1280 * 800);
}
BENCHMARK(BilinearFullScreenOneCore)->Unit(benchmark::kMillisecond);

// The same texture turned by 20 degrees and drawn bilinear over the frame on one core: the gathered path a
// skeleton's turned parts take, measured beside the upright one above.
void BilinearTurnedFullScreenOneCore(benchmark::State& state) {
    const int before = RasterWorkers::threadCount();
    RasterWorkers::SetThreadCount(1);
    auto texture = ReferenceLayer();
    const float turn = 20.0f * 3.14159265f / 180.0f, c = std::cos(turn), s = std::sin(turn);
    Vector3 corners[4];
    const Vector2 half{820, 560}, centre{640, 400};
    const Vector2 offsets[4] = {{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
    for (int k = 0; k < 4; ++k)
        corners[k] = {centre.x + offsets[k].x * c - offsets[k].y * s, centre.y + offsets[k].x * s + offsets[k].y * c,
                      0};
    RenderTexture frame(1280, 800);
    frame.Clear({0, 0, 0, 255});
    for (auto _ : state) {
        QuadBatch batch(frame);
        batch.SetTexture(texture);
        batch.AddQuad(corners, {0, 0, 1, 1}, {1, 1, 1, 1});
        batch.Flush();
        benchmark::DoNotOptimize(frame.pixelData().data());
    }
    RasterWorkers::SetThreadCount(before);
    state.SetItemsProcessed(state.iterations() * 1280 * 800);
}
BENCHMARK(BilinearTurnedFullScreenOneCore)->Unit(benchmark::kMillisecond);

// Clearing a 4-sample target the outline's size and reading it back (the resolve), with nothing drawn.
void ClearAndResolveMsaa4(benchmark::State& state) {
    RenderTexture target(890, 592);
    target.SetAntiAliasing(4);
    for (auto _ : state) {
        target.Clear({0, 0, 0, 0});
        target.SamplesWritten();
        benchmark::DoNotOptimize(target.pixelData().data());
    }
}
BENCHMARK(ClearAndResolveMsaa4)->Unit(benchmark::kMicrosecond);

void ScaledBlitTo128(benchmark::State& state) {
    RenderTexture source(890, 592);
    source.Clear({200, 120, 40, 255});
    source.SetFilterMode(static_cast<FilterMode>(state.range(0)));
    RenderTexture dest(128, 128);
    for (auto _ : state) {
        Graphics::Blit(source, &dest);
        benchmark::DoNotOptimize(dest.pixelData().data());
    }
}
BENCHMARK(ScaledBlitTo128)
    ->Arg(static_cast<int>(FilterMode::Point))
    ->Arg(static_cast<int>(FilterMode::Bilinear))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
