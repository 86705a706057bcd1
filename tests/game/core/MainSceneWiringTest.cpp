// The main scene as the game builds it: the central controller's scene references are set, and every canvas that
// takes input has the raycaster through which taps and clicks reach it.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "game/core/controller/GameUIController.h"
#include "support/MainSceneRun.h"

namespace {

// Builds the main scene and checks the references that the central controller holds. Each
// reference is asserted before it is used, so a missing object fails the test instead of crashing
// it. The toast is also shown and hidden once through the controller.
TEST(MainSceneWiring, TheCentralControllerHoldsTheSceneObjectsItExpects) {
    // The run comes first because it creates the scene whose controller Instance points to.
    testsupport::MainSceneRun run;
    GameUIController& central = *GameUIController::Instance;
    ASSERT_TRUE(central.UICanvas);
    ASSERT_TRUE(central.GamePlayCanvas);
    EXPECT_EQ(central.GamePlayCanvas->name(), "GamePlayCanvas");
    EXPECT_NE(central.GamePlayCanvas->GetComponent<engine::Canvas>(), nullptr);

    ASSERT_TRUE(central.mainCamera);
    EXPECT_NE(central.mainCamera->GetComponent<engine::Camera>(), nullptr);
    EXPECT_EQ(central.mainCamera->tag(), "MainCamera");
    ASSERT_TRUE(central.OtherCamera);
    EXPECT_NE(central.OtherCamera->GetComponent<engine::Camera>(), nullptr);
    EXPECT_FALSE(central.OtherCamera->activeSelf()) << "the capture camera waits until the painting screen asks";

    ASSERT_TRUE(central.ToastMessage);
    // The label is looked up by name, so renaming the toast's "Text" child fails here.
    engine::Transform* label = central.ToastMessage->transform().Find("Text");
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->gameObject().GetComponent<engine::Text>(), nullptr);
    EXPECT_FALSE(central.ToastMessage->activeSelf());
    // The toast starts hidden, so this proves that the call itself turns it on.
    central.ShowReportTranslationToast(true);
    EXPECT_TRUE(central.ToastMessage->activeSelf());
    central.DisableReportTranslationToast();
    EXPECT_FALSE(central.ToastMessage->activeSelf());
}

TEST(MainSceneWiring, CanvasesThatTakeInputHaveARaycaster) {
    testsupport::MainSceneRun run;
    GameUIController& central = *GameUIController::Instance;
    // The rainbow animation's canvas is held to the same rule as the two main ones.
    for (engine::GameObject* canvas :
         {central.UICanvas.get(), central.GamePlayCanvas.get(), central.Rainbow_Animation.get()}) {
        // Stops at an unset reference before the next line uses it.
        ASSERT_NE(canvas, nullptr);
        EXPECT_NE(canvas->GetComponent<engine::GraphicRaycaster>(), nullptr) << canvas->name();
    }
}

}  // namespace
