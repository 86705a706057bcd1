// The central controller's shared screen helpers.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/controller/GameUIControllerTestSupport.h"
#include "game/menu/LionSpineMainScreenController.h"
#include "game/menu/MainScreen.h"
#include "support/TemplateOverride.h"

namespace {

using Helpers = testsupport::CentralControllerTest;

// Counts the runs of BuildHand. It lives at file level because the override is given the plain
// function BuildHand, which cannot capture a local. A test that reads the count has to set it to 0
// first, as it is not cleared between tests.
int g_handsBuilt = 0;

// Makes the chain root, holder, hand_click, deep: one level more than the helper is expected to
// lift to the layer. The root is named with the "(Clone)" suffix, while the test looks it up
// without it, so the helper has to rename what it builds.
engine::GameObject& BuildHand(engine::Transform* parent) {
    ++g_handsBuilt;
    auto& root = engine::GameObject::CreateUI("Hand_ClickParent(Clone)", parent);
    auto& holder = engine::GameObject::CreateUI("holder", &root.transform());
    auto& hand = engine::GameObject::CreateUI("hand_click", &holder.transform());
    hand.AddComponent<engine::Animator>();
    engine::GameObject::CreateUI("deep", &hand.transform());
    return root;
}

TEST_F(Helpers, HandHelpIsMadeOnceAndLiftedToItsLayer) {
    const testsupport::TemplateOverride hand("Prefabs/GamePlayAnimation/Hand_ClickParent", &BuildHand);
    g_handsBuilt = 0;
    auto& c = Start();
    auto& canvas = engine::GameObject::CreateUI("GamePlayCanvas");
    c.GamePlayCanvas = &canvas;
    c.CurrentModeType = "TapToFill";
    engine::Animator* first = c.SpwanHelpContent(false);
    ASSERT_NE(first, nullptr);
    engine::Transform* made = canvas.transform().Find("Hand_ClickParent");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().layer(), 12);
    EXPECT_EQ(made->Find("holder")->gameObject().layer(), 12);
    EXPECT_EQ(made->Find("holder/hand_click")->gameObject().layer(), 12);
    EXPECT_EQ(made->Find("holder/hand_click/deep")->gameObject().layer(), 0) << "only the first child's children";
    // The hand is hidden and the mode changed before the second call, so that call has to return
    // the same animator, switch the object back on and leave the build count at 1.
    made->gameObject().SetActive(false);
    c.CurrentModeType = "GlowMode";
    EXPECT_EQ(c.SpwanHelpContent(false), first);
    EXPECT_EQ(g_handsBuilt, 1);
    EXPECT_TRUE(made->gameObject().activeSelf());
}

TEST_F(Helpers, ModeStartMenuDimmingAndDespawnBroadcast) {
    auto& c = Start();
    auto& lionObject = engine::GameObject::Create("Lion");
    auto& lion = lionObject.AddComponent<LionSpineMainScreenController>();
    c.setGameModeAndName("TapToFill");
    EXPECT_TRUE(lion.isPressedAnyMode);

    c.adjustmainmenualpha(0.5f);  // no main menu: nothing happens
    auto& menuObject = engine::GameObject::CreateUI("MainScreen");
    // The controller was started before this menu existed, so the second dimming call has to find
    // a menu that came later.
    auto& menu = menuObject.AddComponent<MainScreen>();
    menu.safeareaCanvasGroup = &menuObject.AddComponent<engine::CanvasGroup>();
    c.adjustmainmenualpha(0.25f);
    EXPECT_FLOAT_EQ(menu.safeareaCanvasGroup->alpha(), 0.25f);

    int heard = 0;
    // Declared after the counter it captures by reference, so it is destroyed before the counter
    // goes away.
    engine::Subscription listening(GameUIController::onParticleDespawner, [&] { ++heard; });
    c.ParticleDespawnerCalled();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(GameUIController::GetCurrentDisplayTime().size(), 6u);
}

}  // namespace
