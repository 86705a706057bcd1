// The reveal popups over the real painting tool panel and the real colour-pages panel: the times of the pulse, the
// rows and the closing, where each variant's rows land, the colour-pages card without stickers and its fill-mode
// buttons, and the colour-pages opener (never on a fresh installation, once after an upgrade).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Canvas.h"
#include "game/canvas/CommonMode.h"
#include "game/canvas/PreferenceKeys.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/profiles/PreferenceKeys.h"
#include "game/flow/reveal/NewColorsPopups.h"
#include "game/flow/reveal/NewPatternsAndStickerPopup.h"
#include "game/flow/reveal/RevealOpener.h"
#include "game/modes/colorpages/ColorPagesPopUp.h"
#include "support/MainSceneRun.h"
#include "tests/game/canvas/panel/ToolPanelRun.h"

using game::RevealPopup;

namespace {

using paneltest::PanelRun;
using testsupport::MainSceneRun;

// Opens `screen` as the play screen's openers do: through the stack, under the gameplay canvas.
RevealPopup& OpenOverPlay(MainSceneRun& run, const std::string& screen) {
    engine::GameObject* popup = run.stack().SpawnUIScreen(screen, false, false);
    EXPECT_NE(popup, nullptr) << screen;
    if (GameUIController* controller = GameUIController::Instance.get(); popup && controller->GamePlayCanvas)
        popup->transform().SetParent(&controller->GamePlayCanvas->transform(), false);
    return *popup->GetComponent<RevealPopup>();
}

float Distance(const engine::Transform& a, const engine::GameObject& b) {
    const engine::Vector3 p = a.position(), q = b.transform().position();
    return std::hypot(p.x - q.x, p.y - q.y);
}

TEST(RevealPopup, OverTheToolPanelItPulsesAtOneFliesAtTwoAndThreeAndAHalfAndShrinksAtFive) {
    PanelRun run("FillColors");
    ASSERT_TRUE(run.panel);
    auto& popup = static_cast<NewPatternsAndStickerPopup&>(OpenOverPlay(run, "NewPatternsAndStickerPopup"));
    engine::Ref<engine::GameObject> screen = &popup.gameObject();
    engine::GameObject& tag = *popup.newTag;
    run.Frames(1);
    ASSERT_TRUE(popup.targetColorBoxParent);
    EXPECT_EQ(popup.targetColorBoxParent->GetComponent<engine::Canvas>()->sortingOrder(), 10);
    run.runtime->RunFor(0.95);
    EXPECT_FLOAT_EQ(tag.transform().localScale().x, 1);
    run.runtime->RunFor(0.2);
    EXPECT_GT(tag.transform().localScale().x, 1.05f);
    run.runtime->RunFor(0.75);  // 1.9 s
    EXPECT_EQ(popup.rowsFlown, 0);
    run.runtime->RunFor(0.2);
    EXPECT_EQ(popup.rowsFlown, 1);
    run.runtime->RunFor(1.3);  // 3.4 s
    EXPECT_EQ(popup.rowsFlown, 1);
    run.runtime->RunFor(0.2);
    EXPECT_EQ(popup.rowsFlown, 2);
    EXPECT_EQ(popup.soundsPlayed, 2);  // one for each row
    EXPECT_LT(Distance(*popup.PatternsRow->transform().GetChild(0), *run.panel->ColorBox_BtnPattern), 1.0f);
    run.runtime->RunFor(1.25);  // 4.85 s
    EXPECT_FALSE(popup.closing);
    run.runtime->RunFor(0.3);
    EXPECT_TRUE(popup.closing);
    EXPECT_TRUE(screen);
    run.runtime->RunFor(0.6);
    EXPECT_FALSE(screen);
    EXPECT_EQ(
        run.panel->ColorBox_BtnPattern->transform().parent()->parent()->gameObject().GetComponent<engine::Canvas>(),
        nullptr);
}

struct VariantCase {
    const char* screen;
    int rows;
    std::vector<const char*> targets;  // the tool button each row flies into, in order
};

class RevealVariant : public testing::TestWithParam<VariantCase> {};

TEST_P(RevealVariant, FliesEachRowIntoItsToolButtonAndClosesOneAndAHalfSecondsAfterTheLast) {
    const VariantCase& c = GetParam();
    PanelRun run("FillColors");
    ASSERT_TRUE(run.panel);
    RevealPopup& popup = OpenOverPlay(run, c.screen);
    engine::Ref<engine::GameObject> screen = &popup.gameObject();
    const double closingAt = 2 + 1.5 * (c.rows - 1) + 1.5;
    run.runtime->RunFor(closingAt - 0.1);
    EXPECT_EQ(popup.rowsFlown, c.rows);
    EXPECT_FALSE(popup.closing);
    // Each row's last item launched (its first child) sits on its button.
    engine::Transform* window = popup.transform().Find("Container/Mask");
    ASSERT_NE(window, nullptr);
    std::vector<engine::GameObject*> rows;
    for (int i = 0; i < window->childCount(); ++i)
        if (engine::GameObject& child = window->GetChild(i)->gameObject();
            child.name().find("Shadow") == std::string::npos)
            rows.push_back(&child);
    ASSERT_EQ(rows.size(), c.targets.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        engine::GameObject& button = run.Tool(c.targets[i]);
        EXPECT_LT(Distance(*rows[i]->transform().GetChild(0), button), 1.0f) << rows[i]->name();
    }
    run.runtime->RunFor(0.2);
    EXPECT_TRUE(popup.closing);
    run.runtime->RunFor(0.7);
    EXPECT_FALSE(screen);
    EXPECT_EQ(run.stack().GetPeekScreenName(), "MainScreen");
}

namespace tools = game::toolnames;
INSTANTIATE_TEST_SUITE_P(
    Cards, RevealVariant,
    testing::Values(
        VariantCase{"NewColorsAndStickerPopup", 4, {tools::kCrayon, tools::kGlitter, tools::kWater, tools::kSticker}},
        VariantCase{"NewColorsPopup", 4, {tools::kCrayon, tools::kGlitter, tools::kWater, tools::kPattern}},
        VariantCase{"NewColorsPopup_OnlyPattern", 3, {tools::kPattern, tools::kPattern, tools::kPattern}},
        VariantCase{"NewColorsPopup_OnlyPattern_New",
                    5,
                    {tools::kCrayon, tools::kGlitter, tools::kWater, tools::kPattern, tools::kSticker}}),
    [](const testing::TestParamInfo<VariantCase>& info) { return std::string(info.param.screen); });

// The colour-pages panel alone in the main scene, as the colour-pages screen lays it over the play screen.
ColorPagesPopUp& ColourPanel(MainSceneRun& run) {
    engine::GameObject* made = engine::TemplateRegistry::Instantiate("Prefabs/GameMode/ColorPagesPanel",
                                                                     &run.screen("MainScreen").transform());
    EXPECT_NE(made, nullptr);
    run.Frames(2);
    return *made->GetComponent<ColorPagesPopUp>();
}

TEST(RevealPopup, OverColourPagesThePatternsFlyIntoThePatternModeWithoutStickersAndItShrinksAtThreeAndAHalf) {
    MainSceneRun run;
    ColorPagesPopUp& panel = ColourPanel(run);
    auto& popup = static_cast<NewPatternsAndStickerPopup&>(OpenOverPlay(run, "NewPatternsAndStickerPopup"));
    run.Frames(1);
    EXPECT_FALSE(popup.StickersRow->activeSelf());
    EXPECT_EQ(popup.targetColorBoxParent.get(),
              &panel.Btn_PatternColorMode->transform().parent()->parent()->gameObject());
    run.runtime->RunFor(3.3);
    EXPECT_EQ(popup.rowsFlown, 1);
    EXPECT_FALSE(popup.closing);
    EXPECT_LT(Distance(*popup.PatternsRow->transform().GetChild(0), *panel.Btn_PatternColorMode), 1.0f);
    run.runtime->RunFor(0.3);
    EXPECT_TRUE(popup.closing);
}

TEST(RevealPopup, NewColoursOverColourPagesLiftTheFillModeButtonsAndGiveThemBack) {
    MainSceneRun run;
    ColorPagesPopUp& panel = ColourPanel(run);
    // A fill-mode button's image with its own sorting, as the colour panel's buttons may carry.
    engine::GameObject& image = engine::GameObject::CreateUI("Image", &panel.Btn_CrayonColorMode->transform());
    engine::Canvas& own = image.AddComponent<engine::Canvas>();
    own.SetOverrideSorting(true);
    own.SetSortingOrder(1);
    RevealPopup& popup = OpenOverPlay(run, "NewColorsPopup");
    engine::Ref<engine::GameObject> screen = &popup.gameObject();
    run.Frames(1);
    EXPECT_EQ(own.sortingOrder(), 10);
    EXPECT_EQ(popup.targetColorBoxParent.get(), &panel.Btn_PatternColorMode->transform().parent()->gameObject());
    run.runtime->RunFor(9.0);  // four rows from 2 s, 1.5 s apart, then 1.5 s and the shrinking
    EXPECT_FALSE(screen);
    EXPECT_EQ(own.sortingLayerName(), "Default");
    EXPECT_EQ(own.sortingOrder(), 1);
}

TEST(RevealOpener, AFreshInstallationNeverSeesItAndAnUpgradedOneOnce) {
    MainSceneRun run;
    GameUIController::Show5ColorEvent = true;
    engine::PlayerPrefs::SetInt(game::prefs::kShowNewColorsAndStickersPopup, 0);
    engine::PlayerPrefs::SetInt(game::prefs::kIsNewUser, 1);  // the first run of a fresh installation
    EXPECT_EQ(game::reveal::OpenOnColourPages("ColorPages"), nullptr);

    engine::PlayerPrefs::SetInt(game::prefs::kIsNewUser, 0);  // a later run after an upgrade that reset the preference
    EXPECT_EQ(game::reveal::OpenOnColourPages("PixelColor"), nullptr);  // not a colour-page mode
    engine::GameObject* popup = game::reveal::OpenOnColourPages("ColorPages");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(run.stack().GetPeekScreenName(), "NewPatternsAndStickerPopup");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kShowNewColorsAndStickersPopup), 1);
    EXPECT_FALSE(GameUIController::Show5ColorEvent);
    // Even with the preference reset again, the run's flag keeps it from a second showing.
    engine::PlayerPrefs::SetInt(game::prefs::kShowNewColorsAndStickersPopup, 0);
    EXPECT_EQ(game::reveal::OpenOnColourPages("FillColors"), nullptr);
}

}  // namespace
