// The caller's side of the hold-to-confirm protocol, shared by the screens whose buttons need a 3.5 s hold: the
// press (shows the caller's hold panel, shuts the input gate, starts the pending step and the ring), the release,
// and the small component that hands a button's pointer down and up to them.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class GameObject;
}

namespace game {
class HoldPress {
  public:
    // The press: ignored in keyboard mode, while the input gate is closed or while `panel` shows (false). Else the
    // click, the bounce on `button` and the panel shown; with a registered ring the gate shuts, `pending` is started
    // on `owner` (it is answered, a `Delay` after the press, whether the hold completed) and the ring starts. True
    // when a hold started.
    static bool Down(engine::Component& owner, engine::GameObject* panel, engine::GameObject* button,
                     std::function<void(bool done)> pending);
    // The release (ignored in keyboard mode).
    static void Up();
};

// Hands a button's pointer down and up to its screen.
class HoldButtonEvents : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
  public:
    std::function<void()> onDown;
    std::function<void()> onUp;
    void OnPointerDown(engine::PointerEventData&) override {
        if (onDown)
            onDown();
    }
    void OnPointerUp(engine::PointerEventData&) override {
        if (onUp)
            onUp();
    }
};
}  // namespace game
