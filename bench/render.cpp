// Renderer benchmarks that set the game's frame budget: the outline raster, a full-frame composite and the
// downscaled copy the progress tests read.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace {

using namespace engine;

// A 100 × 100 grid of cells, two triangles each (20 000), jittered, with vertex colours: like a picture mesh.
std::shared_ptr<Mesh> PictureMesh() {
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
            for (Vector3 v : {Vector3{x0, y0, 0}, Vector3{x0, y1, 0}, Vector3{x1, y1, 0}, Vector3{x1, y0, 0}}) {
                vertices.push_back({v.x + jitter(rng), v.y + jitter(rng), 0});
                colors.push_back({channel(rng), channel(rng), channel(rng), c % 3 == 0 ? 0.6f : 1.0f});
            }
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    auto mesh = Mesh::Create();
    mesh->SetIndexFormat(IndexFormat::UInt32);
    mesh->SetVertices(std::move(vertices));
    mesh->SetColors(std::move(colors));
    mesh->SetTriangles(std::move(indices));
    return mesh;
}

void OutlineRasterMsaa4(benchmark::State& state) {
    auto mesh = PictureMesh();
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

void Composite200Quads(benchmark::State& state) {
    auto texture = std::make_shared<Texture2D>(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            texture->SetPixel32(x, y, Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 128,
                                              static_cast<std::uint8_t>(((x / 16 + y / 16) & 1) ? 255 : 160)));
    texture->SetFilterMode(static_cast<FilterMode>(state.range(0)));
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> px(-100, 1280), py(-100, 800), size(80, 420);
    std::vector<Rect> rects;
    for (int i = 0; i < 200; ++i) rects.push_back({px(rng), py(rng), size(rng), size(rng)});
    RenderTexture frame(1280, 800);
    for (auto _ : state) {
        frame.Clear({0, 0, 0, 255});
        QuadBatch batch(frame);
        batch.SetTexture(texture);
        for (const Rect& r : rects) batch.AddRect(r, {1, 1, 1, 0.85f});
        batch.Flush();
        benchmark::DoNotOptimize(frame.pixelData().data());
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(Composite200Quads)->Arg(static_cast<int>(FilterMode::Point))->Arg(static_cast<int>(FilterMode::Bilinear))
    ->Unit(benchmark::kMillisecond);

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
BENCHMARK(ScaledBlitTo128)->Arg(static_cast<int>(FilterMode::Point))->Arg(static_cast<int>(FilterMode::Bilinear))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
