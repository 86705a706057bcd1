// Draws one object's subtree over the screens above it for a while: gives it a canvas of its own with a high
// sorting order (and, when it is to stay touchable, a raycaster, since taps reach a canvas of its own only through
// one), and puts back what it had when the raise ends. Used for controls that belong to one screen but must stay
// reachable over another, like the gameplay close panel over the colour-rain screen, and for what a popup shows
// off over its own dimming.
#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {
class RaisedLayer {
  public:
    RaisedLayer(engine::GameObject& object, int sortingOrder);
    // Raised on the sorting layer `sortingLayer`; without `touchable` taps still go to what they went to before.
    RaisedLayer(engine::GameObject& object, int sortingOrder, const std::string& sortingLayer, bool touchable);
    ~RaisedLayer();
    RaisedLayer(const RaisedLayer&) = delete;
    RaisedLayer& operator=(const RaisedLayer&) = delete;

    engine::GameObject* object() const { return object_.get(); }

  private:
    engine::Ref<engine::GameObject> object_;
    bool hadCanvas_ = false;
    bool addedRaycaster_ = false;
    bool overrideSorting_ = false;
    std::string layer_;
    int order_ = 0;
};
}  // namespace game
