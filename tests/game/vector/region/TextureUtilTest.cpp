// The region map: which pixels are open, the order and colours of the regions found by the scan, the tap-to-fill
// records, the colour-by-numbers seeds, and fills that must reach every corner of an area.
#include "game/vector/region/TextureUtil.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "engine/core/Log.h"

namespace PinseloPro::Vectrine {
namespace {

using engine::Color32;

// Opaque black is closed and alpha 0 is open at the tests' usual threshold of 250. Both stand
// above kTwoRooms, which is built from them at start-up: objects at namespace scope in one file
// are initialised in the order of their definitions.
const Color32 kWall{0, 0, 0, 255};
const Color32 kOpen{0, 0, 0, 0};

// A texture drawn from rows of text, top row first: '#' wall, '.' open.
engine::Texture2D FromRows(const std::vector<std::string>& rows) {
    const int height = static_cast<int>(rows.size());
    // The first row sets the width for all of them, so the list must not be empty and no later row
    // may be shorter.
    const int width = static_cast<int>(rows.front().size());
    engine::Texture2D texture(width, height);
    // Rows are written top first but y counts up from the bottom, so row r lands at height - 1 -
    // r: with three rows, row 0 goes to y = 2 and row 2 to y = 0.
    for (int r = 0; r < height; ++r) {
        for (int x = 0; x < width; ++x)
            texture.SetPixel32(x, height - 1 - r,
                               rows[static_cast<size_t>(r)][static_cast<size_t>(x)] == '#' ? kWall : kOpen);
    }
    return texture;
}

Color32 At(const engine::Texture2D& texture, int x, int y) {
    return texture.GetPixel32(x, y);
}

// The map colour of the region found k-th, counting from 0, for k from 0 to 379. Region ids start
// at 1, so Entry(0) belongs to id 1.
Color32 Entry(int k) {
    return TextureUtil::GetNewColor1(TextureUtil::ColorsList()[static_cast<size_t>(k)]);
}

// What one scan gives back: the coloured map, one record for each region in the order found, and
// the number of regions.
struct Scan {
    std::shared_ptr<engine::Texture2D> map;
    std::vector<RegionData> records;
    int regions = 0;
};

// Runs the scan with the colour-by-numbers flag off and no seeds. The default threshold of 250
// closes kWall and opens kOpen.
Scan ScanTapToFill(const engine::Texture2D& outline, int threshold = 250) {
    Scan scan;
    scan.map = TextureUtil::CreatePaintRegions(outline, threshold, false, {}, &scan.records, &scan.regions);
    return scan;
}

TEST(RegionColours, TableHas380DistinctColoursOpeningWithTheFirstFifteen) {
    const auto& table = TextureUtil::ColorsList();
    // This has to stop the test on a short table, since begin() + 15 below would otherwise run
    // past its end.
    ASSERT_EQ(table.size(), 380u);
    const std::vector<std::string> opening{"#F5206F", "#FDF700", "#A400DA", "#F47302", "#33CCFF",
                                           "#009321", "#F30201", "#B4008F", "#47826F", "#E1826F",
                                           "#E1E86F", "#006B6F", "#00FF00", "#3100FF", "#BB001E"};
    EXPECT_EQ(std::vector<std::string>(table.begin(), table.begin() + 15), opening);
    // A tapped region is looked up by its map colour, so two equal entries would make two regions
    // impossible to tell apart.
    std::set<std::string> distinct;
    for (const std::string& entry : table) {
        // '#' and six digits. A wrong length ends the test before entry[0] is read, which also
        // covers an empty entry.
        ASSERT_EQ(entry.size(), 7u) << entry;
        EXPECT_EQ(entry[0], '#');
        // The search starts at 1 to pass over the '#'. Small letters fail here, although the
        // parser itself reads them.
        EXPECT_EQ(entry.find_first_not_of("0123456789ABCDEF", 1), std::string::npos) << entry;
        distinct.insert(entry);
    }
    EXPECT_EQ(distinct.size(), 380u);
    // A count in a set is 0 or 1, so a sum of 0 means that neither colour is present. Black would
    // come out equal to kWall.
    EXPECT_EQ(distinct.count("#000000") + distinct.count("#FFFFFF"), 0u);
}

TEST(RegionColours, ParsesHtmlHexWithOpaqueAlpha) {
    EXPECT_EQ(TextureUtil::GetNewColor1("#F5206F"), Color32(0xF5, 0x20, 0x6F, 255));
    EXPECT_EQ(TextureUtil::GetNewColor1("#00ff0a"), Color32(0, 255, 10, 255));
    // Text without the leading '#' gives opaque black instead of an error.
    EXPECT_EQ(TextureUtil::GetNewColor1("F5206F"), Color32(0, 0, 0, 255));
}

TEST(RegionMap, AlphaBelowTheThresholdIsOpen) {
    engine::Texture2D outline(3, 1);
    // Alphas 249 and 250 lie on either side of the limit: only a value strictly below the
    // threshold is open. The pixel at x = 2 is never set and counts as open, so the closed one in
    // the middle parts two regions.
    outline.SetPixel32(0, 0, {10, 20, 30, 249});
    outline.SetPixel32(1, 0, {10, 20, 30, 250});
    const Scan scan = ScanTapToFill(outline);
    EXPECT_EQ(scan.regions, 2);
    EXPECT_EQ(At(*scan.map, 0, 0), Entry(0));
    EXPECT_EQ(At(*scan.map, 1, 0), Color32(10, 20, 30, 250));  // outline: kept as it is
    EXPECT_EQ(At(*scan.map, 2, 0), Entry(1));
}

TEST(RegionMap, ThresholdIsKeptWithinOneTo255) {
    // The capture has to exist before the scans, or their warnings would be missed.
    engine::LogCapture log;
    engine::Texture2D outline(2, 1);
    outline.SetPixel32(1, 0, {0, 0, 0, 254});
    const Scan low = ScanTapToFill(outline, 0);  // taken as 1: only alpha 0 is open
    EXPECT_EQ(low.regions, 1);
    EXPECT_EQ(At(*low.map, 1, 0), Color32(0, 0, 0, 254));
    // With 255 as the limit the pixel of alpha 254 is open too and joins its neighbour, so the
    // count is 1 again but for another reason: here one region of two pixels, above one region of
    // one pixel.
    EXPECT_EQ(ScanTapToFill(outline, 300).regions, 1);  // taken as 255, which every fill colour closes
    EXPECT_TRUE(log.Contains("outside 1..255"));
}

TEST(RegionMap, OutlineWithoutOpenPixelsIsCopied) {
    // Each pixel gets a colour of its own, so a copy that is shifted or flipped cannot pass. The
    // largest values are 3 * 60 = 180 and 2 * 90 = 180, which fit in a byte.
    engine::Texture2D outline(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            outline.SetPixel32(x, y, {static_cast<std::uint8_t>(x * 60), static_cast<std::uint8_t>(y * 90), 7, 255});
    const Scan scan = ScanTapToFill(outline);
    EXPECT_EQ(scan.map->GetPixels32(), outline.GetPixels32());
    EXPECT_EQ(scan.map->format(), engine::TextureFormat::ARGB32);
    EXPECT_EQ(scan.map->filterMode(), engine::FilterMode::Point);
    EXPECT_TRUE(scan.records.empty());
}

TEST(RegionMap, TransparentOutlineIsOneRegionNumberedOne) {
    const engine::Texture2D outline(890, 592);
    const Scan scan = ScanTapToFill(outline);
    ASSERT_EQ(scan.map->width(), 890);
    ASSERT_EQ(scan.map->height(), 592);
    // ASSERT stops at the first wrong pixel; with EXPECT a broken fill could report up to 890 *
    // 592 = 526880 failures.
    for (const Color32& pixel : scan.map->GetPixels32())
        ASSERT_EQ(pixel, Color32(0xF5, 0x20, 0x6F, 255));
    ASSERT_EQ(scan.records.size(), 1u);
    // FillColor starts as opaque black whatever the region's place in the table; backcolor is the
    // one that matches the map.
    EXPECT_EQ(scan.records[0].FillColor, Color32(0, 0, 0, 255));
    EXPECT_EQ(scan.records[0].backcolor, Color32(0xF5, 0x20, 0x6F, 255));
    EXPECT_EQ(scan.records[0].id, 1);
    EXPECT_EQ(scan.records[0].ColorModeType, "");
    EXPECT_EQ(scan.records[0].ColorName, "");
}

TEST(RegionMap, RegionsAreNumberedColumnByColumnFromTheBottomLeft) {
    const engine::Texture2D outline = FromRows({
        "....#....",
        "....#....",
        "#####....",
        "....#....",
        "....#....",
    });
    // The scan goes up column 0 first and meets (0, 0) and then (0, 3); the right-hand area starts
    // at (5, 0) and comes last. A scan row by row would have found it second.
    const Scan scan = ScanTapToFill(outline);
    ASSERT_EQ(scan.records.size(), 3u);
    EXPECT_EQ(At(*scan.map, 0, 0), Entry(0));  // bottom left: its first pixel comes first
    EXPECT_EQ(At(*scan.map, 0, 4), Entry(1));  // the same column, higher up
    EXPECT_EQ(At(*scan.map, 8, 4), Entry(2));  // a column further right
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(scan.records[static_cast<size_t>(i)].id, i + 1);
        EXPECT_EQ(scan.records[static_cast<size_t>(i)].backcolor, Entry(i));
    }
}

TEST(RegionMap, The381stRegionRepeatsTheFirst) {
    // One column of 400 single-pixel regions, walls between them.
    engine::Texture2D outline(1, 799);
    // Walls on the odd rows leave the even ones from 0 to 798 open, which makes 400 regions.
    // Region k, counted from 0, sits at y = 2k.
    for (int y = 1; y < 799; y += 2)
        outline.SetPixel32(0, y, kWall);
    const Scan scan = ScanTapToFill(outline);
    ASSERT_EQ(scan.records.size(), 400u);
    EXPECT_EQ(scan.records[379].id, 380);
    // Ids wrap together with the colours: region 380 takes entry 380 % 380 = 0 and id 1 again.
    // Past 380 regions neither the id nor the colour names a single region.
    EXPECT_EQ(scan.records[380].id, 1);
    EXPECT_EQ(scan.records[380].backcolor, scan.records[0].backcolor);
    EXPECT_EQ(At(*scan.map, 0, 760), At(*scan.map, 0, 0));
    EXPECT_EQ(At(*scan.map, 0, 758), Entry(379));
}

TEST(RegionMap, OnlyTapToFillWritesRecords) {
    const engine::Texture2D outline(8, 8);
    int regions = 0;
    // The record list may be null: the map is still coloured and the regions are still counted.
    auto map = TextureUtil::CreatePaintRegions(outline, 250, false, {}, nullptr, &regions);
    EXPECT_EQ(regions, 1);
    EXPECT_EQ(At(*map, 3, 3), Entry(0));
}

// A texture made beforehand holds the map when it fits (the source's size, 32-bit ARGB); any other is left alone
// and the map made anew, the same either way.
TEST(RegionMap, AFittingTextureGivenHoldsTheMap) {
    const engine::Texture2D outline = FromRows({
        "#######",
        "#..#..#",
        "#######",
    });
    // The map made without any storage is the reference for all the cases below.
    const auto fresh = TextureUtil::CreatePaintRegions(outline, 250, false, {}, nullptr);
    struct Case {
        const char* what;
        std::shared_ptr<engine::Texture2D> storage;
        bool used;
    } cases[] = {
        {"fitting", std::make_shared<engine::Texture2D>(7, 3, engine::TextureFormat::ARGB32, false), true},
        {"another size", std::make_shared<engine::Texture2D>(7, 4, engine::TextureFormat::ARGB32, false), false},
        {"another format", std::make_shared<engine::Texture2D>(7, 3, engine::TextureFormat::RGB24, false), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case keeps its own share of the storage, so this address cannot be reused by a newly
        // made map and comparing pointers is a sure test.
        const engine::Texture2D* given = c.storage.get();
        const auto map = TextureUtil::CreatePaintRegions(outline, 250, false, {}, nullptr, nullptr, c.storage);
        EXPECT_EQ(map.get() == given, c.used);
        EXPECT_TRUE(map->GetPixels32() == fresh->GetPixels32());
        EXPECT_EQ(map->width(), 7);
        EXPECT_EQ(map->height(), 3);
    }
}

// The open area has 27 pixels: three rows of 3 + 3 and a bottom row of 9. A fill that starts in
// one arm must go down, across and up the other arm to count them all.
TEST(RegionMap, UShapedAreaIsFilledFromAnySeed) {
    const engine::Texture2D outline = FromRows({
        "###########",
        "#...###...#",
        "#...###...#",
        "#...###...#",
        "#.........#",
        "###########",
    });
    for (int x = 1; x < 10; ++x) {
        for (int y = 1; y < 5; ++y) {
            if (outline.GetPixel32(x, y).a == 255)
                continue;
            // The fill writes into the pixels it is given, so each seed needs a fresh copy;
            // otherwise the second one would start in an area already filled.
            std::vector<Color32> pixels = outline.GetPixels32();
            TextureUtil fill(250);
            EXPECT_EQ(fill.FloodFillLineGetRegion(x, y, pixels, 11, 6, {1, 2, 3, 255}), 27u) << x << "," << y;
        }
    }
}

TEST(RegionMap, SpiralIsFilledAroundEveryTurn) {
    const engine::Texture2D outline = FromRows({
        "#############",
        "#...........#",
        "#.#########.#",
        "#.#.......#.#",
        "#.#.#####.#.#",
        "#.#.#...#.#.#",
        "#.#.#.#.#.#.#",
        "#.#.#.#...#.#",
        "#.#.#.#####.#",
        "#.#.#.......#",
        "#.#.#########",
        "#.#..........",
        "#############",
    });
    const Scan scan = ScanTapToFill(outline);
    // Any part of the corridor that the fill missed would still be open and be counted by the scan
    // as a further region, so a count of 1 shows that every turn was followed.
    EXPECT_EQ(scan.regions, 1);
}

// Regions against a plain pixel-by-pixel search on a scattered pattern: the same areas, one colour each.
TEST(RegionMap, AgreesWithAPixelByPixelSearch) {
    const int width = 64, height = 40;
    engine::Texture2D outline(width, height);
    // A fixed seed gives the same pattern on every run, and unsigned arithmetic wraps by
    // definition. The test below uses the upper bits because the low bits of such a generator
    // repeat quickly. About 38 in 100 pixels become walls.
    unsigned seed = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245u + 12345u;
            if ((seed >> 16) % 100 < 38)
                outline.SetPixel32(x, y, kWall);
        }
    }
    // Reference: 4-connected areas by breadth-first search.
    std::vector<int> area(static_cast<size_t>(width * height), -1);
    int areas = 0;
    // Columns outside and rows inside, as the scan goes. With the loops swapped the areas would be
    // the same but their numbers would not match the table entries.
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (outline.GetPixel32(x, y).a == 255 || area[static_cast<size_t>(y * width + x)] >= 0)
                continue;
            std::deque<std::pair<int, int>> queue{{x, y}};
            area[static_cast<size_t>(y * width + x)] = areas;
            while (!queue.empty()) {
                auto [px, py] = queue.front();
                queue.pop_front();
                const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
                for (const auto& step : steps) {
                    const int nx = px + step[0], ny = py + step[1];
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height)
                        continue;
                    int& mark = area[static_cast<size_t>(ny * width + nx)];
                    if (mark < 0 && outline.GetPixel32(nx, ny).a != 255) {
                        // A pixel is marked when it is queued, not when it is taken out, so it
                        // cannot enter the queue twice.
                        mark = areas;
                        queue.push_back({nx, ny});
                    }
                }
            }
            ++areas;
        }
    }
    // Below 380 areas no colour repeats and Entry(a) stays within the table. The lower limit makes
    // sure that the pattern really breaks up into many areas.
    ASSERT_LT(areas, 380);
    ASSERT_GT(areas, 20);
    const Scan scan = ScanTapToFill(outline);
    EXPECT_EQ(scan.regions, areas);
    // The scan finds the areas in the same order as the search, so area i has entry i.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int a = area[static_cast<size_t>(y * width + x)];
            ASSERT_EQ(At(*scan.map, x, y), a < 0 ? kWall : Entry(a)) << x << "," << y;
        }
    }
}

