// The gift box ("GiftBox"): a box on the board opens when tapped (from 4.4 s) or by itself at 6.5 s, and a toy
// drawn for the child pops out and is saved to the collection, while the rabbit skates across throwing confetti.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "game/flow/rewards/RewardRabbit.h"
#include "game/flow/rewards/RewardScreen.h"

class CollectToy : public engine::Component {
  public:
    engine::Ref<engine::SkeletonGraphic> RabbitSpineSkeletonAnimation;
    engine::Ref<engine::Image> ToyObj;
    engine::Ref<engine::GameObject> ToyParent;
    engine::Ref<engine::Image> Box;
    engine::Ref<engine::GameObject> Header;
    engine::Ref<engine::GameObject> ClickHint;
    bool isGiftShowTital = false;
    int toyNumber = 0;
    int Sketboard_KickCount = 0;  // repeated kicks of the skating loop
    float TikkoMovePos = -720;    // where she skates to (her local x)
    bool isCalled = false;        // her confetti has been thrown
    std::shared_ptr<const engine::AudioClip> GiftConfitteSound, GiftHappySound;
    engine::Ref<engine::AudioSource> audioSource;

    // The box's button; also the auto-open. Opens once.
    void OpenBox();

    void OnRabbitComplete(engine::TrackEntry& entry);
    void OnRabbitCompleted(std::string_view completed);
    void OnRabbitEvent(const engine::SkeletonEvent& event);
    const game::rewards::RabbitListening& rabbitListening() const { return rabbit_; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    engine::Routine Opening();
    engine::Routine RevealToy();
    engine::Routine Skate();
    game::rewards::RabbitListening rabbit_;
    bool listenDue_ = false;  // the opening has reached the point where she is listened to
    game::rewards::CounterHold counter_;
    engine::RoutineId opening_ = 0;
    bool opened_ = false;
};
