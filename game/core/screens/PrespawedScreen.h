// A screen placed in the main scene in advance, and whether it is a full screen (hides the one below it and is
// left by the rainbow transition) or a screen laid over the others.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

struct PrespawedScreen {
    engine::Ref<engine::GameObject> screenObject;
    bool isScreen = true;

    // The screen's name is its object's name; empty once the object is gone.
    std::string screenName() const { return screenObject ? screenObject->name() : std::string(); }
};
