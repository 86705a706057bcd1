// The stamp board ("StampCollection"): the prints of the child's newest stamps on their places, three drawn stamps
// on free places; the one tapped leaves its print, is saved, and all three drop away.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/flow/rewards/RewardScreen.h"

class StampCollection : public engine::Component {
  public:
    engine::Ref<engine::GameObject> StampParent;  // the places, each with a hidden "StampImage"
    engine::Ref<engine::GameObject> Logo;
    engine::Ref<engine::GameObject> StampHelp;
    std::vector<engine::Ref<engine::GameObject>> ListOfStampObject;  // "MainPanel_1" to "MainPanel_3"
    bool IsStempCollect = false;

    // A stamp pressed (its button): only the first press of the screen counts.
    void PressStamp(engine::GameObject* stamp);
    void ShowSavedPrints();
    void PlaceThreeStamps();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    engine::Routine Opening();
    engine::Routine DropStamps(engine::GameObject* pressed);
    rewards::CounterHold counter_;
    int stampNumbers_[3] = {0, 0, 0};
};
