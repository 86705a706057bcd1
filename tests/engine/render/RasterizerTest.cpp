/*
 * Draws small meshes into off-screen targets and compares the pixels read back with counts and
 * colours worked out by hand, or with a second drawing of the same scene. Most tests go through
 * one helper that maps a mesh unit to a pixel, so coordinates in a test can be read as pixel
 * positions. Others call the drawing functions directly to try immediate mode, clipping and
 * separate viewports. The last ones compare whole pictures across thread counts and across ways of
 * filling a multisampled target.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/GL.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RasterWorkers.h"
#include "engine/render/RenderTestUtil.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

using engine::Color;
using engine::Color32;
using engine::GL;
using engine::Graphics;
using engine::Material;
using engine::RenderTexture;
using render_test::At;
using render_test::Quad;
using render_test::Triangle;

namespace {

// Draws `mesh` into `target` with a pixel projection (one unit a pixel, origin bottom left).
void DrawPixels(RenderTexture& target, const engine::Mesh& mesh, const Material& material) {
    // Viewport and clip both cover the whole target. Integer coordinates fall on pixel edges and
    // pixel centres lie at halves, which the expected counts rely on.
    Graphics::DrawMesh(
        target, {0, 0, static_cast<float>(target.width()), static_cast<float>(target.height())},
        {0, 0, target.width(), target.height()}, mesh,
        engine::Matrix4x4::Ortho(0, static_cast<float>(target.width()), 0, static_cast<float>(target.height()), -1, 1),
        material);
}

std::shared_ptr<Material> TextShader() {
    // Checked with EXPECT because ASSERT cannot be used in a function that returns a value.
    auto m = Material::Create("GUI/Text Shader");
    EXPECT_TRUE(m);
    return m;
}

int PartialAlpha(const RenderTexture& t) {
    return render_test::CountWhere(t, [](Color32 p) { return p.a > 0 && p.a < 255; });
}

}  // namespace

// In the right triangle with legs of 10, a centre is inside when x + y < 9, which gives 9 + 8 +
// ... + 0 = 45 pixels. The 10 centres on the hypotenuse go to the other half of the square, 55,
// and together they make 100. The square from 0.5 to 4.5 takes the centres at 0.5 to 3.5 and
// leaves those at 4.5, so it covers 4 x 4.
TEST(Rasterizer, FillRuleCountsAreExact) {
    // Pixel centres on a shared edge belong to exactly one side; counts are known answers.
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<engine::Mesh>> meshes;
        int covered;
    } cases[] = {
        {"10 x 10 square", {Quad(0, 0, 10, 10)}, 100},
        {"right triangle: centres on the hypotenuse are outside", {Triangle({0, 0}, {10, 0}, {0, 10})}, 45},
        {"clockwise winding draws too", {Triangle({0, 0}, {0, 10}, {10, 0})}, 45},
        {"two halves of a square", {Triangle({0, 0}, {10, 0}, {0, 10}), Triangle({10, 0}, {10, 10}, {0, 10})}, 100},
        {"square at half-pixel offsets", {Quad(0.5f, 0.5f, 4.5f, 4.5f)}, 16},
        {"degenerate", {Triangle({0, 0}, {5, 5}, {10, 10})}, 0},
    };
    // With additive blending and a red of 1/255, a pixel's red counts how often it was drawn: 0 is
    // a gap, 1 is right, and 2 means both triangles claimed a shared edge. The meshes of a case
    // must therefore share one target.
    auto additive = Material::Create("Unlit/Additive");
    for (const auto& c : cases) {
        RenderTexture t(16, 16);
        for (const auto& m : c.meshes) {
            m->SetColors(std::vector<Color>(m->vertexCount(), Color(1.0f / 255, 0, 0, 1)));
            DrawPixels(t, *m, *additive);
        }
        int covered = 0, twice = 0;
        for (Color32 p : t.pixelData()) {
            covered += p.r > 0;
            twice += p.r > 1;
        }
        EXPECT_EQ(covered, c.covered) << c.what;
        EXPECT_EQ(twice, 0) << c.what;
    }
}

TEST(Rasterizer, MultisamplingGivesPartialAlphaEdgesAndSingleSamplingHardOnes) {
    auto material = TextShader();
    // The colour is fully opaque, so alpha between 0 and 255 can only come from partly covered
    // edge pixels.
    auto tri = Triangle({3.2f, 2.7f}, {60.1f, 10.3f}, {20.6f, 55.9f}, {0.2f, 0.4f, 0.9f, 1});
    for (int samples : {1, 2, 4, 8}) {
        RenderTexture t(64, 64);
        t.SetAntiAliasing(samples);
        t.Clear({0, 0, 0, 0});
        DrawPixels(t, *tri, *material);
        int partial = PartialAlpha(t);
        int opaque = render_test::CountWhere(t, [](Color32 p) { return p.a == 255; });
        // The triangle's area is about 1447 pixels, so the bound leaves ample room for edge pixels
        // at any sample count.
        EXPECT_GT(opaque, 500) << samples;
        if (samples == 1)
            EXPECT_EQ(partial, 0);
        else
            EXPECT_GT(partial, 40) << samples;
        EXPECT_EQ(At(t, 63, 63), Color32(0, 0, 0, 0)) << "untouched pixels stay clear";
        EXPECT_EQ(At(t, 0, 0), Color32(0, 0, 0, 0));
    }
}

TEST(Rasterizer, UntouchedPixelsStayClearUnderAlphaBlending) {
    RenderTexture t(32, 32);
    t.SetAntiAliasing(4);
    t.Clear({0, 0, 0, 0});
    DrawPixels(t, *Quad(8, 8, 24, 24, {1, 1, 1, 1}), *TextShader());
    int clear = render_test::CountWhere(t, [](Color32 p) { return p == Color32(0, 0, 0, 0); });
    EXPECT_EQ(clear, 32 * 32 - 16 * 16) << "an axis-aligned square on pixel edges has no partial pixels";
    EXPECT_EQ(At(t, 8, 8), Color32(255, 255, 255, 255));
}

TEST(Rasterizer, AlphaBlendingKeepsAnOpaqueTargetOpaque) {
    RenderTexture t(4, 4);
    t.Clear({0, 0, 255, 255});
    DrawPixels(t, *Quad(0, 0, 4, 4, {1, 0, 0, 0.5f}), *TextShader());
    // An alpha of 0.5 is stored as 128, leaving 127 parts of the blue. Alpha adds up as 128 + 127
    // = 255; were the source alpha multiplied by itself like the colour, it would come to about
    // 191 here and 64 on the clear target below.
    EXPECT_EQ(At(t, 1, 1), Color32(128, 0, 127, 255));
    RenderTexture clear(4, 4);
    DrawPixels(clear, *Quad(0, 0, 4, 4, {1, 0, 0, 0.5f}), *TextShader());
    EXPECT_EQ(At(clear, 1, 1), Color32(128, 0, 0, 128));
}

TEST(Rasterizer, BlendModes) {
    struct Case {
        const char* shader;
        Color32 expected;
    } cases[] = {
        {"Unlit/Color", Color32(255, 0, 0, 128)},         // replace: colour and alpha as they are
        {"Unlit/Additive", Color32(228, 100, 100, 255)},  // dst + src * a
    };
    for (const auto& c : cases) {
        RenderTexture t(2, 2);
        t.Clear({100, 100, 100, 255});
        auto m = Material::Create(c.shader);
        ASSERT_TRUE(m);
        m->SetColor(Color(1, 0, 0, 0.5f));
        DrawPixels(t, *Quad(0, 0, 2, 2), *m);
        EXPECT_EQ(At(t, 0, 0), c.expected) << c.shader;
    }
}

TEST(Rasterizer, VertexColoursAndUVsAreInterpolatedAtPixelCentres) {
    auto mesh = Quad(0, 0, 8, 1);
    // The first two vertices are on the left edge and the last two on the right, so red rises with
    // x.
    mesh->SetColors({{0, 0, 0, 1}, {0, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}});
    RenderTexture t(8, 1);
    DrawPixels(t, *mesh, *TextShader());
    // Sampling at centres means the ends are never reached: pixel 0 is 16 and pixel 7 is 239, not
    // 0 and 255.
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(At(t, x, 0).r, static_cast<int>((x + 0.5f) / 8 * 255 + 0.5f)) << x;

    auto tex = std::make_shared<engine::Texture2D>(4, 1);
    tex->SetFilterMode(engine::FilterMode::Point);
    for (int x = 0; x < 4; ++x)
        tex->SetPixel32(x, 0, Color32(static_cast<std::uint8_t>(x * 60), 0, 0, 255));
    auto unlit = Material::Create("Unlit/Texture");
    unlit->SetMainTexture(tex);
    DrawPixels(t, *Quad(0, 0, 8, 1), *unlit);
    EXPECT_EQ(At(t, 0, 0).r, 0);
    // Each of the four texels spans two pixels. The centre of pixel 3 is at 3.5 / 8 * 4 = 1.75, in
    // texel 1, whose red is 60.
    EXPECT_EQ(At(t, 3, 0).r, 60);
    EXPECT_EQ(At(t, 7, 0).r, 180);
    unlit->SetTextureScale("_MainTex", {0.5f, 1});
    unlit->SetTextureOffset("_MainTex", {0.5f, 0});
    DrawPixels(t, *Quad(0, 0, 8, 1), *unlit);
    // The coordinate of pixel 0 is 0.0625, which becomes 0.0625 * 0.5 + 0.5 = 0.53125. Times four
    // texels that is 2.125, so texel 2 is read.
    EXPECT_EQ(At(t, 0, 0).r, 120) << "scale and offset apply to the texture coordinates";
}

TEST(Rasterizer, ImmediateDrawingUsesThePixelMatrixAndRestoresIt) {
    // The outline pass: a drawing exactly the target's size, centred on the origin, fills it edge to edge.
    auto target = RenderTexture::GetTemporary(890, 592, 0, 4);
    target->Clear({0, 0, 0, 0});
    // Immediate drawing and ReadPixels take no target of their own; both work on the active one.
    Graphics::SetActiveTarget(target);
    auto material = TextShader();
    // DrawMeshNow is given no material, so the pass has to be set before it.
    ASSERT_TRUE(material->SetPass(0));
    engine::Matrix4x4 before = GL::projection();
    GL::PushMatrix();
    GL::LoadPixelMatrix(-445, 445, -296, 296);
    Graphics::DrawMeshNow(*Quad(-445, -296, 445, 296, {0, 0, 0, 1}), engine::Vector3{}, engine::Quaternion::identity());
    GL::PopMatrix();
    // The first element is the horizontal scale, which the pixel matrix sets to 2 / 890; it would
    // differ if the pop had not restored it.
    EXPECT_EQ(GL::projection().m[0], before.m[0]);
    engine::Texture2D outline(890, 592);
    outline.ReadPixels({0, 0, 890, 592}, 0, 0);
    // The target is detached before it is released, so the active target is not one already handed
    // back.
    Graphics::SetActiveTarget(nullptr);
    RenderTexture::ReleaseTemporary(target);
    // Opposite corner pixels are checked because a projection off by one pixel would leave one of
    // them clear.
    EXPECT_EQ(outline.GetPixel32(0, 0), Color32(0, 0, 0, 255));
    EXPECT_EQ(outline.GetPixel32(889, 591), Color32(0, 0, 0, 255));
    EXPECT_EQ(outline.GetPixel32(445, 296), Color32(0, 0, 0, 255));
}

TEST(Rasterizer, ClipRectangleBoundsEveryWrite) {
    RenderTexture t(10, 10);
    // Under the identity matrix the quad from -1 to 1 fills the whole viewport, so only the clip
    // limits it: columns 2 to 5 and rows 3 to 7, which is 4 x 5 = 20 pixels. Columns 1 and 6 are
    // the first ones outside.
    Graphics::DrawMesh(t, {0, 0, 10, 10}, {2, 3, 4, 5}, *Quad(-1, -1, 1, 1), engine::Matrix4x4::identity(),
                       *TextShader());
    int covered = render_test::CountWhere(t, [](Color32 p) { return p.a > 0; });
    EXPECT_EQ(covered, 20);
    EXPECT_EQ(At(t, 2, 3).a, 255);
    EXPECT_EQ(At(t, 1, 3).a, 0);
    EXPECT_EQ(At(t, 6, 3).a, 0);
}

TEST(Rasterizer, ThePictureIsTheSameWhateverTheThreadCount) {
    // Many overlapping, half-transparent triangles: any change of order would show.
    auto mesh = engine::Mesh::Create();
    std::vector<engine::Vector3> v;
    std::vector<Color> c;
    std::vector<std::uint32_t> idx;
    for (int i = 0; i < 300; ++i) {
        // The strides scatter neighbouring triangles over the target, and some run past its right
        // and top edges.
        float x = static_cast<float>((i * 37) % 200), y = static_cast<float>((i * 53) % 150);
        v.insert(v.end(), {{x, y, 0}, {x + 90.3f, y + 10.7f, 0}, {x + 20.1f, y + 70.9f, 0}});
        Color col(static_cast<float>(i % 7) / 7, static_cast<float>(i % 5) / 5, static_cast<float>(i % 3) / 3, 0.4f);
        c.insert(c.end(), {col, col, col});
        auto b = static_cast<std::uint32_t>(i * 3);
        idx.insert(idx.end(), {b, b + 1, b + 2});
    }
    mesh->SetVertices(v);
    mesh->SetColors(c);
    ASSERT_TRUE(mesh->SetTriangles(idx));
    auto draw = [&](int threads) {
        engine::RasterWorkers::SetThreadCount(threads);
        RenderTexture t(256, 200);
        t.SetAntiAliasing(4);
        DrawPixels(t, *mesh, *TextShader());
        return t.pixelData();
    };
    int before = engine::RasterWorkers::threadCount();
    auto single = draw(1);
    auto several = draw(6);
    // The count is put back before the comparison, so later tests are not left with six threads.
    engine::RasterWorkers::SetThreadCount(before);
    EXPECT_TRUE(single == several);
}

// A multisampled target resolves only the part its draws can have reached since its clear: triangles anywhere
// (corners, sub-pixel slivers, partly outside, in a viewport of their own) read back exactly as they do from a
// target whose samples are all resolved, and the pixels around them are the clear's colour.
TEST(Rasterizer, APartlyDrawnTargetReadsAsAWhollyResolvedOne) {
    // Four different non-zero channels make a pixel that was left out, zeroed or swapped stand out
    // from the clear colour.
    const Color32 clear(10, 20, 30, 40);
    struct Case {
        const char* what;
        std::shared_ptr<engine::Mesh> mesh;
        engine::Rect viewport;
    } cases[] = {
        {"a triangle in the middle", Triangle({20.3f, 10.7f}, {30.1f, 12.2f}, {24.5f, 19.9f}), {0, 0, 48, 32}},
        {"a sliver along the bottom edge", Triangle({0, 0.1f}, {47.9f, 0}, {47.9f, 0.4f}), {0, 0, 48, 32}},
        {"the top right corner", Quad(46.6f, 30.6f, 48, 32), {0, 0, 48, 32}},
        {"half outside on the left", Triangle({-9, 3}, {6.5f, 8}, {-2, 29}), {0, 0, 48, 32}},
        {"in a viewport of its own", Quad(1.2f, 1.7f, 9.6f, 8.3f), {17, 5, 16, 12}},
    };
    for (int samples : {2, 4, 8}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(samples) + " samples");
            // Draws the same mesh with the samples either known to be clear or rebuilt from
            // pixels, which leaves no record of a small drawn part to rely on.
            auto draw = [&](bool samplesKnownClear) {
                auto target = std::make_shared<RenderTexture>(48, 32);
                target->SetAntiAliasing(samples);
                target->Clear(clear);
                if (!samplesKnownClear) {  // the same samples, made from pixels written directly
                    target->mutablePixelData().assign(48 * 32, clear);
                    // Tells the target its pixels were written behind its back; the samples must
                    // then follow from them.
                    target->PixelsChanged();
                }
                auto material = TextShader();
                // The projection spans the viewport and not the target, so mesh coordinates count
                // from the viewport's corner: in the last case the quad's left edge at 1.2 lands
                // at 17 + 1.2 = 18.2.
                Graphics::DrawMesh(*target, c.viewport, {0, 0, 48, 32}, *c.mesh,
                                   engine::Matrix4x4::Ortho(0, c.viewport.width, 0, c.viewport.height, -1, 1),
                                   *material);
                return target->pixelData();
            };
            const engine::PixelBuffer part = draw(true);
            EXPECT_TRUE(part == draw(false));
            // Two pictures in which nothing was drawn would also be equal, so some pixel must
            // differ from the clear.
            EXPECT_GT(std::count_if(part.begin(), part.end(), [&](Color32 p) { return p != clear; }), 0);
        }
    }
    // A writer that names no part may have written anywhere: the whole target resolves.
    RenderTexture t(48, 32);
    t.SetAntiAliasing(4);
    t.Clear(clear);
    // Names a small part first, so the request for all samples that follows has to widen it; the
    // pixel written below lies far outside that part.
    t.sampleData({2, 2, 3, 3});
    Color32* samples = t.sampleData();
    // A pixel's samples lie side by side, so the last pixel, 31 * 48 + 47 = 1535, owns entries
    // 6140 to 6143. All four are set, so they average to pure red.
    for (int s = 0; s < 4; ++s)
        samples[(31 * 48 + 47) * 4 + s] = Color32(255, 0, 0, 255);
    t.SamplesWritten();
    EXPECT_EQ(At(t, 47, 31), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(t, 0, 0), clear);
}
