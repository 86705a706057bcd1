// The picture chooser's bookkeeping: which records get cards and in which order, the pages as the child scrolls,
// the tilt cycle, the index a tapped card stores, pack numbers and "new" marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/chooser/ChooserPaging.h"

namespace {

using game::chooser::Paging;

// Untouched records named "1" up to `count`, so a test can tell by name which ones a filter kept.
std::vector<ImageData> Numbered(int count) {
    std::vector<ImageData> list;
    for (int i = 1; i <= count; ++i)
        list.push_back(ImageData::Untouched(std::to_string(i)));
    return list;
}

std::vector<std::string> Names(const std::vector<ImageData>& list) {
    std::vector<std::string> names;
    for (const auto& r : list)
        names.push_back(r.ImageName);
    return names;
}

// A page is a half-open range: 30 pictures give 0 to 12, 12 to 24 and 24 to 30. The refused
// request at 90 changes nothing, as 91 still succeeds. After that 640 is refused and 641 brings
// the last page.
TEST(ChooserPaging, ThirtyPicturesComeInTwelveTwelveAndSixAsTheGridIsDragged) {
    Paging paging;
    auto first = paging.NextPage(30, false);
    EXPECT_EQ(first.last - first.first, 12);
    EXPECT_FALSE(paging.ScrollAsksForPage(90)) << "the threshold is passed only beyond 90";
    ASSERT_TRUE(paging.ScrollAsksForPage(91));
    auto second = paging.NextPage(30, false);
    EXPECT_EQ(second.first, 12);
    EXPECT_EQ(second.last, 24);
    EXPECT_FALSE(paging.ScrollAsksForPage(91 + 549)) << "each later page needs 549 more";
    ASSERT_TRUE(paging.ScrollAsksForPage(91 + 550));
    auto third = paging.NextPage(30, false);
    EXPECT_EQ(third.first, 24);
    EXPECT_EQ(third.last, 30);
    // The stop is set along with the page that reaches the end of the list, so no further scroll
    // position, however large, asks again.
    EXPECT_TRUE(paging.dostopObserverscroll);
    EXPECT_FALSE(paging.ScrollAsksForPage(1e6f)) << "paging has stopped";
}

TEST(ChooserPaging, KeyboardModeBuildsEveryRemainingCardAtOnce) {
    Paging paging;
    auto page = paging.NextPage(30, true);
    EXPECT_EQ(page.first, 0);
    EXPECT_EQ(page.last, 30);
    // Asking once more after everything was handed out gives an empty range, not the same cards
    // again.
    auto after = paging.NextPage(30, true);
    EXPECT_EQ(after.last - after.first, 0);
}

// The very first page already ends paging here, so a chooser without pictures does not keep asking
// while it is dragged.
TEST(ChooserPaging, AnEmptyListGivesNoCardsAndStops) {
    Paging paging;
    auto page = paging.NextPage(0, false);
    EXPECT_EQ(page.last - page.first, 0);
    EXPECT_TRUE(paging.dostopObserverscroll);
}

// Inside each group the list order holds: 2 and 5 are started, 1 is untouched and 4 is finished.
// Picture 3 is dropped because its pack has not arrived.
TEST(ChooserCards, OnlyDownloadedRecordsGetCardsStartedFirstFinishedLast) {
    std::vector<ImageData> list = {ImageData::Untouched("1"),
                                   ImageData::Started("2"),
                                   ImageData::Untouched("3"),
                                   {"4", true, false, 3, false, true},
                                   ImageData::Started("5")};
    list[2].isDownloaded = false;
    EXPECT_EQ(Names(game::chooser::CardRecords(list, false, false)), (std::vector<std::string>{"2", "5", "1", "4"}));
}

// With the last argument true nothing is sorted: the started BlankImg_1 stays behind the untouched
// BlankImg_3. The other two names have no number after the underscore and get no card.
TEST(ChooserCards, OwnDrawingsKeepTheirOrderAndNeedANumber) {
    std::vector<ImageData> list = {ImageData::Untouched("BlankImg_3"), ImageData::Started("BlankImg_1"),
                                   ImageData::Untouched("BlankImg_"), ImageData::Untouched("BlankImg_x2")};
    EXPECT_EQ(Names(game::chooser::CardRecords(list, false, true)),
              (std::vector<std::string>{"BlankImg_3", "BlankImg_1"}));
}

// Of 60 pictures 19 remain: the 18 from 22 to 39, and 42.
TEST(ChooserCards, TheSeasonalModeListsOnlyItsPictures) {
    auto kept = Names(game::chooser::CardRecords(Numbered(60), true, false));
    std::vector<std::string> expected;
    for (int i = 22; i <= 39; ++i)
        expected.push_back(std::to_string(i));
    expected.push_back("42");
    EXPECT_EQ(kept, expected);
}

TEST(ChooserCards, TheTiltCycleRepeatsFromTheSecondCard) {
    // NextTilt keeps its place in the cycle in `j`, so one variable has to serve the whole row of
    // cards.
    int j = 0;
    std::vector<game::chooser::Tilt> tilts;
    for (int i = 0; i < 8; ++i)
        tilts.push_back(game::chooser::NextTilt(j));
    EXPECT_TRUE(tilts[0].keepTemplate);
    EXPECT_FLOAT_EQ(tilts[1].degrees, -6);
    EXPECT_FLOAT_EQ(tilts[1].imageAt.x, 18.5f);
    EXPECT_FLOAT_EQ(tilts[2].degrees, 6);
    EXPECT_FLOAT_EQ(tilts[3].degrees, 5.5f);
    // The first card keeps the template's look and is not part of the cycle. Three tilts then
    // repeat, so card 5 matches card 2, card 6 matches card 3 and card 7 matches card 4.
    for (int i = 4; i < 7; ++i) {
        EXPECT_FALSE(tilts[i].keepTemplate) << i;
        EXPECT_FLOAT_EQ(tilts[i].degrees, tilts[i - 3].degrees) << "card " << i + 1;
        EXPECT_FLOAT_EQ(tilts[i].imageAt.x, tilts[i - 3].imageAt.x) << "card " << i + 1;
    }
}

TEST(ChooserCards, ATappedCardStoresItsPictureIndex) {
    const std::vector<std::string> names = {"GlowImg_3", "GlowImg_7", "GlowImg_12.png"};
    // With the flag true the index is the number in the name, so GlowImg_7 gives 7 and an
    // extension is ignored. With false it is the place in the list, where the same name gives 1.
    // Both give -1 when there is none.
    EXPECT_EQ(game::chooser::PictureIndexOf("GlowImg_7", names, true), 7);
    EXPECT_EQ(game::chooser::PictureIndexOf("GlowImg_12.png", names, true), 12);
    EXPECT_EQ(game::chooser::PictureIndexOf("PlusObj", names, true), -1);
    EXPECT_EQ(game::chooser::PictureIndexOf("GlowImg_7", names, false), 1);
    EXPECT_EQ(game::chooser::PictureIndexOf("9", names, false), -1);
}

TEST(ChooserCards, PackNumbersAndNewMarks) {
    // The number is the text after the underscore; a name without one gives an empty string.
    EXPECT_EQ(game::chooser::PackNumberOf("DownloadBundleIcon_3"), "3");
    EXPECT_EQ(game::chooser::PackNumberOf("DownloadBundleIcon"), "");
    std::vector<std::string> marked;
    for (int i = 1; i <= 30; ++i)
        if (game::chooser::IsNewPicture("ColorsByNumbers", std::to_string(i)))
            marked.push_back(std::to_string(i));
    EXPECT_EQ(marked, (std::vector<std::string>{"21", "22", "23", "24", "25"}));
    EXPECT_TRUE(game::chooser::IsNewPicture("WaterWow", "51"));
    EXPECT_TRUE(game::chooser::IsNewPicture("FillColors", "193"));
    EXPECT_FALSE(game::chooser::IsNewPicture("TapToFill", "194"));
    EXPECT_FALSE(game::chooser::IsNewPicture("BlankSheet", "21"));
    // The whole name has to be a number: "21" is marked in this mode, "21a" is not.
    EXPECT_FALSE(game::chooser::IsNewPicture("ColorsByNumbers", "21a"));
}

}  // namespace
