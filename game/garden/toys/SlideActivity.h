// The slide: the character is set at the top, slides down and arrives at the bottom, the slide's front part
// drawn over it meanwhile. The two slide sounds alternate across rides. No jump-off.
#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/garden/ToyActivity.h"

namespace game::garden {

ToyTable SlideTable();

class SlideActivity : public ToyActivity {
  public:
    int thisSortingOrder = 0;
    std::string Slide_Anim_1 = "Sliding/Zu_N_Slidding_P";
    std::string Slide_Anim_2 = "Sliding/Zu_N_Slidding";
    std::string Slide_Anim_3 = "Sliding/Zu_N_Slidding_R";
    engine::Ref<engine::GameObject> _sliderFront;
    engine::Vector3 _slideAnimationEndPos{508, -205, 0};
    engine::Vector3 _slideAnimationEndPos2{600, -205, 0};
    int alternateSoundForSlide = 0;

    SlideActivity() { table = SlideTable(); }
    void Awake() override;
    void Update() override;
    void EnterState(ICharacter& character) override;
    void ExitState() override;
    void ResetActivity() override {}
    void SetSlideActivitySound();
    void SlideDown();
    void Arrive();
    void SlideHandBack();

  private:
    engine::Tween toTop_;
    void SetFrontOverride(bool on);
    // A pick-up while the character is moved to the top: nothing plays on its track yet, so no interruption
    // tells the slide; it lets go and the move plays nothing.
    void LetGoOfCarried();
};

}  // namespace game::garden
