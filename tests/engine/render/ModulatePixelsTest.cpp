// The rasterizer's own kernels for colour × texel programs must draw what the programs' Shade draws: exactly, but
// for flat bilinear pixels, which are filtered in fixed point and come within two units of the float filter (and
// whose wide kernels draw exactly what their own pixel-by-pixel path draws).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/render/ModulatePixels.h"
#include "engine/render/Modulation.h"
#include "engine/render/PixelMath.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

using engine::BlendMode;
using engine::Color;
using engine::Color32;
using engine::FilterMode;
using engine::Modulation;
using engine::RenderTexture;
using engine::Texture2D;
using engine::TextureSampler;
using engine::TextureWrapMode;
using engine::Vector2;
using engine::Vector3;

namespace {

// Shade written out from the description, as the built-in programs do it.
struct ShadeOnly {
    static constexpr unsigned kInputs = engine::kInputColor | engine::kInputUV0;
    Modulation m;
    bool Shade(const engine::Varyings& in, Color& out) const {
        out = m.colour == Modulation::Colour::VertexTimesTint ? in.color * m.tint : m.tint;
        if (m.texel == Modulation::Texel::All)
            out = out * m.sampler.Sample(in.uv0);
        if (m.texel == Modulation::Texel::AlphaOnly)
            out.a *= m.sampler.Sample(in.uv0).a;
        return true;
    }
};

// The same program, telling the rasterizer what it computes.
struct Described : ShadeOnly {
    Modulation modulation() const { return m; }
};

struct Scene {
    std::vector<Vector3> positions;
    std::vector<Vector2> screen, uv;
    std::vector<Color> colours;
    std::vector<std::uint32_t> indices;
    engine::MeshView view() const {
        engine::MeshView v;
        v.positions = positions.data();
        v.vertexCount = positions.size();
        v.colors = colours.data();
        v.uv0 = uv.data();
        v.indices = indices.data();
        v.indexCount = indices.size();
        return v;
    }
};

// Triangles of every kind: large, tiny, slivers, axis-aligned quads on and off the pixel grid, flat and
// varying colours (some out of 0..1, some fully opaque or clear), texture coordinates beyond 0..1.
Scene MakeScene(unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> pos(-20, 120), big(-150, 150), small(-4, 4), col(-0.2f, 1.2f),
        uvd(-1.5f, 2.5f), unit(0, 1);
    Scene s;
    auto vertex = [&](float x, float y, Color c, Vector2 t) {
        s.positions.push_back({x, y, 0});
        s.screen.push_back({x, y});
        s.colours.push_back(c);
        s.uv.push_back(t);
    };
    for (int i = 0; i < 160; ++i) {
        const auto base = static_cast<std::uint32_t>(s.positions.size());
        const float x = pos(rng), y = pos(rng);
        const Color flat{col(rng), col(rng), col(rng), i % 5 == 0 ? 1.0f : i % 7 == 0 ? 0.0f : unit(rng)};
        auto colour = [&] { return i % 2 ? flat : Color{col(rng), col(rng), col(rng), col(rng)}; };
        if (i % 4 == 0) {  // an axis-aligned quad with a uv rectangle
            const float w = std::round(big(rng) / 3), h = std::round(big(rng) / 3);
            const float f = i % 8 == 0 ? 0.0f : unit(rng);
            const float x0 = std::round(x) + f, y0 = std::round(y) + f;
            const float u0 = uvd(rng), v0 = uvd(rng), u1 = uvd(rng), v1 = uvd(rng);
            vertex(x0, y0, flat, {u0, v0});
            vertex(x0, y0 + h, flat, {u0, v1});
            vertex(x0 + w, y0 + h, flat, {u1, v1});
            vertex(x0 + w, y0, flat, {u1, v0});
            s.indices.insert(s.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            continue;
        }
        const float spread = i % 4 == 1 ? 0.3f : i % 4 == 2 ? 0.05f : 1.0f;
        vertex(x, y, colour(), {uvd(rng), uvd(rng)});
        if (i % 4 == 3) {  // a sliver
            const float dx = big(rng), dy = big(rng);
            vertex(x + dx, y + dy, colour(), {uvd(rng), uvd(rng)});
            vertex(x + dx * 0.5f + unit(rng), y + dy * 0.5f + unit(rng), colour(), {uvd(rng), uvd(rng)});
        } else {
            vertex(x + big(rng) * spread + small(rng), y + big(rng) * spread, colour(), {uvd(rng), uvd(rng)});
            vertex(x + big(rng) * spread, y + big(rng) * spread + small(rng), colour(), {uvd(rng), uvd(rng)});
        }
        s.indices.insert(s.indices.end(), {base, base + 1, base + 2});
    }
    return s;
}

// Random texels, many of them fully clear (alpha drawn below `clearBelow`) or fully opaque (above `opaqueAbove`).
std::shared_ptr<Texture2D> MakeTexture(unsigned seed, int width = 23, int height = 17, int clearBelow = 80,
                                       int opaqueAbove = 180) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    auto t = std::make_shared<Texture2D>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int a = byte(rng);
            t->SetPixel32(x, y,
                          Color32(static_cast<std::uint8_t>(byte(rng)), static_cast<std::uint8_t>(byte(rng)),
                                  static_cast<std::uint8_t>(byte(rng)),
                                  static_cast<std::uint8_t>(a < clearBelow    ? 0
                                                            : a > opaqueAbove ? 255
                                                                              : a)));
        }
    return t;
}

