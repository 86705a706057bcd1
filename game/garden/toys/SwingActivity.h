// The tree swing: the character swings four passes and jumps off, the empty seat swinging on for 2 s after.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/garden/ToyActivity.h"

namespace engine {
class Animator;
}

namespace game::garden {

ToyTable SwingTable();

class SwingActivity : public ToyActivity {
  public:
    engine::Ref<engine::GameObject> _swing;
    engine::Ref<engine::Animator> _swingAnimator;
    engine::Ref<engine::GameObject> swingAnimatorObject;  // the object whose state machine swings the seat
    std::string SwingAnim_Name1, SwingAnim_Name2;
    std::string swingAnimName = "Swing";
    float _swingAnimCounter = 0;
    engine::Vector2 _beforeJumpFromSwing{141, -210};
    float _swingDownMovingYValue = -243;

    SwingActivity() { table = SwingTable(); }
    void Awake() override;
    void EnterState(ICharacter& character) override;
    void ResetActivity() override;
    void ReSetSwingActivity() { ResetActivity(); }
    void ZumpoEventCallBack(engine::TrackEntry& entry, const engine::SkeletonEvent& event) override;
    void JumpOffSwing();

  protected:
    void OnHandBack() override;

  private:
    engine::RoutineId jump_ = 0;
    engine::Routine SetJumpFromSwing();
    void SetAnimatorOn(bool on);
};

}  // namespace game::garden
