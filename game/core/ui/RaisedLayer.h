// Draws one object's subtree over the screens above it for a while: gives it a canvas of its own with a high
// sorting order (and a raycaster, since taps reach a canvas of its own only through one), and puts back what it
// had when the raise ends. Used for controls that belong to one screen but must stay reachable over another,
// like the gameplay close panel over the colour-rain screen.
#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class RaisedLayer {
  public:
    RaisedLayer(engine::GameObject& object, int sortingOrder);
    ~RaisedLayer();
    RaisedLayer(const RaisedLayer&) = delete;
    RaisedLayer& operator=(const RaisedLayer&) = delete;

  private:
    engine::Ref<engine::GameObject> object_;
    bool hadCanvas_ = false;
    bool hadRaycaster_ = false;
    bool overrideSorting_ = false;
    std::string layer_;
    int order_ = 0;
};
