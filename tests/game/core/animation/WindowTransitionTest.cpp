/*
 * Opens and closes popups through the window helpers and checks the motion of the panel, the fade
 * of the backdrop and what remains of the popup afterwards. Opening places the panel above the
 * screen and slides it down; closing takes the popup off the screen stack at once, then slides it
 * out if asked, and finally destroys or hides it. Both motions take 0.4 s, which the tests count
 * as 24 frames.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/animation/DotweenObjectKill.h"
#include "game/core/animation/WindowTransition.h"
#include "game/core/helpers/ExtentionMenthods.h"
#include "game/core/screens/StackManager.h"
#include "support/TestRuntime.h"

namespace {

struct Popup {
    engine::GameObject& root;
    engine::GameObject& panel;
    WindowTransition& transition;
};

Popup MakePopup(const std::string& name) {
    engine::GameObject& root = engine::GameObject::CreateUI(name);
    engine::GameObject& panel = engine::GameObject::CreateUI("WindowContent", &root.transform());
    // The sideways offset of 40 is there to show that the slide changes only the height and leaves
    // the horizontal position alone.
    panel.rectTransform()->SetAnchoredPosition({40, 0});
    auto& transition = root.AddComponent<WindowTransition>();
    transition.WindowContent = &panel;
    return {root, panel, transition};
}

TEST(WindowTransition, OpenSlidesThePanelDownFromAboveInPointFourSeconds) {
    struct Case {
        const char* name;
        float target;
    };
    // The resting height depends on the name of the root object: the second name stops at -15, any
    // other at 0. Halfway, after 12 frames, a linear slide stands at (1200 - 15) / 2 = 592.5 for
    // the second case and at 600 for the first.
    for (const Case& c : {Case{"AnyPopup", 0}, Case{"ParentSectionPopUp", -15}}) {
        testsupport::TestRuntime runtime;
        Popup popup = MakePopup(c.name);
        EXPECT_TRUE(ExtentionMenthods::OnWindowSpawned(&popup.root));
        EXPECT_EQ(popup.panel.rectTransform()->anchoredPosition(), (engine::Vector2{40, 1200})) << c.name;
        runtime->RunFrames(12);
        EXPECT_NEAR(popup.panel.transform().localPosition().y, (1200 + c.target) / 2, 0.01f) << c.name << ": linear";
        runtime->RunFrames(12);
        EXPECT_FLOAT_EQ(popup.panel.transform().localPosition().y, c.target) << c.name;
        EXPECT_FLOAT_EQ(popup.panel.rectTransform()->anchoredPosition().x, 40) << c.name;
    }
}

TEST(WindowTransition, PopupWithoutATransitionOpensWithoutMotion) {
    testsupport::TestRuntime runtime;
    engine::GameObject& plain = engine::GameObject::CreateUI("Plain");
    // The return value tells whether a transition was there to run, so a plain popup and a null
    // one both answer false without failing.
    EXPECT_FALSE(ExtentionMenthods::OnWindowSpawned(&plain));
    EXPECT_FALSE(ExtentionMenthods::OnWindowSpawned(nullptr));
    EXPECT_FALSE(ExtentionMenthods::OnWindowDepawned(&plain));
}

TEST(WindowTransition, CloseSlidesOutThenRemovesOrHidesAndPopsTheStack) {
    struct Case {
        bool animate;
        bool remove;
        int framesUntilGone;
    };
    for (const Case& c : {Case{true, true, 24}, Case{true, false, 24}, Case{false, true, 0}, Case{false, false, 0}}) {
        testsupport::TestRuntime runtime;
        auto& stack = engine::GameObject::Create("StackManager").AddComponent<StackManager>();
        Popup popup = MakePopup("Popup");
        popup.transition.doAnimateOnDespawn = c.animate;
        popup.transition.RemoveOnDespawn = c.remove;
        stack.PushScreen(&popup.root);
        // The handle turns false once the object is destroyed, which lets the test tell a removed
        // popup from a hidden one without touching freed memory.
        engine::Ref<engine::GameObject> handle = &popup.root;
        EXPECT_TRUE(ExtentionMenthods::OnWindowDepawned(&popup.root));
        EXPECT_TRUE(stack.GameWindowStack.empty());
        if (c.framesUntilGone > 0) {
            // One frame short of the end the popup must still exist and be active; the single
            // frame below completes the 24. Without animation that same frame is the only one that
            // runs.
            runtime->RunFrames(c.framesUntilGone - 1);
            EXPECT_TRUE(handle && handle->activeSelf());
        }
        runtime->Frame();
        if (c.remove) {
            EXPECT_FALSE(handle);
        } else {
            ASSERT_TRUE(handle);
            EXPECT_FALSE(handle->activeSelf());
        }
        // The final panel position can be read only when the popup was hidden, because a removed
        // popup takes its panel with it.
        if (c.animate && handle) {
            EXPECT_FLOAT_EQ(popup.panel.transform().localPosition().y, -1500);
        }
    }
}

TEST(WindowTransition, BackdropFadesToThreeQuartersAndOutAgain) {
    testsupport::TestRuntime runtime;
    Popup popup = MakePopup("Popup");
    engine::GameObject& backdrop = engine::GameObject::CreateUI("imgBlackBG", &popup.root.transform());
    auto& image = backdrop.AddComponent<engine::Image>();
    image.SetColor({0, 0, 0, 0});
    popup.transition.imgBlackBG = &image;
    // The popup has to outlive its closing here, since the image's alpha is read after the
    // fade-out ends.
    popup.transition.RemoveOnDespawn = false;
    popup.transition.doAnimateOnDespawn = true;
    ExtentionMenthods::OnWindowSpawned(&popup.root);
    runtime->RunFrames(24);
    EXPECT_FLOAT_EQ(image.color().a, 0.75f);
    EXPECT_NE(backdrop.GetComponent<DotweenObjectKill>(), nullptr);
    popup.transition.OnDespawn();
    runtime->RunFrames(24);
    EXPECT_FLOAT_EQ(image.color().a, 0);
}

}  // namespace
