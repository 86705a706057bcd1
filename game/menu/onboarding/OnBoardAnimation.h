// An onboarding element that pops in by scale, or slides in to a position, each time it is shown, and is put back
// when it is hidden so the next showing replays it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class OnBoardAnimation : public engine::Component {
  public:
    engine::Vector3 NewPos, OldPos;
    engine::Vector3 OldScale{1, 0, 1};
    bool isPosAnim = false;  // slide instead of pop
    bool FirstTab = false;   // on the first page the slide is quicker

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Set_Animation();
    void Set_Back();
};
