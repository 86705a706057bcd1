// The family room: whose idle turn comes next, the cat only while Zumpo stands here, a missing clip's hold, the lamp.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/input/InputController.h"
#include "game/rooms/FamilyRoomAnimations.h"
#include "game/rooms/ZumpoRoomAnimations.h"
#include "support/TestRuntime.h"

TEST(FamilyRoom, IdleTurnsGoBabyFatherMotherAndRound) {
    testsupport::TestRuntime runtime;
    auto& room = engine::GameObject::Create("FamilyRoom").AddComponent<FamilyRoomAnimations>();
    room.Father = &engine::GameObject::Create("Father");
    room.Mother = &engine::GameObject::Create("Mother");
    room.Baby = &engine::GameObject::Create("Baby");
    std::vector<std::string> turns;
    for (int i = 0; i < 4; ++i)
        turns.push_back(room.NextIdleMember()->name());
    EXPECT_EQ(turns, (std::vector<std::string>{"Baby", "Father", "Mother", "Baby"}));
}

TEST(FamilyRoom, TheCatAnswersOnlyInTheFamilyRoom) {
    testsupport::TestRuntime runtime;
    auto& room = engine::GameObject::Create("FamilyRoom").AddComponent<FamilyRoomAnimations>();
    auto& cat = engine::GameObject::Create("Cat");
    InputController::_canInput = true;  // an earlier test may have left the gate closed
    ZumpoRoomAnimations::ZumpoState = PresentRoom::ZumpoRoom;
    EXPECT_FALSE(room.OnCatButtonClick(&cat));
    ZumpoRoomAnimations::ZumpoState = PresentRoom::FamilyRoom;
    EXPECT_TRUE(room.OnCatButtonClick(&cat));
    ZumpoRoomAnimations::ZumpoState = PresentRoom::ZumpoRoom;
}

TEST(FamilyRoom, AMissingClipHoldsForTheFallbackNotForNothing) {
    testsupport::TestRuntime runtime;
    EXPECT_FLOAT_EQ(FamilyRoomAnimations::LineHold("FamilyonVacationSound", 2.5f), 2.5f);
}

TEST(FamilyRoom, TheLampSwitchesItsLightOnAndOffOnlyOnceTheRoomsThingsAnswer) {
    testsupport::TestRuntime runtime;
    auto& room = engine::GameObject::Create("FamilyRoom").AddComponent<FamilyRoomAnimations>();
    auto& lamp = engine::GameObject::Create("Lamp_main");
    auto& image = engine::GameObject::Create("Lamp_Image");
    image.transform().SetParent(&lamp.transform(), false);
    auto& light = engine::GameObject::Create("Light");
    light.transform().SetParent(&image.transform(), false);
    light.SetActive(false);
    room.Lamp = &lamp;
    InputController::_canInput = true;  // an earlier test may have left the gate closed

    room.ISFamilyRoomItemsClickble = false;  // Zumpo still walking in
    room.OnLampAndWidowButtonClick(&lamp);
    EXPECT_FALSE(light.activeSelf());
    room.ISFamilyRoomItemsClickble = true;
    room.OnLampAndWidowButtonClick(&lamp);
    EXPECT_TRUE(light.activeSelf());
    room.OnLampAndWidowButtonClick(&lamp);
    EXPECT_FALSE(light.activeSelf());

    // A lamp without its light is logged and changes nothing else.
    engine::DestroyImmediate(&light);
    room.OnLampAndWidowButtonClick(&lamp);
    EXPECT_TRUE(lamp.activeSelf());
}
