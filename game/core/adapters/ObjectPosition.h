// Places its object (anchored position, x and y) by the screen type, as CustomObjectPosition does, but under most
// screens only on Tall, Normal and Wide screens: all six types take their position only while the onboarding,
// the friends screen, the story screen or the room hub is the top screen.
#pragma once

#include "game/core/adapters/ScreenTypePosition.h"

class ObjectPosition : public game::ScreenTypePosition {
  protected:
    bool MovesOn(ScreenType type) const override;
};
