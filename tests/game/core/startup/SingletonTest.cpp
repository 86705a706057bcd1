/*
 * Checks how shared controllers are found, created and kept unique, and how InitController spreads
 * the waking of its list over frames. VibationController stands for the kinds that register
 * themselves on waking, and InputController for one that is registered by its first lookup. Each
 * test starts its own runtime before touching a controller, and uses inactive objects to decide
 * when a component wakes.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/input/InputController.h"
#include "game/core/startup/InitController.h"
#include "game/menu/VibationController.h"
#include "support/TestRuntime.h"

namespace {

TEST(Singleton, FirstLookupMakesAnObjectNamedAfterTheKindAndKeepsIt) {
    testsupport::TestRuntime runtime;
    VibationController* made = VibationController::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "VibationController");
    EXPECT_EQ(VibationController::Instance(), made);
    EXPECT_EQ(made->GetComponentName(), "VibationController");
}

TEST(Singleton, ASecondCopyRemovesItsOwnObject) {
    testsupport::TestRuntime runtime;
    VibationController* first = VibationController::Instance();
    engine::GameObject& other = engine::GameObject::Create("Extra");
    other.AddComponent<VibationController>();
    // The handle turns empty once its object is destroyed, so it can be tested after the frame,
    // when the plain reference `other` must no longer be used.
    engine::Ref<engine::GameObject> handle = &other;
    runtime->Frame();
    EXPECT_FALSE(handle);
    EXPECT_EQ(VibationController::Instance(), first);
    EXPECT_TRUE(first->alive());
}

TEST(Singleton, LookupFindsAnActiveCopyAndReplacesADestroyedOne) {
    testsupport::TestRuntime runtime;
    engine::GameObject& placed = engine::GameObject::Create("Placed");
    placed.SetActive(false);
    // Added to an inactive object, the component does not wake and so does not register; the
    // lookup below has to make a new one.
    auto& inactive = placed.AddComponent<VibationController>();
    VibationController* made = VibationController::Instance();
    EXPECT_NE(made, &inactive) << "an inactive copy is not found";

    // Has to be gone before the placed copy wakes, otherwise that copy would be the second one and
    // remove its own object, as in the test above.
    engine::DestroyImmediate(&made->gameObject());
    placed.SetActive(true);  // wakes: registers itself, being the only one now
    EXPECT_EQ(VibationController::Instance(), &inactive);
}

TEST(Singleton, KindWithItsOwnCreationStepIsRegisteredByTheFirstLookup) {
    testsupport::TestRuntime runtime;
    engine::GameObject& placed = engine::GameObject::Create("Gate");
    auto& gate = placed.AddComponent<InputController>();
    engine::GameObject& second = engine::GameObject::Create("Gate2");
    second.AddComponent<InputController>();
    runtime->Frame();
    EXPECT_EQ(InputController::Instance(), &gate) << "the first active one in the scene";
    EXPECT_EQ(placed.name(), "Gate") << "no renaming";
    EXPECT_TRUE(second.alive()) << "nor removal of the second";
}

// The object's own name already holds a pair of parentheses, and it is the text in these that is
// returned, not the component's kind.
TEST(Singleton, ComponentNameIsReadBetweenTheFirstParentheses) {
    testsupport::TestRuntime runtime;
    engine::GameObject& odd = engine::GameObject::Create("Copy(Clone)");
    odd.SetActive(false);
    auto& vibration = odd.AddComponent<VibationController>();
    EXPECT_EQ(vibration.GetComponentName(), "Clone");
}

// Keeps the frame number at which it woke; -1 means that it has not woken.
struct Probe : engine::Component {
    long long awokeOnFrame = -1;
    void Awake() override { awokeOnFrame = engine::Runtime::Current().clock().frameCount; }
};

// The list is controllers 0 and 1, an empty entry, then 2 and 3. A gap that took a turn would push
// the last two to frames 4 and 5 instead of 3 and 4.
TEST(InitController, SwitchesControllersOnOnePerFrameAndSkipsEmptyEntries) {
    testsupport::TestRuntime runtime;
    std::vector<Probe*> probes;
    std::vector<engine::Ref<engine::GameObject>> list;
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& controller = engine::GameObject::Create("Controller" + std::to_string(i));
        controller.SetActive(false);
        probes.push_back(&controller.AddComponent<Probe>());
        list.emplace_back(&controller);
        if (i == 1)
            list.emplace_back(nullptr);
    }
    runtime->Frame();
    auto& sequencer = engine::GameObject::Create("InitController");
    // Kept inactive until the list is filled, because the sequencer would otherwise wake with
    // nothing to switch on.
    sequencer.SetActive(false);
    sequencer.AddComponent<InitController>().AllController = list;
    sequencer.SetActive(true);
    runtime->RunFrames(6);
    EXPECT_EQ(probes[0]->awokeOnFrame, 1);
    EXPECT_EQ(probes[1]->awokeOnFrame, 2);
    EXPECT_EQ(probes[2]->awokeOnFrame, 3) << "the empty entry costs no frame";
    EXPECT_EQ(probes[3]->awokeOnFrame, 4);
}

}  // namespace
