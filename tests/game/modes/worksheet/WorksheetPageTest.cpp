// The colour page without a screen: the view's texel mapping, zoom and pan, fills of parts found by their code
// colour (shared colours, borders, patterns, the eraser), completion, the fill record's XML and the chooser's order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/SelectPictureColorPagesPopup.h"
#include "game/modes/worksheet/WorksheetCamera.h"
#include "game/modes/worksheet/WorksheetPage.h"
#include "game/modes/worksheet/WorksheetRecord.h"
#include "game/modes/worksheet/WorksheetShapes.h"

using game::PatternGrid;
using game::ReadWorksheetShapes;
using game::WorksheetCamera;
using game::WorksheetPage;
using game::WorksheetTexel;

namespace {

// Four parts on the 890 x 592 frame: two squares sharing one code colour, a wide band (wider than a pattern
// tile) and a circle; a gap of empty texels lies between them.
const char* kPage = R"(<svg xmlns="http://www.w3.org/2000/svg" width="890" height="592" viewBox="0 0 890 592">
  <rect x="100" y="100" width="100" height="100" fill="#204060"/>
  <rect x="300" y="100" width="100" height="100" fill="#204060"/>
  <rect x="40" y="400" width="400" height="120" fill="#A05020"/>
  <circle cx="700" cy="200" r="80" fill="#30C070"/>
</svg>)";

// Takes channels from 0 to 255 and scales them to the engine's 0 to 1 range with full alpha, so
// Rgb(255, 0, 0) is {1, 0, 0, 1}. The painted texels are compared as Color32, where the same whole
// numbers come back.
engine::Color Rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

// Parts are numbered in document order: 0 and 1 are the squares, 2 the band, 3 the circle. The
// tests below index overlays() and name "part_2" or "part_3" by that order, so a new shape in
// kPage belongs at its end. A read error is reported with EXPECT because ASSERT cannot be used in
// a function that returns a value; the page then comes back without parts.
WorksheetPage MakePage() {
    WorksheetPage page;
    auto shapes = ReadWorksheetShapes(kPage, "test page");
    EXPECT_TRUE(shapes.ok()) << shapes.error();
    if (shapes)
        page.BuildParts(*shapes);
    return page;
}

// Texel rows count from the bottom: SVG y maps to 592 - y.
int Row(int svgY) {
    // The extra 1 turns a count into an index: SVG row 0 is texel row 591, and row 150 is 441.
    return WorksheetPage::kHeight - 1 - svgY;
}

TEST(WorksheetCamera, MapsViewPointsToHitMapTexels) {
    struct Case {
        bool zoomed;
        engine::Vector2 camera, local;
        WorksheetTexel texel;
    } cases[] = {
        {false, {0, 0}, {0, 0}, {445, 296}},
        {false, {0, 0}, {-445, -296}, {0, 0}},
        {false, {0, 0}, {-0.7f, 0.7f}, {445, 296}},  // truncated toward zero
        {true, {100, -40}, {-445, 0}, {322, 256}},
    };
    // The view's centre is texel (445, 296). In the third case the offset has to be cut to 0
    // before the centre is added, since cutting 445 - 0.7 = 444.3 would give 444. In the last case
    // the camera moves the centre to 545 and the zoomed view's left half covers 223 texels, giving
    // 322; y is 296 - 40 = 256.
    for (const Case& c : cases) {
        WorksheetCamera camera;
        if (c.zoomed)
            camera.ZoomIn();
        // Set after zooming, so the case's own position is what TexelAt sees, whatever ZoomIn
        // leaves there.
        camera.position = c.camera;
        EXPECT_EQ(camera.TexelAt(c.local), c.texel) << c.local.x << "," << c.local.y;
    }
}

TEST(WorksheetCamera, PanStopsAtTheBoundsAndZoomOutRecentres) {
    WorksheetCamera camera;
    camera.ZoomIn();
    // Forty steps of 17 ask for 680 in each direction, which is past both bounds. Position must
    // end exactly on them, x on the positive side and y on the negative, so each axis is clamped
    // by itself.
    for (int i = 0; i < 40; ++i)
        camera.Pan({17, -17});
    EXPECT_FLOAT_EQ(camera.position.x, WorksheetCamera::kPanX);
    EXPECT_FLOAT_EQ(camera.position.y, -WorksheetCamera::kPanY);
    EXPECT_FLOAT_EQ(camera.orthographicSize, WorksheetCamera::kZoomedSize);
    // Leaving the zoom has to drop the pan as well: TexelAt adds the camera's position, so a
    // leftover pan would shift every later hit on the full view.
    camera.ZoomOut();
    EXPECT_FALSE(camera.zoomed());
    EXPECT_FLOAT_EQ(camera.position.x, 0);
    EXPECT_FLOAT_EQ(camera.position.y, 0);
}

