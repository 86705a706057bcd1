// Places its object (anchored position, x and y) by the screen type, on every screen type.
#pragma once

#include "game/core/adapters/ScreenTypePosition.h"

class CustomObjectPosition : public game::ScreenTypePosition {};
