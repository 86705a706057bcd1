// The trampoline: the character bounces through the three-jump twice while the trampoline's own skeleton bounces
// along (its own sounds), then jumps off; the happy voices and the bounce sounds go on cycling across visits.
// In winter the pooled snow settles under it at each visit.
#pragma once

#include "engine/core/Ref.h"
#include "game/core/controller/GameUIController.h"
#include "game/garden/ToyActivity.h"

namespace engine {
class SkeletonGraphic;
}

namespace game::garden {

ToyTable TrampolineTable();

class TrampolineActivity : public ToyActivity {
  public:
    engine::Ref<engine::SkeletonGraphic> TrampolineSpine;
    int TrampolineCounter = 0;
    int Counter = 0;
    GameUIController::Themes theme = GameUIController::ActiveTheme;

    TrampolineActivity() { table = TrampolineTable(); }
    void Awake() override;
    void EnterState(ICharacter& character) override;
    void ExitState() override;
    void ResetActivity() override;
    void ReSetTrampolineActivity() { ResetActivity(); }
    void ZumpoEventCallBack(engine::TrackEntry& entry, const engine::SkeletonEvent& event) override;
    void TrampolineEventCallBack(engine::TrackEntry& entry, const engine::SkeletonEvent& event);
    void SetTrampolineToIdle();
    // The trampoline's own skeleton plays `name` once (same name for every character).
    void PlayTrampoline(const std::string& name);
    void JumpOffTrampoline();

  protected:
    void OnHandBack() override {}

  private:
    bool spineSubscribed_ = false;
};

}  // namespace game::garden
