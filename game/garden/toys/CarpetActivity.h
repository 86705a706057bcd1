// The carpet with the paper plane: the character picks the plane up, throws it (the flying plane shows from the
// release on) and hops off; the plane lies on the carpet again.
#pragma once

#include "game/garden/ToyActivity.h"

namespace game::garden {

ToyTable CarpetTable();

class CarpetActivity : public ToyActivity {
  public:
    engine::Ref<engine::GameObject> _planeAnimator;  // the plane flying away

    CarpetActivity() { table = CarpetTable(); }
    void EnterState(ICharacter& character) override;
    void ResetActivity() override;
    void ResetcarpetAcivity() { ResetActivity(); }
    void ZumpoEventCallBack(engine::TrackEntry& entry, const engine::SkeletonEvent& event) override;
    void HidePlane();

  protected:
    void OnHandBack() override;
};

}  // namespace game::garden
