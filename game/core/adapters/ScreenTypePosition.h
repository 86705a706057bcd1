// Places its object (anchored position, x and y) by the resolution detector's screen type, from six positions set
// per object in the templates; a subclass may limit the screen types it acts on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/core/device/ScreenType.h"

namespace game {

class ScreenTypePosition : public engine::Component {
  public:
    engine::Vector3 ExtraTall, Tall, NormalTall, Normal, Wide, ExtraWide;  // only x and y are used

    // Applies the position of the present screen type where the rule allows (nothing without a detector).
    void UpdateResolution();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  protected:
    // Whether the object takes its position on a screen of this type now.
    virtual bool MovesOn(ScreenType /*type*/) const { return true; }

  private:
    engine::Subscription resolution_;
};

}  // namespace game
