// The tool hint after a mode's colour hint: the hand walks the tool column with the gate shut until a tool is
// pressed; in the brush and blank-sheet modes (and after the sticker tool) the size hint follows until a size is
// pressed. The chain ends with the gate open and no hand or blob left, in every painting mode.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ToolPanelRun.h"
#include "engine/ui/Button.h"
#include "game/canvas/PreferenceKeys.h"

namespace {

struct ToolAnswer {
    const char* mode;
    const char* tool;
    const char* sizes;  // the size list the size hint walks; none where the tool answer ends the chain
};

class ToolHint : public ::testing::TestWithParam<ToolAnswer> {};

TEST_P(ToolHint, WalksTheToolsUntilOneIsPressedThenLeavesTheGateOpen) {
    paneltest::PanelRun run(GetParam().mode);
    engine::PlayerPrefs::SetInt(game::prefs::kIsModeHelpFinish, 0);
    engine::PlayerPrefs::SetInt(game::prefs::kIsObjectSizeHelpFinish, 0);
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
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kIsModeHelpFinish), 1);
    if (const char* sizes = GetParam().sizes) {
        run.runtime->RunFor(2.0);
        ASSERT_NE(run.panel->BrushObj.get(), nullptr) << "the blob shows the sizes on the picture";
        hand = run.controller->HelpHand();
        ASSERT_NE(hand, nullptr);
        EXPECT_TRUE(hand->activeInHierarchy());
        EXPECT_FALSE(InputController::canInput()) << "waiting for a size";
        const bool brushSizes = std::string(sizes) == "brush";
        engine::GameObject* sizeList =
            brushSizes ? run.panel->BrushSizeContent.get() : run.panel->StickerSizeContent.get();
        ASSERT_NE(sizeList, nullptr);
        engine::Transform* list = sizeList->transform().Find("Sizes");
        ASSERT_NE(list, nullptr);
        engine::GameObject* size = nullptr;
        for (engine::Transform* child : list->children())
            if (!size && child->gameObject().GetComponent<engine::Button>())
                size = &child->gameObject();
        ASSERT_NE(size, nullptr);
        const engine::Vector3 at = hand->transform().position(), stop = size->transform().position();
        EXPECT_LT(std::abs(at.x - stop.x) + std::abs(at.y - stop.y), 1.0f) << "the hand is on the first size";
        if (brushSizes)
            run.panel->OnBrushSizeButtonUpdateClicked(size);
        else
            run.panel->OnStickerSizeButtonUpdateClicked(size);
        run.runtime->RunFor(1.0);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kIsObjectSizeHelpFinish), 1);
        EXPECT_EQ(run.panel->BrushObj.get(), nullptr) << "the blob goes with the answer";
    }
    EXPECT_EQ(run.controller->HelpHand(), nullptr);
    EXPECT_TRUE(InputController::canInput());
    EXPECT_TRUE(run.settings().IsHelpDone) << "the next stroke is the child's own";
}

INSTANTIATE_TEST_SUITE_P(Modes, ToolHint,
                         ::testing::Values(ToolAnswer{"TapToFill", "GlitterColorMode", nullptr},
                                           ToolAnswer{"FillColors", "WaterColorMode", "brush"},
                                           ToolAnswer{"BlankSheet", "StickerMode", "sticker"}));

}  // namespace
