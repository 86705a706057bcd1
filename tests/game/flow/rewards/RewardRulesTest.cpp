// The reward cycle's choices and the draws of the sticker board, the gift box and the stamp board.
#include "game/flow/rewards/RewardRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"

namespace {

// Checks the reward rules as plain functions, without a runtime or scene. The counter is advanced
// first and the result is what picks the screen, so the two calls are tested as a chain. Tests
// that draw at random seed the shared generator first, which makes a failure repeatable. The
// expected counts and ranges follow the collection sizes, 71 stickers, 45 toys and 33 stamps, and
// must change with them.
TEST(RewardCycle, CounterStepsAndChoosesTheScreen) {
    struct Case {
        int stored, advanced;
        const char* screen;
    };
    // The screen is chosen from the counter the step stored.
    const Case cases[] = {{0, 1, "GoodJob"}, {1, 2, "CollectSticker"}, {3, 4, "GiftBox"},  {5, 6, "StampCollection"},
                          {6, 7, "GoodJob"}, {7, 1, "GoodJob"},        {12, 1, "GoodJob"}, {-3, -2, "GoodJob"}};
    // The counter wraps after 7, so 7 and the out-of-range 12 both give 1, while -3 simply steps
    // to -2 and falls to GoodJob.
    for (const Case& c : cases) {
        int advanced = game::rewards::AdvancedCounter(c.stored);
        EXPECT_EQ(advanced, c.advanced) << c.stored;
        EXPECT_EQ(game::rewards::RewardScreenFor(advanced, "FR"), c.screen) << c.stored;
    }
    // The language changes only the celebration's name here; CollectSticker stays the same for EN.
    EXPECT_EQ(game::rewards::RewardScreenFor(1, "EN"), "GoodJob_EN");
    EXPECT_EQ(game::rewards::RewardScreenFor(2, "EN"), "CollectSticker");
}

TEST(StickerOffers, TheNewestTwentyThreeAreHeldBackAndFourNewerComeFirst) {
    engine::Random::Seed(3);
    std::vector<int> none = game::rewards::StickerOffers({});
    ASSERT_EQ(none.size(), 71u);
    EXPECT_EQ(std::set<int>(none.begin(), none.end()).size(), 71u);
    for (int i = 0; i < 4; ++i)
        EXPECT_GE(none[i], game::rewards::kNewerStickersFrom);

    // 30 records, newest first: 1..23 are held back, 24..30 (older) are offered again.
    std::vector<int> records;
    for (int n = 1; n <= 30; ++n)
        records.push_back(n);
    std::vector<int> offers = game::rewards::StickerOffers(records);
    // 71 stickers less the 23 held back leaves 48.
    EXPECT_EQ(offers.size(), 48u);
    for (int n = 1; n <= 23; ++n)
        EXPECT_EQ(std::count(offers.begin(), offers.end(), n), 0) << n;
    EXPECT_EQ(std::count(offers.begin(), offers.end(), 30), 1);

    // With only two newer stickers on offer both lead the strip.
    records.clear();
    // These 18 records are fewer than 23, so all are held back and only 70 and 71 remain of the
    // newer stickers; the third offer must then be an older one.
    for (int n = 52; n <= 69; ++n)
        records.push_back(n);
    offers = game::rewards::StickerOffers(records);
    EXPECT_GE(offers[0], 70);
    EXPECT_GE(offers[1], 70);
    EXPECT_LT(offers[2], game::rewards::kNewerStickersFrom);
}

TEST(GiftBox, TheFirstFiveBoxesGiveTheLaterToys) {
    engine::Random::Seed(5);
    int seen = 0;
    for (int box = 0; box < 5; ++box) {
        // DrawToy counts the box in `seen` itself, and the count stops at 5, after which the whole
        // range 1 to 45 is open.
        int toy = game::rewards::DrawToy(seen);
        EXPECT_GE(toy, 26);
        EXPECT_LE(toy, 45);
    }
    EXPECT_EQ(seen, 5);
    bool early = false;
    for (int box = 0; box < 200; ++box) {
        int toy = game::rewards::DrawToy(seen);
        EXPECT_GE(toy, 1);
        EXPECT_LE(toy, 45);
        early |= toy < 26;
    }
    EXPECT_TRUE(early);
    EXPECT_EQ(seen, 5);
}

TEST(StampBoard, ThreeDistinctStampsTheFirstFromNineteen) {
    engine::Random::Seed(9);
    for (int round = 0; round < 300; ++round) {
        auto stamps = game::rewards::DrawStamps();
        EXPECT_GE(stamps[0], 19);
        EXPECT_NE(stamps[0], stamps[1]);
        EXPECT_NE(stamps[1], stamps[2]);
        EXPECT_NE(stamps[0], stamps[2]);
        for (int s : stamps) {
            EXPECT_GE(s, 1);
            EXPECT_LE(s, 33);
        }
    }
    // Sorting the shuffled order must give back 0 to 14, which proves that no index is lost or
    // repeated.
    auto order = game::rewards::ShuffledOrder(15);
    std::sort(order.begin(), order.end());
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(order[i], i);
}

TEST(StickerBoard, TheNearestEmptySlotWinsAndTiesKeepTheFirst) {
    const std::vector<engine::Vector3> slots = {{0, 0, 0}, {10, 0, 0}, {-10, 0, 0}, {5, 0, 0}};
    // Slot 3 is 1 away from x = 4, slot 0 is 4 away and slot 1 is 6.
    EXPECT_EQ(game::rewards::NearestEmptySlot(slots, {false, false, false, false}, {4, 0, 0}), 3);
    EXPECT_EQ(game::rewards::NearestEmptySlot(slots, {false, false, false, true}, {5, 0, 0}), 0);  // 0 and 1 tie
    EXPECT_EQ(game::rewards::NearestEmptySlot(slots, {true, false, false, true}, {0, 0, 0}), 1);   // 1 and 2 tie
    // With every slot filled the result is -1, which a caller must check before using it as an
    // index.
    EXPECT_EQ(game::rewards::NearestEmptySlot(slots, {true, true, true, true}, {0, 0, 0}), -1);
}

TEST(Records, NamesOutsideTheCollectionAreSkipped) {
    // The input runs oldest first, so the last entry leads the result. 71 is the highest number
    // kept; 72, 0, the empty name and the non-number are dropped.
    EXPECT_EQ(game::rewards::NumbersNewestFirst({"3", "71", "72", "x", "", "0", "5"}, 71, "sticker"),
              (std::vector<int>{5, 71, 3}));
}

}  // namespace