// With one row there is nothing above or below a span, and with one column each span is a single
// pixel that touches both sides.
TEST(RegionMap, SpansAtTheEdgeRows) {
    const Scan oneRow = ScanTapToFill(engine::Texture2D(5, 1));
    EXPECT_EQ(oneRow.regions, 1);
    const Scan oneColumn = ScanTapToFill(engine::Texture2D(1, 5));
    EXPECT_EQ(oneColumn.regions, 1);
}

// --- colour by numbers ------------------------------------------------------------------------------------------

const engine::Texture2D kTwoRooms = FromRows({
    "....#....",
    "....#....",
    "....#....",
});

std::shared_ptr<engine::Texture2D> Seeded(const engine::Texture2D& outline, const std::vector<JsonFileData>& seeds,
                                          int* regions = nullptr) {
    // A list is passed even though it must stay empty, so every test that calls this helper also
    // checks that nothing is written to it.
    std::vector<RegionData> records;
    auto map = TextureUtil::CreatePaintRegions(outline, 250, true, seeds, &records, regions);
    EXPECT_TRUE(records.empty());  // colour by numbers keeps no tap-to-fill records
    return map;
}

TEST(ColourByNumbers, SeedsFillTheirAreaWithTheRecordColour) {
    const Color32 red{200, 0, 0, 255}, blue{0, 0, 200, 255}, green{0, 200, 0, 255};
    int regions = 0;
    // The fourth and fifth values of a seed are its x and y. (1, 1) and (2, 2) both lie in the
    // left room, x 0 to 3, so two seeds make one region.
    auto map = Seeded(kTwoRooms, {{red, 1, 0, 1, 1, "1"}, {blue, 2, 1, 2, 2, "2"}}, &regions);
    EXPECT_EQ(regions, 1);
    EXPECT_EQ(At(*map, 0, 0), red);    // the first seed of the area wins
    EXPECT_EQ(At(*map, 8, 2), kOpen);  // an area without a seed keeps the outline's pixels
    map = Seeded(kTwoRooms, {{green, 3, 2, 7, 0, "3"}});
    EXPECT_EQ(At(*map, 5, 2), green);
    EXPECT_EQ(At(*map, 0, 0), kOpen);
}

