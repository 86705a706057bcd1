// Placing in the reading direction: a left-to-right placement kept as it is, or mirrored about the parent's centre
// line so that it lands where the same element stands on a right-to-left screen.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/content/rtl/ArabicLanguageController.h"
#include "game/content/rtl/ReadingDirection.h"
#include "support/TestRuntime.h"

namespace {

using engine::Placement;
using engine::Vector2;

// Where a placement puts a child's left and right edges in a 1000-wide parent.
struct Span {
    float left, right;
};

// The width is the anchors' span plus size.x, so size.x is the whole width when both anchors share
// an x and a correction to the span when they don't. The pivot stands at its own fraction of that
// span, shifted by position.x, and the edges are laid out around it. The table's strip, with
// anchors and pivot at x 0, position 20 and width 300, spans 20 to 320.
Span SpanIn1000(const Placement& p) {
    const float anchorLeft = p.anchorMin.x * 1000, anchorRight = p.anchorMax.x * 1000;
    const float width = anchorRight - anchorLeft + p.size.x;
    const float pivotX = anchorLeft + (anchorRight - anchorLeft) * p.pivot.x + p.position.x;
    return {pivotX - p.pivot.x * width, pivotX + (1 - p.pivot.x) * width};
}

TEST(ReadingDirection, RightToLeftMirrorsEachKindOfPlacement) {
    const struct {
        const char* what;
        Placement ltr;
        Span rtl;  // in a 1000-wide parent
    } cases[] = {
        {"first tab of a row", Placement::Centre({250, 92}, {-270, 0}), {645, 895}},
        {"middle tab", Placement::Centre({250, 92}, {0, 0}), {375, 625}},
        {"badge on the top right corner", Placement::TopRight({-10, -10}, {84, 84}), {-10, 74}},
        {"ribbon on the top left corner", Placement::TopLeft({-8, -8}, {96, 96}), {912, 1008}},
        {"stretched with a wider left margin", Placement::Stretch(40, 0, 10, 0), {10, 960}},
        {"strip hanging from the left edge", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {300, 100}}, {680, 980}},
        {"centred heading", Placement::Top(14, {520, 84}), {240, 760}},
    };
    for (const auto& c : cases) {
        const Span ltr = SpanIn1000(game::rtl::Reading(c.ltr, false));
        const Span expectedLtr = SpanIn1000(c.ltr);
        EXPECT_FLOAT_EQ(ltr.left, expectedLtr.left) << c.what;
        EXPECT_FLOAT_EQ(ltr.right, expectedLtr.right) << c.what;
        const Span rtl = SpanIn1000(game::rtl::Reading(c.ltr, true));
        EXPECT_FLOAT_EQ(rtl.left, c.rtl.left) << c.what;
        EXPECT_FLOAT_EQ(rtl.right, c.rtl.right) << c.what;
        // The table's numbers are written by hand; this derives the left edge from the unmirrored
        // span as well. The strip's right edge at 320 becomes a left edge at 680.
        EXPECT_FLOAT_EQ(rtl.left, 1000 - expectedLtr.right) << c.what << " is the mirror image";
        // Only the horizontal side may change: a mirror that touched the size or any y value would
        // move or stretch the element vertically.
        const Placement mirrored = game::rtl::Mirrored(c.ltr);
        EXPECT_EQ(mirrored.size, c.ltr.size) << c.what;
        EXPECT_EQ(mirrored.position.y, c.ltr.position.y) << c.what;
        EXPECT_EQ(mirrored.anchorMin.y, c.ltr.anchorMin.y) << c.what;
        EXPECT_EQ(mirrored.pivot.y, c.ltr.pivot.y) << c.what;
    }
    // A bare x offset has no parent width to be mirrored in, so right-to-left only flips its sign.
    EXPECT_EQ(game::rtl::ReadingX(180, false), 180);
    EXPECT_EQ(game::rtl::ReadingX(180, true), -180);
}

TEST(ReadingDirection, TheDirectionIsTheSwitchsState) {
    testsupport::TestRuntime runtime;
    EXPECT_FALSE(game::rtl::RightToLeft()) << "no switch yet: left to right";
    auto& direction = engine::GameObject::Create("ArabicLanguageController").AddComponent<ArabicLanguageController>();
    runtime->RunFrames(1);
    ASSERT_EQ(ArabicLanguageController::Instance.get(), &direction);
    const Placement badge = Placement::TopRight({-10, -10}, {84, 84});
    EXPECT_FALSE(game::rtl::RightToLeft());
    EXPECT_EQ(game::rtl::Reading(badge).anchorMin.x, 1);
    // No frame runs after the assignment, so the direction has to be read from the switch at each
    // call. The same badge placement then moves its anchor from x 1 to x 0.
    direction.IsArabicLanguage = true;
    EXPECT_TRUE(game::rtl::RightToLeft());
    EXPECT_EQ(game::rtl::Reading(badge).anchorMin.x, 0);
    EXPECT_EQ(game::rtl::ReadingX(250), -250);
}

}  // namespace
