// The hub screen: the canvas height it holds while shown, and a garden that cannot be built leaving the hub usable.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/CanvasScaler.h"
#include "game/core/preferences/PreferenceKeys.h"
#include "game/rooms/PreferenceKeys.h"
#include "game/rooms/ZumpoRoomCharacterAnimations.h"
#include "game/rooms/ZumpoRoomRewamp.h"
#include "support/BundleFactory.h"
#include "support/TestRuntime.h"

TEST(RoomHub, ShowingHoldsTheCanvasAt640AndHidingRestoresIt) {
    // The runtime is declared first, so it is destroyed last, after everything else local to the
    // test.
    testsupport::TestRuntime runtime;
    auto& canvas = engine::GameObject::Create("UICanvas", nullptr, true);
    auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
    // The size is set before the hub is added, because the hub has to find 850 in place to be able
    // to restore it later.
    scaler.SetReferenceResolution({1136, 850});
    auto& hub = engine::GameObject::Create("ZumpoRoomRewamp", &canvas.transform(), true);
    hub.AddComponent<ZumpoRoomRewamp>();
    // No frame is run in between: the height is already 640 when AddComponent returns. The width
    // stays untouched.
    EXPECT_EQ(scaler.referenceResolution().y, 640);
    EXPECT_EQ(scaler.referenceResolution().x, 1136);
    hub.SetActive(false);
    EXPECT_EQ(scaler.referenceResolution().y, 850);
    // This is read after the hub was hidden, so hiding must not clear the flag.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kZumpoRoomOpen), 1);
}

TEST(RoomHub, AGardenBundleWithoutItsScreenLeavesTheHubOpen) {
    testsupport::TestRuntime runtime;
    auto& hubObject = engine::GameObject::Create("ZumpoRoomRewamp", nullptr, true);
    auto& hub = hubObject.AddComponent<ZumpoRoomRewamp>();
    // The bundle itself is valid but holds just a text file, so the spawn fails for want of a
    // screen and not for want of a bundle.
    hub.modeBundle = testsupport::MakeBundle("zumpogarden", {{"readme.txt", {'h', 'i'}}});
    // The flag is static and shared by whatever runs in this process. Clearing it here means the
    // true expected below must have been set by SpawnnewCCScreen.
    ZumpoRoomCharacterAnimations::ButtonsClickble = false;  // as the garden button leaves it
    hub.SpawnnewCCScreen();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kISZumpoGardenOpen), 0) << "the garden was never entered";
    EXPECT_FALSE(hub.isZumpoGardenopened);
    EXPECT_TRUE(ZumpoRoomCharacterAnimations::ButtonsClickble) << "the hub's buttons reopen";
    EXPECT_TRUE(hubObject.activeSelf());
}
