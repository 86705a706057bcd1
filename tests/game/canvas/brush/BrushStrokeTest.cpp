/*
 * Tests the steps between touch input and drawing without looking at pixels. Some tests drive a
 * BrushContext directly: AddPoint records input in BasePoints, ApplyFilters runs the brush's node
 * chain, which fills Points, and the lists are inspected afterwards. Others drive the painter and
 * read the queued draws in place of rendering them. Small brushes written as JSON keep a chain
 * down to the nodes under test. The draw queue, the point pool and the mesh pool are shared beyond
 * a single context, so counts are taken relative to a known state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/canvas/brush/BrushLoader.h"
#include "game/canvas/brush/MeshPool.h"
#include "game/canvas/brush/filters/RendererFilters.h"
#include "tests/game/canvas/brush/BrushTestCanvas.h"

using namespace Pinselo::Tools;
using brushtest::BrushCanvasTest;

namespace {

// Flattens the list in order, so that one comparison checks its length, its order and its
// statuses.
std::vector<std::int32_t> Statuses(const PointList& list) {
    std::vector<std::int32_t> out;
    for (const Point& p : list)
        out.push_back(p.Status);
    return out;
}

void Fill(PointList& list, std::initializer_list<std::int32_t> statuses) {
    for (std::int32_t s : statuses)
        BrushContext::AppendPooled(list).Status = s;
}

// x of every quad queued on `layer`, in increasing order.
std::vector<float> QueuedX(int layer) {
    // Taking the draws empties the whole queue, other layers included, so each call reports only
    // what was queued since the one before. Element 12 of the matrix is the x translation.
    std::vector<float> xs;
    for (const engine::QueuedDraw& d : engine::Graphics::TakeQueuedDraws())
        if (d.layer == layer)
            xs.push_back(d.matrix.m[12]);
    std::sort(xs.begin(), xs.end());
    return xs;
}

// A failed parse is recorded with EXPECT and returned as null, because the ASSERT macros can only
// be used in functions that return void.
std::shared_ptr<Brush> ParseBrush(std::string_view text) {
    auto brush = BrushLoader::Parse("Test", text);
    EXPECT_TRUE(brush.ok()) << (brush.ok() ? "" : brush.error());
    return brush.ok() ? *brush : nullptr;
}

}  // namespace

TEST_F(BrushCanvasTest, InputPointsRecordTheStrokeOriginTheirNumberAndTheBrushSize) {
    ASSERT_TRUE(painter->SelectBrush("Paint"));
    BrushContext c(&painter->canvas(), painter->sharedLineConfig(), painter.get());
    struct Case {
        engine::Vector2 first;
        engine::Vector2 uv;
    };
    // The UV is the world position plus half the paint size, divided by the paint size: x = -445
    // gives 0 / 890 = 0, x = 445 gives 890 / 890 = 1, and y = -296 gives 0.
    for (const Case& k : {Case{{0, 0}, {0.5f, 0.5f}}, Case{{-445, 0}, {0, 0.5f}}, Case{{445, -296}, {1, 0}}}) {
        c.ResetBrushContext();
        c.AddPoint(k.first);
        EXPECT_TRUE(c.IsFirstPointInLine);
        EXPECT_FLOAT_EQ(c.FirstPointUVPosition.x, k.uv.x);
        EXPECT_FLOAT_EQ(c.FirstPointUVPosition.y, k.uv.y);
        c.BasePoints.back().Size = {7, 7};  // a filter's change does not reach the next point
        c.AddPoint(k.first + engine::Vector2{5, 0});
        c.AddPoint(k.first + engine::Vector2{9, 0});
        EXPECT_FALSE(c.IsFirstPointInLine);
        std::vector<int> ids;
        for (const Point& p : c.BasePoints)
            ids.push_back(p.BasePointId());
        // Numbering starts again at 0 after each reset; without that the second case would begin
        // at 3.
        EXPECT_EQ(ids, (std::vector<int>{0, 1, 2}));
        EXPECT_TRUE(c.BasePoints.front().IsFirstBasePointFromInput());
        EXPECT_FALSE(c.BasePoints.back().IsFirstBasePointFromInput());
        EXPECT_EQ(c.BasePoints.back().Size.x, painter->lineConfig().Brush->BaseSize.x);
    }
}

TEST_F(BrushCanvasTest, ListTrimsKeepWhatTheNextRunNeeds) {
    BrushContext c(&painter->canvas(), painter->sharedLineConfig(), painter.get());
    // Of the three drawn points the newest survives, because spacing is measured on from it; the
    // temporary point behind it is not touched.
    Fill(c.Points, {CopiedToCanvas, CopiedToCanvas, CopiedToCanvas, Temporary});
    c.RemoveAllAppliedToCanvasPointsExceptLast();
    EXPECT_EQ(Statuses(c.Points), (std::vector<std::int32_t>{CopiedToCanvas, Temporary}));

    c.ResetBrushContext();
    Fill(c.Points, {CopiedToCanvas, ReadyToApply, Temporary, Temporary});
    c.RemoveAllTempPoints();
    EXPECT_EQ(Statuses(c.Points), (std::vector<std::int32_t>{CopiedToCanvas, ReadyToApply}));

    c.ResetBrushContext();
    for (int i = 0; i < 5; ++i)
        c.AddPoint({static_cast<float>(i), 0});
    // Five points are numbered 0 to 4, so keeping three leaves 2, 3 and 4.
    c.RemoveAllBasePointsExceptLast(3);
    EXPECT_EQ(c.BasePoints.front().BasePointId(), 2);

    // The walk over undrawn points stops at the first drawn one.
    c.ResetBrushContext();
    // The walk runs from the back: ReadyToApply and Temporary are visited, CopiedToCanvas ends it,
    // and the ReadyToApply at the front is not reached.
    Fill(c.Points, {ReadyToApply, CopiedToCanvas, Temporary, ReadyToApply});
    int visited = 0;
    c.ForEachUncopiedToCanvasPoint(InterpolatedPoint, [&](Point&) { ++visited; });
    EXPECT_EQ(visited, 2);

    // Nodes go back to the pool and come out reset.
    c.ResetBrushContext();
    // The reset has just returned the four nodes above, so the pool holds at least one and the
    // append takes it from there, lowering the count by one.
    const size_t pooled = BrushContext::PoolSize();
    Point& again = BrushContext::AppendPooled(c.Points);
    EXPECT_EQ(BrushContext::PoolSize(), pooled - 1);
    EXPECT_EQ(again.Status, NotSet);
    EXPECT_EQ(again.PointColor.Color().r, 1);

    engine::LogCapture log;
    c.ResetBrushContext();
    // Removing from an empty list is allowed: it logs a message, and the distance test below
    // answers false when there are no two points to measure.
    c.RemoveLastNodePointAndReturnToPull();
    c.RemoveLastBaseNodePointAndReturnToPull();
    EXPECT_TRUE(log.Contains("points list is empty"));
    EXPECT_FALSE(c.IsDistanceBetweenLastTwoBasePointLessThan(100));
}

TEST_F(BrushCanvasTest, LinearSpacingContinuesFromTheLastDrawnPoint) {
    painter->lineConfig().Brush = ParseBrush(R"({
      "materials": {"n": {"shader": "Pinselo/Brush"}},
      "start": "line",
      "nodes": [
        {"id": "line", "type": "LinearInterpolator", "settings": {"Spacing": 10}, "next": "ready"},
        {"id": "ready", "type": "SetReadyAllPointsExceptLast", "next": "material"},
        {"id": "material", "type": "SetMaterial", "settings": {"Material": "n"}, "next": "draw"},
        {"id": "draw", "type": "RenderSwatchWithPointMaterial", "settings": {"NormalMaterial": "n"}}]})");
    ASSERT_TRUE(painter->lineConfig().Brush);
    painter->BeginStroke(0, {0, 0});
    EXPECT_EQ(QueuedX(9), (std::vector<float>{0}));
    // With a spacing of 10 the way from 0 to 25 yields 10 and 20. The 5 units left over are not
    // lost: the next move measures from 20, not from 25, and so yields 30 and 40.
    painter->MoveStroke(0, {25, 0});
    EXPECT_EQ(QueuedX(9), (std::vector<float>{10, 20}));
    painter->MoveStroke(0, {40, 0});
    EXPECT_EQ(QueuedX(9), (std::vector<float>{30, 40}));
    painter->MoveStroke(0, {45, 0});  // closer than the spacing to the last drawn point: nothing, and 40 stays
    EXPECT_TRUE(QueuedX(9).empty());
    // Measured from 40, a move to 52 reaches 50. Had the skipped input at 45 become the new start,
    // the next point would be 55 and nothing would be drawn.
    painter->MoveStroke(0, {52, 0});
    EXPECT_EQ(QueuedX(9), (std::vector<float>{50}));

    painter->lineConfig().Spacing = 0;  // an adjustable spacing of 0 stops the chain
    painter->lineConfig().Brush = ParseBrush(R"({
      "materials": {"n": {"shader": "Pinselo/Brush"}}, "start": "line",
      "nodes": [
        {"id": "line", "type": "LinearInterpolator", "settings": {"Spacing": {"type": "Adjustable"}}, "next": "ready"},
        {"id": "ready", "type": "SetReadyAllPointsExceptLast", "next": "draw"},
        {"id": "draw", "type": "RenderSwatchWithPointMaterial", "settings": {"NormalMaterial": "n"}}]})");
    // Touch 0 was not ended above, so this stroke uses touch 1.
    painter->BeginStroke(1, {0, 0});
    painter->EndStroke(1, {30, 0});
    EXPECT_TRUE(QueuedX(9).empty());
}

TEST_F(BrushCanvasTest, SplinePointsStayTemporaryUntilTheStrokeEnds) {
    painter->lineConfig().Brush = ParseBrush(R"({
      "start": "spline",
      "nodes": [
        {"id": "spline", "type": "SplineInterpolator", "settings": {"Spacing": 2}, "next": "record"},
        {"id": "record", "type": "RenderSwatchCB"}]})");
    Brush& brush = *painter->lineConfig().Brush;
    // The recording node is written last in the JSON. The cast gives null if the last filter is of
    // another type, which the check below catches.
    auto* record = dynamic_cast<Filters::RenderSwatchCB*>(brush.Filters.back().get());
    ASSERT_NE(record, nullptr);

    BrushContext c(&painter->canvas(), painter->sharedLineConfig(), painter.get());
    c.ResetBrushContext();
    c.AddPoint({0, 0});
    c.ApplyFilters(false);
    c.AddPoint({20, 0});
    c.ApplyFilters(false);
    // Two input points and a stroke going on: every point is temporary, shown once and gone after the run.
    EXPECT_GE(record->tempCB.size(), 5u);
    for (const Point& p : c.Points)
        EXPECT_FALSE(p.Has(Temporary));

    c.AddPoint({40, 0});
    c.ApplyFilters(false);
    const size_t tail = record->tempCB.size();
    EXPECT_GT(tail, 0u);  // the part after the second-to-last point still waits

    c.ApplyFilters(true);  // the stroke ends: nothing is left temporary
    EXPECT_TRUE(record->tempCB.empty());
    // Both lists stay short after a run, so a long stroke does not pile up points. At most one
    // drawn point and three input points remain.
    EXPECT_TRUE(c.Points.size() <= 1);
    EXPECT_LE(c.BasePoints.size(), 3u);
}

TEST_F(BrushCanvasTest, ATapAddsOneFillPointUnlessTheStickerToolIsChosen) {
    Mode("TapToFill");
    ASSERT_TRUE(painter->SelectBrush("Paint"));
    struct Case {
        const char* tool;
        size_t fills;
    };
    for (const Case& k : {Case{"WaterColorMode", 1}, Case{"CrayonColorMode", 1}, Case{"StickerMode", 0}}) {
        painter->lineConfig().SelectedMode = k.tool;
        painter->Tap({-100, 20});
        size_t fills = 0, others = 0;
        for (const engine::QueuedDraw& d : engine::Graphics::TakeQueuedDraws()) {
            const engine::Bounds& b = d.mesh->bounds();
            // A fill is told from a brush dab by its quad: 2048 x 1536 and centred on the origin,
            // although the tap was at (-100, 20).
            if (b.extents.x * 2 == 2048 && b.extents.y * 2 == 1536 && d.matrix.m[12] == 0 && d.matrix.m[13] == 0)
                ++fills;
            else
                ++others;
        }
        EXPECT_EQ(fills, k.fills) << k.tool;
        EXPECT_EQ(others, 0u) << k.tool;
    }
}

TEST_F(BrushCanvasTest, AQuadFetchedInOneFrameIsFreeInTheNext) {
    auto* pool = Pinselo::Controllers::MeshPool::Instance();
    ASSERT_NE(pool, nullptr);
    // Running a frame first lets quads handed out earlier return, so the free count is a steady
    // starting point.
    runtime.Frame();
    const size_t free = pool->freeCount();
    BrushContext c(&painter->canvas(), painter->sharedLineConfig(), painter.get());
    Point p;
    p.Size = {10, 10};
    auto quad = pool->GetMesh({0.5f, 0.5f}, c, p);
    EXPECT_EQ(pool->freeCount(), free - 1);
    EXPECT_EQ(quad->bounds().extents.x, 5);
    // The quad is still held here, yet the pool counts it as free after the frame, so a fetched
    // quad must not be relied on beyond the frame it was fetched in.
    runtime.Frame();
    EXPECT_EQ(pool->freeCount(), free);
}

TEST_F(BrushCanvasTest, OnlyTheNewestLineIsFinalAndOnlyAnExactlyOpaqueSheetCountsAsOpaque) {
    ASSERT_TRUE(painter->SelectBrush("Paint"));
    painter->BeginStroke(0, {-100, 0});
    painter->BeginStroke(3, {100, 0});
    ASSERT_NE(painter->line(0), nullptr);
    // Being final belongs to the newest line still active: touch 3 holds it while both are down,
    // and it passes back to touch 0 when touch 3 ends.
    EXPECT_FALSE(painter->line(0)->IsFinalAcrossAllTouches());
    EXPECT_TRUE(painter->line(3)->IsFinalAcrossAllTouches());
    painter->EndStroke(3, {120, 0});
    EXPECT_TRUE(painter->line(0)->IsFinalAcrossAllTouches());
    painter->EndStroke(0, {-120, 0});
    engine::Graphics::TakeQueuedDraws();

    // The two branches leave a different number of points: "yes" copies the input point into
    // Points, giving 1, and "no" adds nothing, giving 0.
    painter->lineConfig().Brush = ParseBrush(R"({"start": "sheet", "nodes": [
        {"id": "sheet", "type": "IsDefaultColorOpaque", "yes": "yes", "no": "no"},
        {"id": "yes", "type": "CloneLastBasePointToPoints"},
        {"id": "no", "type": "RemoveAllTempPoints"}]})");
    struct Case {
        float alpha;
        size_t drawable;
    };
    // 0.999 would round to 255 as a byte, so this case fails if opacity is ever tested on a
    // rounded colour in place of the float.
    for (const Case& k : {Case{1, 1}, Case{0.999f, 0}, Case{0, 0}}) {
        painter->canvas().DefaultBGColor = {1, 1, 1, k.alpha};
        BrushContext c(&painter->canvas(), painter->sharedLineConfig(), painter.get());
        c.ResetBrushContext();
        c.AddPoint({0, 0});
        c.ApplyFilters(true);
        EXPECT_EQ(c.Points.size(), k.drawable) << k.alpha;
    }
}