TEST(ColourByNumbers, SeedOnTheOutlineFillsTheAreaBelowIt) {
    const Color32 red{200, 0, 0, 255};
    const engine::Texture2D outline = FromRows({
        "....",
        "####",
        "....",
    });
    // The seed (2, 1) is on the wall row. The area at y = 0 takes the colour, the one at y = 2
    // does not, and the wall itself stays as it was.
    auto map = Seeded(outline, {{red, 1, 0, 2, 1, "1"}});
    EXPECT_EQ(At(*map, 0, 0), red);
    EXPECT_EQ(At(*map, 0, 2), kOpen);
    EXPECT_EQ(At(*map, 2, 1), kWall);
}

TEST(ColourByNumbers, SeedOutsideTheTextureIsSkipped) {
    engine::LogCapture log;
    const Color32 red{200, 0, 0, 255};
    int regions = 0;
    // x = 9 and y = 3 are one past the last column and row. NaN compares false with everything, so
    // a check for x < 0 or x >= width would not catch it. The last seed, in the far corner (8, 2),
    // is valid and shows that skipped seeds neither count nor stop the rest.
    auto map = Seeded(kTwoRooms,
                      {{red, 1, 0, 9, 0, "1"},
                       {red, 1, 1, -1, 0, "2"},
                       {red, 1, 2, 0, 3, "3"},
                       {red, 1, 3, std::nanf(""), 0, "4"},
                       {red, 1, 4, 8, 2, "5"}},
                      &regions);
    EXPECT_EQ(regions, 1);
    EXPECT_EQ(At(*map, 8, 0), red);
    EXPECT_EQ(At(*map, 0, 0), kOpen);
    EXPECT_TRUE(log.Contains("lies outside the 9 x 3 region map"));
}

TEST(ColourByNumbers, SeedColourBelowTheThresholdIsFilledOpaque) {
    // Filled with alpha 40, the room would still count as open at threshold 250. The fill raises
    // alpha to 255 and keeps red, green and blue.
    auto map = Seeded(kTwoRooms, {{Color32(10, 20, 30, 40), 1, 0, 0, 0, "1"}});
    EXPECT_EQ(At(*map, 3, 2), Color32(10, 20, 30, 255));
}

TEST(RegionLookup, FindsTheRecordOfATappedColour) {
    const engine::Texture2D outline = FromRows({"..#..#.."});
    const Scan scan = ScanTapToFill(outline);
    ASSERT_EQ(scan.records.size(), 3u);
    // The pixel at x = 4 is in the second of the areas 0-1, 3-4 and 6-7, hence id 2. A colour
    // without a record, such as the wall's, gives null, so callers must check the result.
    const RegionData* found = TextureUtil::FindRegionData(scan.records, At(*scan.map, 4, 0));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->id, 2);
    EXPECT_EQ(TextureUtil::FindRegionData(scan.records, kWall), nullptr);
}

}  // namespace
}  // namespace PinseloPro::Vectrine
