#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Texture2D.h"
#include "game/canvas/brush/BrushContext.h"
#include "game/canvas/brush/BrushShaders.h"
#include "game/canvas/brush/PointColor.h"
#include "game/canvas/utils/ColorUtil.h"
#include "game/canvas/utils/MaterialCache.h"
#include "game/canvas/utils/MathUtil.h"
#include "game/canvas/utils/MeshUtil.h"
#include "game/canvas/utils/Tween.h"

using namespace Pinselo::Utils;

TEST(ToolkitUtilsTest, ColourConversionsKeepTheirEdgeCases) {
    struct Case {
        float r, g, b, h, s, v;
    };
    const Case cases[] = {
        {1, 1, 1, 0, 0, 1},              // white
        {0, 0, 0, -1, 0, 0},             // black has no hue
        {1, 0, 0, 0, 1, 1},              // red
        {0, 0, 1, 2.0f / 3.0f, 1, 1},    // blue
        {0.5f, 0.5f, 0.5f, 0, 0, 0.5f},  // grey
        {1, 0, 1, 5.0f / 6.0f, 1, 1},    // magenta: a negative angle wraps
    };
    for (const Case& c : cases) {
        float h, s, v;
        ColorUtil::RgbToHsv(c.r, c.g, c.b, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-6) << c.r << c.g << c.b;
        EXPECT_NEAR(s, c.s, 1e-6);
        EXPECT_NEAR(v, c.v, 1e-6);
        float r, g, b;
        ColorUtil::HsvToRgb(c.h, c.s, c.v, r, g, b);
        EXPECT_NEAR(r, c.r, 1e-6);
        EXPECT_NEAR(g, c.g, 1e-6);
        EXPECT_NEAR(b, c.b, 1e-6);
    }
    float r, g, b;
    ColorUtil::HsvToRgb(1, 1, 1, r, g, b);  // a hue of 1 is red again
    EXPECT_EQ(r, 1);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 0);
}

TEST(ToolkitUtilsTest, SettingAChannelToItsValueLeavesTheOtherFormAlone) {
    Pinselo::Tools::PointColor c;
    c.SetH(0.25f);  // a green
    c.SetS(0);      // grey: the hue stays what was set, not what the grey would give
    c.SetR(c.R());
    EXPECT_FLOAT_EQ(c.H(), 0.25f);
    c.SetR(0.2f);  // a real change recomputes the hue
    EXPECT_NE(c.H(), 0.25f);
}

TEST(ToolkitUtilsTest, WrappingKeepsBothEndsOfTheRange) {
    struct Case {
        float v, expected;
    };
    for (const Case& c : {Case{1.3f, 0.3f}, Case{2.0f, 0}, Case{-0.3f, 0.7f}, Case{-1.0f, 1.0f}, Case{1, 1}, Case{0, 0},
                          Case{0.5f, 0.5f}})
        EXPECT_NEAR(MathUtil::LoopValue(c.v, 0, 1), c.expected, 1e-6) << c.v;
    EXPECT_EQ(MathUtil::IncrementIntLoop(9, 0, 10), 0);
    EXPECT_EQ(MathUtil::IncrementIntLoop(3, 0, 10), 4);
    EXPECT_EQ(MathUtil::DecrementIntLoop(0, 0, 10), 9);
    EXPECT_EQ(MathUtil::DecrementIntLoop(5, 0, 10), 4);
}

