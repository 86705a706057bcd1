// A resolution hook with no effect of its own, placed on screen parents; see ResolutionHook.
#pragma once

#include "game/core/adapters/ResolutionHook.h"

class SizeHandlerForParent : public game::ResolutionHook {};