TEST(WorksheetPage, PartsOfOneCodeColourFillTogetherAndAreRecordedApart) {
    WorksheetPage page = MakePage();
    ASSERT_EQ(page.totalCount(), 4);
    // The hit map gives the code colour under a texel, and that colour, not a part index, is what
    // a fill is addressed by. One tap on the left square therefore reaches the right one too.
    const engine::Color shared = page.HitColour(150, Row(150));
    EXPECT_TRUE(page.overlays()[0].Matches(Rgb(0x20, 0x40, 0x60)));
    // The return value is the number of parts filled. A flat fill needs neither a pattern grid nor
    // a texture name.
    EXPECT_EQ(page.OnFillColorEvent(shared, FillType::_color, nullptr, Rgb(255, 0, 0), ""), 2);
    EXPECT_EQ(page.PaintAt(150, Row(150)), engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(page.PaintAt(350, Row(150)), engine::Color32(255, 0, 0, 255));
    // The circle has another code colour and must keep the white of an unpainted part.
    EXPECT_EQ(page.PaintAt(700, Row(200)), engine::Color32(255, 255, 255, 255));
    // One fill that reaches two parts writes two entries, because a record is looked up and
    // replayed by part name.
    ASSERT_EQ(page.objSaveWorksheetInfo.lstPartsInfo.size(), 2u);
    EXPECT_EQ(page.objSaveWorksheetInfo.lstPartsInfo[0].partName, "part_0");
    EXPECT_EQ(page.objSaveWorksheetInfo.lstPartsInfo[1].partName, "part_1");
    EXPECT_EQ(page.objSaveWorksheetInfo.lstPartsInfo[0].originalColor, "#204060");
    EXPECT_EQ(page.objSaveWorksheetInfo.lstPartsInfo[0].filledColor, "#FF0000");

    // A texel between the parts names none: nothing fills, nothing is recorded.
    EXPECT_EQ(page.OnFillColorEvent(page.HitColour(250, Row(150)), FillType::_color, nullptr, Rgb(0, 0, 255), ""), 0);
    // The miss must leave the earlier entries alone as well as adding none.
    EXPECT_EQ(page.objSaveWorksheetInfo.lstPartsInfo.size(), 2u);
}

// A part reaching the frame's edge texels, around a hole owned by another part: a fill takes every texel of its
// own (the first and last row and column included), flat or patterned, and not one of the hole's.
TEST(WorksheetPage, FillReachesTheEdgeTexelsAndNothingOutsideItsPart) {
    // The second rectangle lies over the first and takes its 300 x 200 texels in the hit map,
    // which makes the hole in part 0.
    auto shapes = ReadWorksheetShapes(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="890" height="592" viewBox="0 0 890 592">
        <rect x="0" y="0" width="890" height="592" fill="#102030"/>
        <rect x="200" y="150" width="300" height="200" fill="#405060"/></svg>)",
        "edge page");
    ASSERT_TRUE(shapes.ok()) << shapes.error();
    // Texel (x, y) of the pattern has red x and green y, both below 200, so no two texels are
    // equal and a pattern shifted by a single texel shows up as wrong.
    std::vector<engine::Color> texels;
    for (int i = 0; i < 200 * 200; ++i)
        texels.push_back(Rgb(i % 200, i / 200, 90));
    const PatternGrid grid = PatternGrid::GetColor2DimArray(texels, 200, 200);
    // Each fill type gets a new page; on a shared one, texels missed by the second fill could
    // still carry paint from the first.
    for (const FillType type : {FillType::_color, FillType::_TexturePattern}) {
        WorksheetPage page;
        page.BuildParts(*shapes);
        ASSERT_EQ(page.totalCount(), 2);
        const engine::PixelRect frame{0, 0, WorksheetPage::kWidth, WorksheetPage::kHeight};
        // The part starts at (0, 0), which is why the expected pattern texel below can use x and y
        // without subtracting the part's corner.
        EXPECT_EQ(page.overlays()[0].bounds, frame);
        ASSERT_EQ(page.OnFillColorEvent(page.HitColour(0, 0), type, &grid, Rgb(250, 10, 10), "Dots-1"), 1);
        // The texel each part should show: the fill (its pattern from the part's corner) or untouched white.
        auto expected = [&](int x, int y) {
            if (!page.overlays()[0].Matches(page.HitColour(x, y)))
                return engine::Color32(255, 255, 255, 255);
            return type == FillType::_color ? engine::Color32(250, 10, 10, 255)
                                            : grid.At(x % WorksheetPage::kPatternTile, y % WorksheetPage::kPatternTile);
        };
        // The first counter catches any texel that differs from the expectation; the other two
        // prove that the edge and the hole were really visited, which a zero count of errors alone
        // would not.
        int wrong = 0, edges = 0, hole = 0;
        for (int y = 0; y < WorksheetPage::kHeight; ++y)
            for (int x = 0; x < WorksheetPage::kWidth; ++x) {
                const bool edge = x == 0 || y == 0 || x == WorksheetPage::kWidth - 1 || y == WorksheetPage::kHeight - 1;
                const bool inHole = page.overlays()[1].Matches(page.HitColour(x, y));
                wrong += page.PaintAt(x, y) != expected(x, y);
                edges += edge && page.PaintAt(x, y) == expected(x, y) && !inHole;
                hole += inHole && page.PaintAt(x, y) == engine::Color32(255, 255, 255, 255);
            }
        EXPECT_EQ(wrong, 0) << static_cast<int>(type);
        // Two rows of 890 and two columns of 592 share four corners: 1780 + 1184 - 4 = 2960
        // texels.
        EXPECT_EQ(edges, 2 * WorksheetPage::kWidth + 2 * WorksheetPage::kHeight - 4) << static_cast<int>(type);
        EXPECT_EQ(hole, 300 * 200) << static_cast<int>(type);
        // With no outline set, the shown page is the paint itself, stored row by row from the
        // bottom, so texel (x, y) is at y * kWidth + x.
        EXPECT_EQ(page.Shown(), [&] {
            std::vector<engine::Color32> painted;
            for (int y = 0; y < WorksheetPage::kHeight; ++y)
                for (int x = 0; x < WorksheetPage::kWidth; ++x)
                    painted.push_back(page.PaintAt(x, y));
            return painted;
        }());
    }
}

