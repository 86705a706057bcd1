// The swatch rows of the tool panel: each swatch's drawing fits in the step to the next one, so neighbours never
// overlap, and the scrolling row is long enough to hold its last swatch.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/ArtService.h"
#include "tests/game/canvas/panel/ToolPanelRun.h"

namespace {

using paneltest::PanelRun;

// The height the drawing of `art` fills when shown in a box of `box` (its button, aspect kept), in box units.
float DrawnHeight(engine::Runtime& runtime, const std::string& art, engine::Vector2 box) {
    const int w = static_cast<int>(box.x), h = static_cast<int>(box.y);
    auto texture = runtime.Service<engine::ArtService>().Render(art, w, h);
    EXPECT_TRUE(texture) << art;
    if (!texture)
        return 0;
    int top = h, bottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((*texture)->GetPixel32(x, y).a > 64) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return bottom < top ? 0.0f : static_cast<float>(bottom - top + 1);
}

TEST(ToolPanelLayout, SwatchesOfEveryRowKeepClearOfTheirNeighbours) {
    PanelRun run("FillColors");
    for (const char* tool :
         {game::toolnames::kCrayon, game::toolnames::kGlitter, game::toolnames::kWater, game::toolnames::kPattern}) {
        SCOPED_TRACE(tool);
        engine::Transform* row = &run.Find(std::string("Content/") + tool + "/Scroll/" + tool).transform();
        const auto& swatches = row->children();
        ASSERT_GE(swatches.size(), 2u);
        float lowest = 0;
        for (size_t i = 0; i < swatches.size(); ++i) {
            auto* rect = swatches[i]->gameObject().rectTransform();
            const float drawn = DrawnHeight(
                *run.runtime, game::toolpanel::SwatchArt(tool, swatches[i]->gameObject().name()), rect->sizeDelta());
            if (i + 1 < swatches.size()) {
                const float step =
                    rect->anchoredPosition().y - swatches[i + 1]->gameObject().rectTransform()->anchoredPosition().y;
                EXPECT_GE(step, drawn) << swatches[i]->gameObject().name() << " overlaps the next swatch";
            }
            lowest = std::max(lowest, -rect->anchoredPosition().y + drawn / 2);
        }
        EXPECT_GE(row->gameObject().rectTransform()->sizeDelta().y, lowest) << "the row's scroll length";
    }
}

}  // namespace