template <class Program>
engine::PixelBuffer Draw(const Scene& scene, const Program& program, BlendMode blend, int samples,
                         engine::PixelRect clip) {
    RenderTexture target(131, 127);
    target.SetAntiAliasing(samples);
    target.Clear({40, 90, 160, 200});
    engine::RasterTarget raster;
    raster.samples = target.sampleData();
    raster.width = target.width();
    raster.height = target.height();
    raster.sampleCount = samples;
    raster.viewport = {0, 0, 131, 127};
    raster.clip = clip;
    engine::Rasterizer::DrawScreen(scene.view(), scene.screen.data(), raster, program, blend);
    target.SamplesWritten();
    return target.pixelData();
}

// How far the fixed-point bilinear filter may stray from the float one, per channel (a unit of its own rounding,
// and one more where the blend's weight, alpha, moved by a unit too).
constexpr int kBilinearTolerance = 2;

// Pixels of `actual` with a channel more than `tolerance` from `expected`'s.
int Differing(std::span<const Color32> expected, std::span<const Color32> actual, int tolerance) {
    int differing = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        const Color32 e = expected[i], a = actual[i];
        const int far = std::max({std::abs(e.r - a.r), std::abs(e.g - a.g), std::abs(e.b - a.b), std::abs(e.a - a.a)});
        differing += far > tolerance ? 1 : 0;
    }
    return differing;
}

// The pixels the fast program draws otherwise than the reference, alpha-blended through `clip`.
template <class Reference, class Fast>
int Differing(const Scene& scene, const Reference& reference, const Fast& fast, engine::PixelRect clip, int tolerance) {
    return Differing(Draw(scene, reference, BlendMode::Alpha, 1, clip), Draw(scene, fast, BlendMode::Alpha, 1, clip),
                     tolerance);
}

}  // namespace

