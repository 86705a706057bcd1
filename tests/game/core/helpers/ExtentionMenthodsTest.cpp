/*
 * Tests the small helpers for parsing integers, resetting UI rectangles and shuffling lists.
 * Shuffling draws from a generator that belongs to the calling thread, which is why one test can
 * seed it for a repeatable result and another compares the generators of two threads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/helpers/ExtentionMenthods.h"
#include "support/TestRuntime.h"

namespace {

// The second argument never shows in the result: "x" with 9 and "" with 4 both give 0. Text is
// taken whole or not at all, so "12a" is 0 and not 12, and a number too large for int is 0 rather
// than clamped.
TEST(ExtentionMenthods, TryParseIntReadsDecimalIntegersAndElseZero) {
    struct Case {
        const char* text;
        int fallback;
        int expected;
    };
    const Case cases[] = {
        {"12", 5, 12}, {"-7", 0, -7}, {" 42 ", 0, 42}, {"+3", 0, 3},  {"x", 0, 0},           {"x", 9, 0},
        {"", 4, 0},    {"1.5", 0, 0}, {"12a", 0, 0},   {"+-3", 0, 0}, {"99999999999", 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExtentionMenthods::TryParseInt(c.text, c.fallback), c.expected) << c.text;
}

// With anchors at the parent's corners the size is the parent's plus the size delta, so the child
// starts at 750 by 610 and must end at 800 by 600.
TEST(ExtentionMenthods, ResetRectTransformMakesAStretchedTemplateFillItsParent) {
    testsupport::TestRuntime runtime;
    engine::GameObject& parent = engine::GameObject::CreateUI("Parent");
    parent.rectTransform()->SetSizeDelta({800, 600});
    engine::GameObject& child = engine::GameObject::CreateUI("Child", &parent.transform());
    child.rectTransform()->SetAnchors({0, 0}, {1, 1});
    child.rectTransform()->SetAnchoredPosition({30, -20});
    child.rectTransform()->SetSizeDelta({-50, 10});
    child.transform().SetLocalScale({2, 2, 2});
    ExtentionMenthods::ResetRectTransform(&child);
    EXPECT_EQ(child.transform().localScale(), engine::Vector3::one());
    EXPECT_EQ(child.rectTransform()->rect().width, 800);
    EXPECT_EQ(child.rectTransform()->rect().height, 600);
    EXPECT_EQ(ExtentionMenthods::thisRect.get(), child.rectTransform());

    ExtentionMenthods::ResetRectTransformFB(&child);
    EXPECT_FLOAT_EQ(child.transform().localPosition().z, -700);
    // Null must be accepted without a crash.
    ExtentionMenthods::ResetRectTransform(nullptr);
}

TEST(ExtentionMenthods, ShuffleKeepsTheElementsAndReachesEveryOrder) {
    std::vector<int> empty;
    ExtentionMenthods::Shuffle(empty);
    std::vector<int> one{7};
    ExtentionMenthods::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});

    // The fixed seed makes the counts below the same on every run with the same library.
    ExtentionMenthods::ThreadSafeRandom::ThisThreadsRandom().seed(1234);
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 600; ++i) {
        std::vector<int> list{1, 2, 3};
        ExtentionMenthods::Shuffle(list);
        ++seen[list];
    }
    EXPECT_EQ(seen.size(), 6u);
    // An even shuffle varies by about 9 around 100 for each order, so 60 leaves a wide margin yet
    // exposes a strongly biased one.
    for (auto& [order, count] : seen)
        EXPECT_GT(count, 60) << "each of 6 orders near 100 of 600";

    // Sorting the result back to 0 to 49 proves that no element was lost or doubled.
    std::vector<int> many(50);
    std::iota(many.begin(), many.end(), 0);
    ExtentionMenthods::Shuffle(many);
    std::vector<int> sorted = many;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(50);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(sorted, expected);
}

TEST(ExtentionMenthods, EachThreadHasItsOwnGenerator) {
    std::mt19937* mine = &ExtentionMenthods::ThreadSafeRandom::ThisThreadsRandom();
    std::mt19937* theirs = nullptr;
    // The join makes the pointer ready to read. The other generator ends with its thread, so only
    // its address may be used afterwards.
    std::thread([&] { theirs = &ExtentionMenthods::ThreadSafeRandom::ThisThreadsRandom(); }).join();
    EXPECT_NE(mine, theirs);
    EXPECT_EQ(&ExtentionMenthods::ThreadSafeRandom::ThisThreadsRandom(), mine);
}

}  // namespace
