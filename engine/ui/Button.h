// A selectable that runs its onClick listeners when clicked (left button) or submitted.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  public:
    using ButtonClickedEvent = UIEvent<>;
    ButtonClickedEvent onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void Update() override;

  private:
    void Press();
    float submitFlash_ = 0;  // real seconds the pressed colour still shows after a submit
};

}  // namespace engine