TEST(WorksheetPage, CompleteOnlyWhenEveryPartIsFilled) {
    // Asking whether all parts are filled is trivially true for an empty list, so this case needs
    // its own answer.
    WorksheetPage empty;
    EXPECT_FALSE(empty.IsLevelCompleted());  // a page without parts is never complete

    WorksheetPage page = MakePage();
    // The loop walks a copy, because each fill changes the page's own overlays. Automatic paints a
    // part in its own code colour and disregards the black passed in. The squares' shared colour
    // comes up twice, so filling a filled part again must do no harm.
    for (const ApplyOverlay& part : std::vector<ApplyOverlay>(page.overlays()))
        page.OnFillColorEvent(part.myOriginalColor, FillType::Automatic, nullptr, Rgb(0, 0, 0), "");
    EXPECT_TRUE(page.IsLevelCompleted());
    for (const PartsInfo& entry : page.objSaveWorksheetInfo.lstPartsInfo)
        EXPECT_EQ(entry.filledColor, entry.originalColor);
    // Erasing one part is enough to take completion back; it is not a state that sticks once
    // reached.
    page.OnFillColorEvent(page.HitColour(700, Row(200)), FillType::Eraser, nullptr, Rgb(0, 0, 0), "");
    EXPECT_FALSE(page.IsLevelCompleted());
}

TEST(WorksheetPage, PatternsRepeatFromEachPartsLowerLeftCorner) {
    struct Case {
        int size;    // of the pattern texture
        int period;  // the repeat seen in the part
    } cases[] = {{200, WorksheetPage::kPatternTile}, {20, 20}};
    // A 200-texel pattern is cut at kPatternTile and repeats from there, while a 20-texel one is
    // smaller than the tile and repeats at its own size.
    for (const Case& c : cases) {
        WorksheetPage page = MakePage();
        std::vector<engine::Color> texels;
        // Red grows with x and green with y, so a texel's colour tells its place in the pattern.
        for (int y = 0; y < c.size; ++y)
            for (int x = 0; x < c.size; ++x)
                texels.push_back({x / float(c.size), y / float(c.size), 0.5f, 1});
        const PatternGrid grid = PatternGrid::GetColor2DimArray(texels, c.size, c.size);
        const engine::Color band = page.HitColour(200, Row(450));
        ASSERT_EQ(page.OnFillColorEvent(band, FillType::_TexturePattern, &grid, Rgb(1, 2, 3), "Dots-1"), 1);
        const engine::PixelRect corner = page.overlays()[2].bounds;
        // The repeat can only be seen in a part wider than one tile; in a narrower one the texel a
        // period further on would lie outside it.
        ASSERT_GT(corner.width, WorksheetPage::kPatternTile);
        const int y = corner.y + 5;
        EXPECT_EQ(page.PaintAt(corner.x + 3, y), page.PaintAt(corner.x + 3 + c.period, y)) << c.size;
        // The pattern starts at the part's corner, not the page's. The band's lowest row is 72, so
        // counting from the page would give row 77 % 20 = 17 of the small pattern instead of 5.
        EXPECT_EQ(page.PaintAt(corner.x, y), grid.At(0, 5)) << c.size;
        EXPECT_EQ(page.objSaveWorksheetInfo.Find("part_2")->filledTextureName, "Dots-1");
    }
}