TEST(ModulatePixels, KernelsDrawWhatShadeDraws) {
    const Scene scene = MakeScene(5);
    auto texture = MakeTexture(9);
    struct Case {
        Modulation::Colour colour;
        Modulation::Texel texel;
        Color tint;
    } cases[] = {
        {Modulation::Colour::VertexTimesTint, Modulation::Texel::None, {1, 1, 1, 1}},
        {Modulation::Colour::VertexTimesTint, Modulation::Texel::All, {0.9f, 0.6f, 1.0f, 0.8f}},
        {Modulation::Colour::VertexTimesTint, Modulation::Texel::AlphaOnly, {1, 0.5f, 0.25f, 1}},
        {Modulation::Colour::Tint, Modulation::Texel::None, {0.3f, 0.6f, 0.9f, 0.5f}},
        {Modulation::Colour::Tint, Modulation::Texel::All, {1, 1, 1, 1}},
    };
    for (const Case& c : cases)
        for (FilterMode filter : {FilterMode::Point, FilterMode::Bilinear})
            for (TextureWrapMode wrap : {TextureWrapMode::Repeat, TextureWrapMode::Clamp})
                for (BlendMode blend : {BlendMode::Alpha, BlendMode::Additive, BlendMode::Replace})
                    for (int samples : {1, 2, 4, 8}) {
                        const bool textured = c.texel != Modulation::Texel::None;
                        if (!textured && (filter != FilterMode::Point || wrap != TextureWrapMode::Repeat))
                            continue;
                        texture->SetFilterMode(filter);
                        texture->SetWrapMode(wrap);
                        ShadeOnly reference;
                        reference.m = {c.colour, c.tint, c.texel,
                                       TextureSampler::For(texture.get(), {1.25f, 0.75f}, {0.1f, -0.3f})};
                        const Described fast{reference};
                        const engine::PixelRect clip =
                            samples == 2 ? engine::PixelRect{7, 11, 90, 100} : engine::PixelRect{0, 0, 131, 127};
                        const std::string what = "case " + std::to_string(&c - cases) + " filter " +
                                                 std::to_string(static_cast<int>(filter)) + " wrap " +
                                                 std::to_string(static_cast<int>(wrap)) + " blend " +
                                                 std::to_string(static_cast<int>(blend)) + " samples " +
                                                 std::to_string(samples);
                        const auto expected = Draw(scene, reference, blend, samples, clip);
                        const auto actual = Draw(scene, fast, blend, samples, clip);
                        ASSERT_EQ(expected.size(), actual.size());
                        const int tolerance = textured && filter == FilterMode::Bilinear ? kBilinearTolerance : 0;
                        EXPECT_EQ(Differing(expected, actual, tolerance), 0) << what;
                    }
}

TEST(ModulatePixels, TheSceneDrawsSomethingOfEveryKind) {
    // Guards the comparison above against an empty picture: partial, opaque and untouched pixels all occur.
    const Scene scene = MakeScene(5);
    ShadeOnly program;
    program.m = {Modulation::Colour::VertexTimesTint, {1, 1, 1, 1}, Modulation::Texel::None, {}};
    const auto pixels = Draw(scene, program, BlendMode::Alpha, 4, {0, 0, 131, 127});
    int untouched = 0, changed = 0;
    for (Color32 p : pixels)
        (p == Color32(40, 90, 160, 200) ? untouched : changed) += 1;
    EXPECT_GT(untouched, 500);
    EXPECT_GT(changed, 5000);
}

