// The tool hint after a mode's colour hint: the hand walks the tool column with the gate shut until a tool is
// pressed, and that press ends the help with the gate open and no hand left, in every painting mode.
#include <gtest/gtest.h>

#include "ToolPanelRun.h"

namespace {

struct ToolAnswer {
    const char* mode;
    const char* tool;
};

class ToolHint : public ::testing::TestWithParam<ToolAnswer> {};

TEST_P(ToolHint, WalksTheToolsUntilOneIsPressedThenLeavesTheGateOpen) {
    paneltest::PanelRun run(GetParam().mode);
    engine::PlayerPrefs::SetInt("IsModeHelpFinish", 0);
    engine::PlayerPrefs::SetInt("IsObjectSizeHelpFinish", 0);
    run.panel->anim = run.controller->SpwanHelpContent(false);
    ASSERT_NE(run.panel->anim.get(), nullptr);
    run.panel->EnableModeContent();

    engine::GameObject* hand = run.controller->HelpHand();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->transform().parent(), &run.Find("Content/Top_ColorBox").transform()) << "on the tool column";
    EXPECT_FALSE(InputController::canInput());
    run.runtime->RunFor(0.6);
    EXPECT_FLOAT_EQ(hand->rectTransform()->anchoredPosition().y, 140) << "at the crayon";
    run.runtime->RunFor(2.4);
    EXPECT_FLOAT_EQ(hand->rectTransform()->anchoredPosition().y, 50) << "one tool down";
    EXPECT_FALSE(InputController::canInput()) << "still waiting for a tool";

    run.panel->OnModeButtonClicked(&run.Tool(GetParam().tool));
    run.runtime->RunFor(1.0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsModeHelpFinish"), 1);
    EXPECT_EQ(run.controller->HelpHand(), nullptr);
    EXPECT_TRUE(InputController::canInput());
    EXPECT_TRUE(run.settings().IsHelpDone) << "the next stroke is the child's own";
}

INSTANTIATE_TEST_SUITE_P(Modes, ToolHint,
                         ::testing::Values(ToolAnswer{"TapToFill", "GlitterColorMode"},
                                           ToolAnswer{"FillColors", "WaterColorMode"},
                                           ToolAnswer{"BlankSheet", "StickerMode"}));

}  // namespace