// The shown page is kept up to date fill by fill; it must stay what composing it afresh gives.
TEST(WorksheetPage, ShownPageAfterFillsEqualsAFreshComposition) {
    WorksheetPage page = MakePage();
    auto outline = ReadWorksheetShapes(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="890" height="592"><g fill="none" stroke="#101010"
        stroke-width="6"><rect x="100" y="100" width="100" height="100"/><circle cx="700" cy="200" r="80"/>
        <rect x="40" y="400" width="400" height="120"/></g></svg>)",
        "test outline");
    ASSERT_TRUE(outline.ok()) << outline.error();
    page.SetOutline(*outline);
    (void)page.Shown();  // composed before the fills, so they update it in place
    std::vector<engine::Color> texels(30 * 30, Rgb(200, 100, 50));
    const PatternGrid grid = PatternGrid::GetColor2DimArray(texels, 30, 30);
    // The four fills cover a flat colour, a texture, the part's own colour and an erase. The erase
    // comes last on the squares painted first, so the in-place update must also bring back white
    // under the ink.
    page.OnFillColorEvent(page.HitColour(150, Row(150)), FillType::_color, nullptr, Rgb(250, 0, 0), "");
    page.OnFillColorEvent(page.HitColour(200, Row(450)), FillType::_TextureCrayon, &grid, Rgb(0, 0, 0), "Blue");
    page.OnFillColorEvent(page.HitColour(700, Row(200)), FillType::Automatic, nullptr, Rgb(0, 0, 0), "");
    page.OnFillColorEvent(page.HitColour(150, Row(150)), FillType::Eraser, nullptr, Rgb(0, 0, 0), "");
    // Taken as a copy, since composing again may overwrite what a reference to the shown page
    // would read.
    const std::vector<engine::Color32> kept = page.Shown();
    page.SetOutline(*outline);  // the same ink: the next look composes everything again
    const std::vector<engine::Color32>& fresh = page.Shown();
    ASSERT_EQ(kept.size(), fresh.size());
    // Counting the differences keeps a failure readable; comparing the vectors directly would
    // print from more than half a million texels.
    size_t differing = 0;
    for (size_t i = 0; i < kept.size(); ++i)
        differing += kept[i] != fresh[i];
    EXPECT_EQ(differing, 0u);
    // Two equal pages could both lack the fill, so one painted texel is checked by value.
    EXPECT_EQ(page.PaintAt(200, Row(450)), engine::Color32(200, 100, 50, 255));
}

