// The good-job celebration ("GoodJob", "GoodJob_EN"): once the board has slid in, the sign, the voice line,
// confetti and the mascot's cheer, then the Next button; the balloons on the board pop when tapped.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class goodjob : public engine::Component {
  public:
    engine::Ref<engine::GameObject> GoodJob;  // the sign
    engine::Ref<engine::GameObject> Confettii;
    engine::Ref<engine::GameObject> handClickAnimation;
    int helpShowCount = 0;

    void OnGameStart();
    // Pops a balloon once: it (and the rope, or its whole group when two or fewer are left) fades away.
    void PopBalloon(engine::GameObject* balloon);

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine Celebrate();
    bool started_ = false;
};
