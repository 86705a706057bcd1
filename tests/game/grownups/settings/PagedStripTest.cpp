// The Home tab's strips page on a drag that has gone its threshold: the carousel counts a move of exactly its
// threshold, the quick facts want a move past it.
#include <gtest/gtest.h>

#include "game/grownups/settings/HomeCarousel.h"
#include "game/grownups/settings/PagedStrip.h"
#include "game/grownups/settings/QuickFactsScrollManager.h"

using game::HomeCarousel;
using game::StripDrag;

namespace {

TEST(PagedStrip, ADragAsksForAPageOnceItHasGoneItsThreshold) {
    const StripDrag carousel{HomeCarousel::kSwipeDistance, true};
    const StripDrag facts{QuickFactsScrollManager::kSwipeDistance, false};
    struct Case {
        const StripDrag& drag;
        float moved;
        int page;
    } cases[] = {{carousel, -40, 1}, {carousel, 40, -1}, {carousel, -39.5f, 0}, {carousel, 0, 0},
                 {facts, -30, 0},    {facts, 30, 0},     {facts, -30.5f, 1},    {facts, 31, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(c.drag.Direction(c.moved), c.page) << c.moved;
}

}  // namespace
