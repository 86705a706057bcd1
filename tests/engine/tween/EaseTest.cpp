/*
 * Checks the easing functions and the keyed animation curves against values that can be worked out
 * by hand. The ease tests call EvaluateEase with a time from 0 to 1 and, for the back eases, an
 * optional overshoot. The curve tests build curves from factories or single keys and sample them
 * between, on and outside the keys.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/AnimationCurve.h"

namespace engine {
namespace {

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Covers the enum by number, so it relies on InOutBounce being the last value and on there
    // being no gaps. An ease added after it would not be tested.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        Ease ease = static_cast<Ease>(i);
        EXPECT_NEAR(EvaluateEase(ease, 0), 0, 1e-5) << i;
        EXPECT_NEAR(EvaluateEase(ease, 1), 1, 1e-5) << i;
    }
}

TEST(Ease, KnownValuesAtMidpoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // In and Out forms mirror each other, In(t) = 1 - Out(1 - t): the bounce gives 1 - 0.765625 =
    // 0.234375 at the middle.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},  {Ease::InOutSine, 0.5f, 0.5f},     {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::InExpo, 0.5f, 0.03125f},    {Ease::OutCirc, 0.5f, 0.8660254f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f}, {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 2e-3) << static_cast<int>(c.ease);
}

TEST(Ease, ElasticAndBounceStayWithinTheirSwings) {
    float highest = 0, lowest = 1;
    for (int i = 1; i < 100; ++i) {
        highest = std::max(highest, EvaluateEase(Ease::OutElastic, i / 100.0f));
        lowest = std::min(lowest, EvaluateEase(Ease::OutBounce, i / 100.0f));
    }
    EXPECT_GT(highest, 1.05f);  // elastic swings past its end
    EXPECT_GE(lowest, 0.0f);    // bounce never goes below its start
}

TEST(Ease, OvershootWidensTheBackSwing) {
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.6f, 3.0f), EvaluateEase(Ease::OutBack, 0.6f));
    // Without overshoot only the cubic part is left: 1 - 0.4^3 = 0.936.
    EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.6f, 0.0f), EvaluateEase(Ease::OutCubic, 0.6f), 1e-5);
}

TEST(Ease, ParsesNames) {
    Ease ease{};
    ASSERT_TRUE(ParseEase("InOutElastic", ease));
    EXPECT_EQ(ease, Ease::InOutElastic);
    EXPECT_FALSE(ParseEase("Wobbly", ease));
}

TEST(AnimationCurve, LinearEaseAndStepSegments) {
    // The arguments are start time, start value, end time, end value: 2 + 0.25 * (4 - 2) = 2.5.
    EXPECT_NEAR(AnimationCurve::Linear(0, 2, 1, 4).Evaluate(0.25f), 2.5f, 1e-6);
    AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 2, 1);
    EXPECT_NEAR(smooth.Evaluate(1), 0.5f, 1e-6);
    EXPECT_LT(smooth.Evaluate(0.2f), 0.1f);  // flat start
    AnimationCurve steps = AnimationCurve::Steps({{0, 1}, {0.5f, 3}, {1, 2}});
    // A step holds its value up to the next key's time and changes exactly on it; outside the keys
    // the nearest end value holds.
    EXPECT_EQ(steps.Evaluate(0.49f), 1);
    EXPECT_EQ(steps.Evaluate(0.5f), 3);
    EXPECT_EQ(steps.Evaluate(5), 2);
    EXPECT_EQ(steps.Evaluate(-1), 1);
}

TEST(AnimationCurve, AddedKeysStaySortedAndPassThroughTheirValues) {
    AnimationCurve curve;
    curve.AddKey(1, 10);
    curve.AddKey(0, 0);
    curve.AddKey(0.5f, 8);
    ASSERT_EQ(curve.keys().size(), 3u);
    EXPECT_EQ(curve.keys()[1].time, 0.5f);
    EXPECT_NEAR(curve.Evaluate(0.5f), 8, 1e-5);
    EXPECT_NEAR(curve.Evaluate(1), 10, 1e-5);
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
}

}  // namespace
}  // namespace engine
