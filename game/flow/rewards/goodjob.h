// The good-job celebration ("GoodJob", "GoodJob_EN"): once the board has slid in, the sign, the voice line,
// confetti, the mascot's cheer and the rabbit's dance, then the Next button; the balloons on the board pop when
// tapped. After Next the rabbit dances off.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "game/flow/rewards/RewardRabbit.h"

class goodjob : public engine::Component {
  public:
    engine::Ref<engine::SkeletonGraphic> RabbitSpineSkeletonAnimation;  // hidden until the dance
    engine::Ref<engine::GameObject> GoodJob;                            // the sign
    engine::Ref<engine::GameObject> Confettii;
    engine::Ref<engine::GameObject> handClickAnimation;
    int helpShowCount = 0;
    int rabbitdance = 0;  // dance loops since the last "Dance_EB"

    // Where she dances: further in on a notched screen unless it is very wide.
    static float DanceX(bool notch, float aspect);
    void OnRabbitComplete(engine::TrackEntry& entry);
    // Her next dance once `completed` has ended, counting loops in `rabbitdance`.
    void OnRabbitCompleted(std::string_view completed);
    void OnNextPressed();
    void OnResolutionChanged(engine::Vector2 size);
    const game::rewards::RabbitListening& rabbitListening() const { return rabbit_; }

    void OnGameStart();
    // Pops a balloon once: it (and the rope, or its whole group when two or fewer are left) fades away.
    void PopBalloon(engine::GameObject* balloon);

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine Celebrate();
    void Dance();
    game::rewards::RabbitListening rabbit_;
    bool started_ = false;
};