TEST(ModulatePixels, WholeTargetRectanglesDrawWhatShadeDraws) {
    // Rectangles over the whole target, as a layer composite draws them: the long runs over fixed texel rows that
    // the wide kernels take, magnified, one texel a pixel and minified, inside the texture and over its edges.
    auto texture = MakeTexture(4);
    auto wide = MakeTexture(11, 200, 150, 60, 200);
    struct Span {
        float u0, v0, u1, v1;
    } spans[] = {
        {0, 0, 131.0f / 200, 127.0f / 150},  // one texel a pixel
        {0.1f, 0.2f, 0.6f, 0.7f},            // magnified
        {0, 0, 1, 1},                        // slightly minified
        {-0.3f, -0.2f, 1.4f, 1.1f},          // over the edges
        {0.05f, 0.3f, 0.05f + 0.58f, 0.9f},  // close to one texel a pixel
    };
    // A texture one texel wide (no pair of columns to blend between) and one a single row high.
    auto thin = std::make_shared<Texture2D>(1, 9);
    auto flat = std::make_shared<Texture2D>(37, 1);
    for (int y = 0; y < 9; ++y)
        thin->SetPixel32(0, y, Color32(static_cast<std::uint8_t>(y * 30), 200, 40, static_cast<std::uint8_t>(y * 31)));
    for (int x = 0; x < 37; ++x)
        flat->SetPixel32(x, 0, Color32(90, static_cast<std::uint8_t>(x * 7), 10, static_cast<std::uint8_t>(x * 7)));
    // The whole target, and a rectangle with fractional edges drawn through a clip that cuts its rows short
    // (so runs stop before the last column and row, and start inside the rectangle).
    struct Placement {
        Vector2 from, to;
        engine::PixelRect clip;
    } placements[] = {{{0, 0}, {131, 127}, {0, 0, 131, 127}}, {{3.4f, 2.7f}, {128.6f, 120.2f}, {9, 5, 110, 100}}};
    for (const Span& span : spans)
        for (const auto& [from, to, clip] : placements) {
            Scene scene;
            const Vector2 corners[4] = {from, {from.x, to.y}, to, {to.x, from.y}};
            const Vector2 uvs[4] = {{span.u0, span.v0}, {span.u0, span.v1}, {span.u1, span.v1}, {span.u1, span.v0}};
            for (int k = 0; k < 4; ++k) {
                scene.positions.push_back({corners[k].x, corners[k].y, 0});
                scene.screen.push_back(corners[k]);
                scene.colours.push_back({1, 1, 1, 1});
                scene.uv.push_back(uvs[k]);
            }
            scene.indices = {0, 1, 2, 0, 2, 3};
            for (Modulation::Texel texel : {Modulation::Texel::All, Modulation::Texel::AlphaOnly})
                for (Color tint : {Color{1, 1, 1, 1}, Color{0.9f, 0.6f, 1.0f, 0.8f}})
                    for (FilterMode filter : {FilterMode::Point, FilterMode::Bilinear})
                        for (TextureWrapMode wrap : {TextureWrapMode::Repeat, TextureWrapMode::Clamp})
                            for (const auto& source : {texture, wide, thin, flat}) {
                                source->SetFilterMode(filter);
                                source->SetWrapMode(wrap);
                                ShadeOnly reference;
                                reference.m = {Modulation::Colour::VertexTimesTint, tint, texel,
                                               TextureSampler::For(source.get())};
                                const Described fast{reference};
                                const int tolerance = filter == FilterMode::Bilinear ? kBilinearTolerance : 0;
                                EXPECT_EQ(Differing(scene, reference, fast, clip, tolerance), 0)
                                    << "span " << (&span - spans) << " texel " << static_cast<int>(texel) << " tint "
                                    << tint.g << " filter " << static_cast<int>(filter) << " wrap "
                                    << static_cast<int>(wrap) << " texture " << source->width() << " edges " << from.x;
                            }
        }
}

