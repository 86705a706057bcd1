// An on/off switch: a click or submit flips isOn, the graphic (a checkmark) shows while on, and listeners
// hear the new value. In a toggle group only one member is on at a time.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  public:
    enum class ToggleTransition { None, Fade };
    using ToggleEvent = UIEvent<bool>;

    ToggleEvent onValueChanged;

    bool isOn() const { return isOn_; }
    // Sets the value and tells the listeners when it changed.
    void SetIsOn(bool value) { Set(value, true); }
    // Sets the value without telling the listeners.
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* g);
    ToggleTransition toggleTransition() const { return toggleTransition_; }
    void SetToggleTransition(ToggleTransition t) { toggleTransition_ = t; }
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void PlayEffect(bool instant);
    void InternalToggle();

    bool isOn_ = false;
    Ref<Graphic> graphic_;
    ToggleTransition toggleTransition_ = ToggleTransition::Fade;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