TEST(WorksheetRecord, ErasedPartComesBackWhiteAndUnfilled) {
    WorksheetPage page = MakePage();
    // The colour is read once and used for both calls, because filling changes the paint and not
    // the hit map.
    const engine::Color circle = page.HitColour(700, Row(200));
    page.OnFillColorEvent(circle, FillType::_color, nullptr, Rgb(0, 200, 0), "");
    page.OnFillColorEvent(circle, FillType::Eraser, nullptr, Rgb(0, 200, 0), "");

    // Erasing keeps the part's single entry and rewrites it as unfilled and white. The texture
    // name is left out when there is none.
    const std::string text = page.objSaveWorksheetInfo.ToXml().ToText();
    EXPECT_NE(text.find(R"(<PartsInfo partName="part_3" originalColor="#30C070" isFilled="false" fillType="Eraser" )"
                        R"(filledColor="#FFFFFF" />)"),
              std::string::npos)
        << text;
    auto document = engine::XmlDocument::Parse(text);
    ASSERT_TRUE(document.ok());
    auto record = SaveWorksheetInfo::FromXml(*document);
    ASSERT_TRUE(record.ok()) << record.error();

    WorksheetPage reopened = MakePage();
    reopened.objSaveWorksheetInfo = *record;
    // Replay takes the part's index and its entry; an erased part needs no pattern. It reports
    // success although the part stays unfilled.
    EXPECT_TRUE(reopened.Replay(3, *record->Find("part_3"), nullptr));
    EXPECT_FALSE(reopened.overlays()[3].isFilled);
    EXPECT_EQ(reopened.PaintAt(700, Row(200)), engine::Color32(255, 255, 255, 255));
}

TEST(WorksheetRecord, ReadsPlainXmlAndSkipsWhatItCannotUse) {
    auto document = engine::XmlDocument::Parse(
        R"(<?xml version="1.0" encoding="utf-8"?>
<SaveWorksheetInfo xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <PartsInfo partName="part_1" originalColor="#204060" isFilled="true" fillType="_TextureCrayon" filledColor="#FF0000" filledTextureName="Blue-pet" />
  <PartsInfo partName="part_2" fillType="Sparkles" />
  <PartsInfo partName="part_1" fillType="Eraser" />
</SaveWorksheetInfo>)");
    ASSERT_TRUE(document.ok());
    auto record = SaveWorksheetInfo::FromXml(*document);
    ASSERT_TRUE(record.ok());
    // Three entries go in and one stays: the unknown fill type is skipped, and the second part_1
    // loses to the first. Had the later one won, the fill type below would be Eraser.
    ASSERT_EQ(record->lstPartsInfo.size(), 1u);
    const PartsInfo& entry = record->lstPartsInfo[0];
    EXPECT_EQ(entry.fillType, FillType::_TextureCrayon);
    EXPECT_TRUE(entry.isFilled);
    EXPECT_EQ(entry.filledTextureName, "Blue-pet");
}

TEST(WorksheetRecord, ColoursAndPageNames) {
    EXPECT_EQ(ToHexRGB({0.5f, 0, 1, 0.2f}), "#8000FF");  // 127.5 halves to the even 128; alpha is dropped
    EXPECT_EQ(ToHexRGB(Rgb(0x12, 0xAB, 0xEF)), "#12ABEF");
    const engine::Color parsed = FromHexaToColor("#12ABEF");
    EXPECT_EQ(ToHexRGB(parsed), "#12ABEF");
    // Text that is not a colour reads as white instead of failing.
    EXPECT_EQ(ToHexRGB(FromHexaToColor("nonsense")), "#FFFFFF");
    EXPECT_EQ(game::colorpages::PageFile("page_3", ".xml"), "colorpages/page_3.xml");
    // An empty name, or one holding a dot, a slash or a space, gives an empty path and not a path
    // under colorpages.
    for (const char* bad : {"", "../prefs", "a/b", "page 1", "x.png"})
        EXPECT_EQ(game::colorpages::PageFile(bad, ".png"), "") << bad;
}

TEST(ColorPagesChooser, UnfinishedPagesFirstTwelveCardsAPage) {
    std::vector<ImageData> list;
    // Pages 5, 10, 15 and 20 are finished.
    for (int i = 1; i <= 24; ++i) {
        ImageData page = ImageData::Untouched("page_" + std::to_string(i));
        page.isfullcompleted = i % 5 == 0;
        list.push_back(page);
    }
    list[3].isDownloaded = false;
    const std::vector<ImageData> ordered = SelectPictureColorPagesPopup::OrderPages(list);
    // Leaving out page_4 makes 23. Nineteen of them are unfinished and take indexes 0 to 18, so
    // the finished ones start at 19.
    ASSERT_EQ(ordered.size(), 23u);
    EXPECT_EQ(ordered[0].ImageName, "page_1");
    EXPECT_EQ(ordered[3].ImageName, "page_6");   // page_4 is not downloaded, page_5 is finished
    EXPECT_EQ(ordered[19].ImageName, "page_5");  // the finished ones follow, in list order
    EXPECT_EQ(ordered.back().ImageName, "page_20");

    game::chooser::Paging paging;
    paging.totalcount = 24;
    // Paging remembers where it stands between calls. The ranges exclude their last index, so 0 to
    // 12 and 12 to 24 meet without sharing a card.
    const auto first = paging.NextPage(24, false);
    const auto second = paging.NextPage(24, false);
    EXPECT_EQ(first.first, 0);
    EXPECT_EQ(first.last, 12);
    EXPECT_EQ(second.first, 12);
    EXPECT_EQ(second.last, 24);
}

}  // namespace