TEST(ModulatePixels, TurnedRectanglesDrawWhatShadeDraws) {
    // A picture turned and mirrored over the whole target, as a skeleton's parts are drawn: long runs whose texel
    // rows change along the row (the gathered kernel, in chunks of groups), reaching past every edge of the
    // texture, over textures of one texel, one column and many.
    auto wide = MakeTexture(3, 61, 45, 60, 200);
    auto dot = std::make_shared<Texture2D>(1, 1);
    dot->SetPixel32(0, 0, Color32(200, 100, 50, 180));
    auto pair = std::make_shared<Texture2D>(2, 2);
    for (int k = 0; k < 4; ++k)
        pair->SetPixel32(k % 2, k / 2, Color32(static_cast<std::uint8_t>(60 * k), 250, 30, k == 2 ? 0 : 255));
    struct Turn {
        float degrees, mirror, size;
    } turns[] = {{0.4f, 1, 1.3f}, {20, 1, 1.5f}, {90, 1, 1.0f}, {135, -1, 1.6f}, {180, 1, 0.7f}, {-63, -1, 2.2f}};
    for (const Turn& turn : turns) {
        const float r = turn.degrees * 3.14159265f / 180.0f, c = std::cos(r), s = std::sin(r);
        const Vector2 centre{65.3f, 63.6f};
        const float hx = 60 * turn.size * turn.mirror, hy = 50 * turn.size;
        const Vector2 offsets[4] = {{-hx, -hy}, {-hx, hy}, {hx, hy}, {hx, -hy}};
        Scene scene;
        const Vector2 uvs[4] = {{-0.2f, -0.1f}, {-0.2f, 1.15f}, {1.1f, 1.15f}, {1.1f, -0.1f}};
        for (int k = 0; k < 4; ++k) {
            const Vector2 p{centre.x + offsets[k].x * c - offsets[k].y * s,
                            centre.y + offsets[k].x * s + offsets[k].y * c};
            scene.positions.push_back({p.x, p.y, 0});
            scene.screen.push_back(p);
            scene.colours.push_back({1, 1, 1, 1});
            scene.uv.push_back(uvs[k]);
        }
        scene.indices = {0, 1, 2, 0, 2, 3};
        for (Modulation::Texel texel : {Modulation::Texel::All, Modulation::Texel::AlphaOnly})
            for (Color tint : {Color{1, 1, 1, 1}, Color{0.9f, 0.6f, 1.0f, 0.8f}})
                for (TextureWrapMode wrap : {TextureWrapMode::Repeat, TextureWrapMode::Clamp})
                    for (const auto& source : {wide, dot, pair}) {
                        source->SetFilterMode(FilterMode::Bilinear);
                        source->SetWrapMode(wrap);
                        ShadeOnly reference;
                        reference.m = {Modulation::Colour::VertexTimesTint, tint, texel,
                                       TextureSampler::For(source.get())};
                        const Described fast{reference};
                        const engine::PixelRect clip{2, 3, 127, 121};
                        EXPECT_EQ(Differing(scene, reference, fast, clip, kBilinearTolerance), 0)
                            << "turn " << turn.degrees << " texel " << static_cast<int>(texel) << " tint " << tint.g
                            << " wrap " << static_cast<int>(wrap) << " texture " << source->width();
                    }
    }
}

namespace {

// One row of `count` pixels from column `x` drawn by a flat bilinear kernel, through its wide runs (`wide`) or pixel
// by pixel as Shade draws them, over a background.
template <Modulation::Texel Use>
std::vector<Color32> DrawRow(const Modulation& m, const engine::raster_detail::Plane (&uv)[2], int x, int count,
                             bool wide) {
    using Kernel =
        engine::raster_detail::ModulatePixels<true, Use, engine::raster_detail::TexelFetch::Bilinear, BlendMode::Alpha>;
    engine::raster_detail::KernelScratch scratch;
    Kernel pixels(m, Color{1, 1, 1, 1}, nullptr, uv, scratch);
    std::vector<Color32> row(static_cast<std::size_t>(count), Color32(40, 90, 160, 200));
    pixels.Begin(x, 5);
    if (wide)
        pixels.template Run<BlendMode::Alpha, 1>(row.data(), count);
    else
        engine::raster_detail::RunEach<BlendMode::Alpha, 1>(pixels, row.data(), count);
    return row;
}

// Textures at the edges the bilinear kernels must meet: many texels, one texel, one column, one row, every texel
// clear and every texel opaque.
struct EdgeTextures {
    std::shared_ptr<Texture2D> wide = MakeTexture(3, 61, 45, 60, 200);
    std::shared_ptr<Texture2D> dot = Filled(1, 1, [](int, int) { return Color32(200, 100, 50, 180); });
    std::shared_ptr<Texture2D> column = MakeTexture(5, 1, 9);
    std::shared_ptr<Texture2D> line = MakeTexture(6, 37, 1);
    std::shared_ptr<Texture2D> clear =
        Filled(16, 16, [](int x, int) { return Color32(static_cast<std::uint8_t>(x * 16), 255, 90, 0); });
    std::shared_ptr<Texture2D> opaque = MakeTexture(7, 19, 13, 0, 0);

