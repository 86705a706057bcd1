// The gift box ("GiftBox"): a box on the board opens when tapped (from 4.4 s) or by itself at 6.5 s, and a toy
// drawn for the child pops out and is saved to the collection.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "game/flow/rewards/RewardScreen.h"

class CollectToy : public engine::Component {
  public:
    engine::Ref<engine::Image> ToyObj;
    engine::Ref<engine::GameObject> ToyParent;
    engine::Ref<engine::Image> Box;
    engine::Ref<engine::GameObject> Header;
    engine::Ref<engine::GameObject> ClickHint;
    bool isGiftShowTital = false;
    int toyNumber = 0;

    // The box's button; also the auto-open. Opens once.
    void OpenBox();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    engine::Routine Opening();
    engine::Routine RevealToy();
    rewards::CounterHold counter_;
    engine::RoutineId opening_ = 0;
    bool opened_ = false;
};