TEST(ToolkitUtilsTest, EveryEasingStartsAtTheStartAndEndsAtTheEnd) {
    ASSERT_EQ(Tween::methods.size(), 41u);
    for (int i = 0; i < Tween::kCount; ++i) {
        const auto type = static_cast<TweenType>(i);
        EXPECT_NEAR(Tween::Ease(type, 0, 3, 5, 2), 3, 1e-3) << i;
        EXPECT_NEAR(Tween::Ease(type, 2, 3, 5, 2), 8, 1e-3) << i;
    }
    EXPECT_FLOAT_EQ(Tween::Ease(TweenType::Linear, 1, 0, 10, 4), 2.5f);
    EXPECT_FLOAT_EQ(Tween::Ease(TweenType::EaseInQuad, 1, 0, 10, 2), 2.5f);
    EXPECT_FLOAT_EQ(Tween::Ease(TweenType::EaseOutQuad, 1, 0, 10, 2), 7.5f);
    // Out-in curves pass the middle value at half time.
    EXPECT_NEAR(Tween::Ease(TweenType::EaseOutInCubic, 1, 0, 10, 2), 5, 1e-4);
    EXPECT_NEAR(Tween::Ease(TweenType::EaseOutBounce, 1, 0, 1, 2), 0.765625f, 1e-5);
    const engine::Vector3 v = Tween::ChangeVector(TweenType::Linear, {1, 2, 3}, {10, 20, 30}, 1, 2);
    EXPECT_FLOAT_EQ(v.y, 12);
}

TEST(ToolkitUtilsTest, TheQuadAndItsCanvasUVsFollowWhereItIsDrawn) {
    auto quad = MeshUtil::CreatePlaneMesh(10, 20);
    ASSERT_EQ(quad->vertexCount(), 6);
    EXPECT_EQ(quad->triangles(), (std::vector<std::uint32_t>{0, 1, 2, 3, 5, 4}));
    EXPECT_EQ(quad->vertices()[1].y, 10);
    EXPECT_EQ(quad->colors()[0].g, 1);
    // A 10 x 20 quad drawn at (100, 50) on a 1000 x 500 canvas at (0, 0), turned by 90 degrees: vertex 0's
    // corner (-5, -10) lands at (110, 45).
    MeshUtil::UpdateMeshUV2(10, 20, 100, 50, 90, 1000, 500, *quad, {0, 0});
    EXPECT_NEAR(quad->uv2()[0].x, 110.0f / 1000 + 0.5f, 1e-6);
    EXPECT_NEAR(quad->uv2()[0].y, 45.0f / 500 + 0.5f, 1e-6);
    MeshUtil::UpdateMeshUV3(*quad, {0.25f, 0.75f});
    EXPECT_EQ(quad->uv3()[5].y, 0.75f);
}

TEST(ToolkitUtilsTest, MaterialCopiesAreKeptPerConfigurationMaterialAndRegionMap) {
    Pinselo::Tools::RegisterBrushShaders();
    MaterialCache::Clear();
    Pinselo::Tools::BrushCanvas canvas;
    auto mapA = engine::Texture2D::Create(4, 4), mapB = engine::Texture2D::Create(4, 4);
    auto config = std::make_shared<Pinselo::Tools::LineConfig>();
    Pinselo::Tools::BrushContext c(&canvas, config, nullptr);
    auto region = engine::Material::Create("Pinselo/Brush Region");
    ASSERT_TRUE(region);

    auto first = MaterialCache::GetCachedMaterial(c, region, mapA);
    EXPECT_EQ(MaterialCache::GetCachedMaterial(c, region, mapA), first);  // the same triple shares one copy
    EXPECT_NE(MaterialCache::GetCachedMaterial(c, region, mapB), first);  // another region map never does
    EXPECT_NE(first, region);

    // Four more keys: the sixth distinct key pushes the first out, so asking again makes a new copy.
    std::vector<std::shared_ptr<engine::Material>> sources;
    for (int i = 0; i < 4; ++i) {
        sources.push_back(engine::Material::Create("Pinselo/Brush Region"));
        (void)MaterialCache::GetCachedMaterial(c, sources.back(), mapA);
    }
    EXPECT_EQ(MaterialCache::size(), 5u);
    EXPECT_NE(MaterialCache::GetCachedMaterial(c, region, mapA), first);

    // The stroke's first point gives the copy the region map and the origin.
    c.IsFirstPointInLine = true;
    c.FirstPointUVPosition = {0.25f, 0.5f};
    canvas.RegionTexture = mapA;
    auto stroke = MaterialCache::GetMaterial(c, nullptr, region);
    EXPECT_EQ(stroke->GetTexture("_RegionTex"), mapA);
    EXPECT_FLOAT_EQ(stroke->GetFloat("_OriginX"), 0.25f);
}