    template <typename Texel>
    static std::shared_ptr<Texture2D> Filled(int width, int height, Texel texel) {
        auto t = std::make_shared<Texture2D>(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                t->SetPixel32(x, y, texel(x, y));
        return t;
    }
};

}  // namespace

TEST(ModulatePixels, WideBilinearRunsDrawWhatTheirPixelsDraw) {
    // The eight-lane fixed-point kernels and the one-pixel path take the same steps: equal to the bit, over
    // upright and turned rows, magnified, minified, at extreme scales, past every edge, over textures of one texel,
    // one column, one row and many. Clear texels leave the background and opaque ones stay opaque.
    const auto [wide, dot, column, line, clear, opaque] = EdgeTextures();
    using engine::raster_detail::Plane;
    struct Row {
        Plane u, v;
        const char* what;
    } rows[] = {
        {{0.01f, 0.0071f, 0}, {0.37f, 0, 0.003f}, "upright, magnified"},
        {{-0.05f, 0.0163f, 0}, {0.5f, 0, 0}, "upright, one to one"},
        {{-0.3f, 0.043f, 0}, {0.8f, 0, 0}, "upright, minified, over the edges"},
        {{0.2f, 1e-7f, 0}, {0.5f, 0, 0}, "upright, a texel stretched over the row"},
        {{-3.0f, 0.75f, 0}, {-2.2f, 0, 0}, "upright, far outside"},
        {{0.1f, 0.006f, 0}, {-0.1f, 0.0051f, 0}, "turned"},
        {{1.1f, -0.0071f, 0}, {-0.2f, 0.0069f, 0}, "turned, mirrored, past every edge"},
        {{0.5f, 1e-6f, 0}, {0.05f, 0.009f, 0}, "turned a quarter"},
        {{-5.0f, 0.9f, 0}, {7.0f, -1.3f, 0}, "turned, far outside"},
    };
    for (const Row& r : rows)
        for (TextureWrapMode wrap : {TextureWrapMode::Repeat, TextureWrapMode::Clamp})
            for (Color tint : {Color{1, 1, 1, 1}, Color{0.9f, 0.6f, 1.0f, 0.8f}})
                for (const auto& source : {wide, dot, column, line, clear, opaque}) {
                    source->SetFilterMode(FilterMode::Bilinear);
                    source->SetWrapMode(wrap);
                    const Modulation m{Modulation::Colour::Tint, tint, Modulation::Texel::All,
                                       TextureSampler::For(source.get())};
                    const Plane uv[2] = {r.u, r.v};
                    const std::string what = std::string(r.what) + " wrap " + std::to_string(static_cast<int>(wrap)) +
                                             " tint " + std::to_string(tint.g) + " texture " +
                                             std::to_string(source->width());
                    const auto fast = DrawRow<Modulation::Texel::All>(m, uv, 3, 203, true);
                    EXPECT_EQ(fast, DrawRow<Modulation::Texel::All>(m, uv, 3, 203, false)) << what;
                    Modulation alpha = m;
                    alpha.texel = Modulation::Texel::AlphaOnly;
                    EXPECT_EQ(DrawRow<Modulation::Texel::AlphaOnly>(alpha, uv, 3, 203, true),
                              DrawRow<Modulation::Texel::AlphaOnly>(alpha, uv, 3, 203, false))
                        << what << " alpha only";
                    for (Color32 p : fast) {
                        if (source == clear) {
                            ASSERT_EQ(p, Color32(40, 90, 160, 200)) << what;
                        }
                        if (source == opaque && tint.a == 1.0f) {
                            ASSERT_EQ(p.a, 255) << what;
                        }
                    }
                }
}

namespace {

// A draw's spans of rows, each with its triangle's planes, column, row and length.
struct Span {
    int planes, x, y, count;
};

// The spans drawn by one flat bilinear draw, each span into its own row of a background: through the wide runs, with
// one scratch for the whole draw as the rasterizer keeps it (`wide`), or pixel by pixel.
template <Modulation::Texel Use>
std::vector<std::vector<Color32>> DrawSpans(const Modulation& m,
                                            const std::vector<std::array<engine::raster_detail::Plane, 2>>& planes,
                                            const std::vector<Span>& spans, bool wide) {
    using Kernel =
        engine::raster_detail::ModulatePixels<true, Use, engine::raster_detail::TexelFetch::Bilinear, BlendMode::Alpha>;
    engine::raster_detail::KernelScratch scratch;
    std::vector<std::vector<Color32>> rows;
    for (const Span& s : spans) {
        Kernel pixels(m, Color{1, 1, 1, 1}, nullptr, planes[static_cast<std::size_t>(s.planes)].data(), scratch);
        std::vector<Color32> row(200, Color32(40, 90, 160, 200));
        pixels.Begin(s.x, s.y);
        if (wide)
            pixels.template Run<BlendMode::Alpha, 1>(row.data() + s.x, s.count);
        else
            engine::raster_detail::RunEach<BlendMode::Alpha, 1>(pixels, row.data() + s.x, s.count);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

TEST(ModulatePixels, UprightDrawsKeepTheirPixelsOverManyRows) {
    // The upright kernel keeps each draw's columns and filtered texel rows from row to row; whatever it kept, every
    // row draws what the one-pixel path draws, to the bit: rows that start and end anywhere (a triangle's left and
    // right halves, a run cut short), that repeat, step and skip texel rows, a second triangle's planes in between,
    // a sheared picture whose columns move every row, and the last column and row of the texture.
    const auto [wide, dot, column, line, clear, opaque] = EdgeTextures();
    using engine::raster_detail::Plane;
    const std::vector<std::array<Plane, 2>> planes = {
        {Plane{0.01f, 0.0043f, 0}, Plane{-0.05f, 0, 0.0061f}},          // magnified a little
        {Plane{0.01f + 1e-7f, 0.0043f, 0}, Plane{-0.05f, 0, 0.0061f}},  // the other triangle of the same quad
        {Plane{-0.2f, 0.0093f, 0}, Plane{1.1f, 0, -0.027f}},            // minified, mirrored, past every edge
        {Plane{0.3f, 0.0021f, 0.0017f}, Plane{0.2f, 0, 0.0044f}},       // sheared
    };
    std::vector<Span> spans;
    for (int y = 0; y < 40; ++y)
        spans.push_back({0, 3, y, 1 + y * 4});  // growing from a fixed left edge
    for (int y = 0; y < 40; ++y)
        spans.push_back({1, 4 + y * 4, y, 190 - y * 4});  // shrinking from the right
    for (int y = 10; y < 30; ++y)
        spans.push_back({y % 2, 11 + y % 9, y, 150 - 2 * (y % 13)});  // the two triangles row by row
    for (int y = 0; y < 70; y += 3)
        spans.push_back({2, 1 + y % 17, y, 180});
    for (int y = 0; y < 20; ++y)
        spans.push_back({3, 7, y, 160});
    for (TextureWrapMode wrap : {TextureWrapMode::Repeat, TextureWrapMode::Clamp})
        for (Color tint : {Color{1, 1, 1, 1}, Color{0.9f, 0.6f, 1.0f, 0.8f}})
            for (const auto& source : {wide, dot, column, line, opaque}) {
                source->SetFilterMode(FilterMode::Bilinear);
                source->SetWrapMode(wrap);
                const std::string what = "wrap " + std::to_string(static_cast<int>(wrap)) + " tint " +
                                         std::to_string(tint.g) + " texture " + std::to_string(source->width()) +
                                         " x " + std::to_string(source->height());
                Modulation m{Modulation::Colour::Tint, tint, Modulation::Texel::All, TextureSampler::For(source.get())};
                EXPECT_EQ(DrawSpans<Modulation::Texel::All>(m, planes, spans, true),
                          DrawSpans<Modulation::Texel::All>(m, planes, spans, false))
                    << what;
                m.texel = Modulation::Texel::AlphaOnly;
                EXPECT_EQ(DrawSpans<Modulation::Texel::AlphaOnly>(m, planes, spans, true),
                          DrawSpans<Modulation::Texel::AlphaOnly>(m, planes, spans, false))
                    << what << " alpha only";
            }
}
