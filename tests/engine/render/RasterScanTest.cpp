// The row bounds walked from row to row must be the ones the double quotient gives.
#include <gtest/gtest.h>

#include <random>

#include "engine/render/RasterScan.h"

using engine::raster_detail::EdgeWalk;
using engine::raster_detail::FloorOfQuotient;
using engine::raster_detail::PixelsInside;

TEST(RasterScan, WalkedRowBoundsEqualTheDoubleQuotient) {
    std::mt19937_64 rng(3);
    struct Range {
        std::int64_t reach, step, sx;
    } ranges[] = {
        {1 << 20, 1 << 16, 1 << 14},                                            // ordinary triangles
        {std::int64_t{1} << 40, std::int64_t{1} << 28, std::int64_t{1} << 24},  // far from the origin
        {std::int64_t{1} << 49, std::int64_t{1} << 36, 256},                    // near the exact limit
    };
    for (const Range& r : ranges)
        for (int i = 0; i < 400; ++i) {
            // Steps are small beside the starting values: in the last range 64 rows of at most
            // 2^36 add 2^42 to a start of at most 2^49, so Start has to accept every draw.
            std::uniform_int_distribution<std::int64_t> reach(-r.reach, r.reach), step(-r.step, r.step),
                sx(-r.sx, r.sx);
            std::int64_t a = reach(rng), d = step(rng), s = sx(rng) * 256;
            // The divisor may have either sign but must not be zero.
            if (s == 0)
                s = 256;
            const int rows = 64;
            EdgeWalk walk;
            ASSERT_TRUE(walk.Start(a, d, s, rows)) << a << " " << d << " " << s;
            // The bound is inclusive, so 65 values are compared: the starting one and one after
            // each of 64 steps.
            for (int y = 0; y <= rows; ++y, walk.Step()) {
                const std::int64_t reachHere = a + d * y;
                ASSERT_EQ(walk.q, FloorOfQuotient(-reachHere, s, s < 0)) << a << " " << d << " " << s << " row " << y;
            }
        }
}

TEST(RasterScan, WalksRefuseNumbersBeyondTheExactRange) {
    EdgeWalk walk;
    EXPECT_FALSE(walk.Start(std::int64_t{1} << 52, 1, 256, 10));
    // The start is in range, but ten steps of 2^50 pass 2^53, beyond which a double no longer
    // holds every integer.
    EXPECT_FALSE(walk.Start(0, std::int64_t{1} << 50, 256, 10)) << "ten rows of this step leave the range";
    EXPECT_FALSE(walk.Start(0, INT64_MAX / 2, 256, 1 << 20)) << "the product would overflow";
    EXPECT_TRUE(walk.Start(-(std::int64_t{1} << 40), 1 << 20, -512, 1000));
}

TEST(RasterScan, PixelsInsideIsTheFloorOfTheQuotient) {
    std::mt19937_64 rng(8);
    // The largest limit lies above 2^53, so the answer must be exact even where a double has to
    // round the dividend.
    for (std::int64_t limit :
         {std::int64_t{1} << 20, std::int64_t{1} << 45, std::int64_t{1} << 51, std::int64_t{1} << 60}) {
        std::uniform_int_distribution<std::int64_t> m(0, limit), s(1, std::int64_t{1} << 38);
        for (int i = 0; i < 2000; ++i) {
            const std::int64_t a = m(rng), b = s(rng);
            ASSERT_EQ(PixelsInside(a, b), a / b) << a << " / " << b;
            // Multiples are where a slightly low quotient would show: 1000 and 300 give 900 / 300,
            // which must be 3 and not 2.
            ASSERT_EQ(PixelsInside(a - a % b, b), a / b) << "exact multiples";
        }
    }
}
