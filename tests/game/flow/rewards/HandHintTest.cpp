// The gameplay's hand hint moves for every hint the painting screen asks of it.
#include <gtest/gtest.h>

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "support/TestRuntime.h"

namespace {

// Fires each hint trigger at the hand prefab's animator and checks which state it lands in.
// Several triggers share a state, so the table pairs eight triggers with four moves. Every row
// gets its own prefab instance, so no state carries over from the row before.
TEST(HandHint, EveryHintTriggerStartsAMove) {
    testsupport::TestRuntime runtime;
    const std::pair<const char*, const char*> hints[] = {
        {"draw paint help-taping", "Tap"}, {"tap to fill help", "Tap"},
        {"fill by number", "Tap"},         {"ClickHint", "Tap"},
        {"StickerDrag", "Drag"},           {"draw paint help-dawing", "Scribble"},
        {"blank_help_glow", "Circle"},     {"WaterWow_help", "Scribble"},
    };
    for (const auto& [trigger, move] : hints) {
        engine::GameObject* root = engine::TemplateRegistry::Instantiate("Prefabs/GamePlayAnimation/Hand_ClickParent");
        ASSERT_NE(root, nullptr);
        engine::Transform* hand = root->transform().Find("hand_click");
        ASSERT_NE(hand, nullptr);
        auto* animator = hand->gameObject().GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        (*runtime).Frame();
        // One frame runs before the trigger and one after it, so the state is read once the
        // animator has had a frame to act on it.
        animator->SetTrigger(trigger);
        (*runtime).Frame();
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName(move)) << trigger;
        engine::DestroyImmediate(root);
    }
}

}  // namespace
