// The stamp board ("StampCollection"): the prints of the child's newest stamps on their places, three drawn stamps
// on free places; the one tapped leaves its print, is saved, and all three drop away. The rabbit looks on from the
// board's side.
#pragma once

#include <string_view>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "game/flow/rewards/RewardRabbit.h"
#include "game/flow/rewards/RewardScreen.h"

class StampCollection : public engine::Component {
  public:
    static constexpr engine::Vector3 kRabbitIn{0, -80, 0};
    static constexpr engine::Vector3 kRabbitOut{0, -322, 0};

    engine::Ref<engine::SkeletonGraphic> RabbitSpineSkeletonAnimation;
    int IdleCount = 0;                            // idle loops of the rabbit
    engine::Ref<engine::GameObject> StampParent;  // the places, each with a hidden "StampImage"
    engine::Ref<engine::GameObject> Logo;
    engine::Ref<engine::GameObject> StampHelp;
    std::vector<engine::Ref<engine::GameObject>> ListOfStampObject;  // "MainPanel_1" to "MainPanel_3"
    bool IsStempCollect = false;

    // A stamp pressed (its button): only the first press of the screen counts.
    void PressStamp(engine::GameObject* stamp);
    void ShowSavedPrints();
    void PlaceThreeStamps();

    void OnRabbitComplete(engine::TrackEntry& entry);
    void OnRabbitCompleted(std::string_view completed);
    const game::rewards::RabbitListening& rabbitListening() const { return rabbit_; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    engine::Routine Opening();
    engine::Routine DropStamps(engine::GameObject* pressed);
    void ListenToRabbit();
    game::rewards::CounterHold counter_;
    game::rewards::RabbitListening rabbit_;
    bool listenDue_ = false;
    int stampNumbers_[3] = {0, 0, 0};
};
