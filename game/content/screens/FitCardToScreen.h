// Scales a popup's card down, evenly, when the screen's safe area (of its parent's full-screen rectangle) is too
// small for it, as a portrait tablet is for the wide cards; it never grows a card past its authored size.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {
class FitCardToScreen : public engine::Component {
  public:
    static constexpr float kMargin = 16;  // canvas units kept free at each side
    // What the card's own parts take beyond its rectangle, in all (tabs standing on its top edge).
    engine::Vector2 overhang{};

    // The scale that fits a card of `card` size into `room`, keeping the margins: at most 1.
    static float ScaleFor(engine::Vector2 card, engine::Vector2 room);

    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }

  private:
    void Fit();
};
}  // namespace game
