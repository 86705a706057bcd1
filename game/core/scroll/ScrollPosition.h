// Moves a marker with a scroll view: bound to the view's value change, it places `Scroll` at (x, (1 - y) x -180)
// for the normalised scroll position (x, y).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class ScrollPosition : public engine::Component {
  public:
    static constexpr float kTravel = -180;  // units the marker moves from the top of the list to its bottom

    engine::Ref<engine::GameObject> Scroll;  // an object with a rect transform

    // `value`: the normalised scroll position, each axis 0..1.
    void onValueChanged(engine::Vector2 value);
};
