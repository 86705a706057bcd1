// The tool names: the tool buttons, their row containers and rows carry them, and they reach the canvas as the
// selected tool that the brush pipeline compares.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game::toolnames {

inline constexpr const char* kCrayon = "CrayonColorMode";
inline constexpr const char* kGlitter = "GlitterColorMode";
inline constexpr const char* kWater = "WaterColorMode";
inline constexpr const char* kPattern = "PatternColorMode";
inline constexpr const char* kSticker = "StickerMode";

}  // namespace game::toolnames

namespace game {
// Handles on the children of `parent`, in order, safe to hold across the waits of a timed sequence.
std::vector<engine::Ref<engine::GameObject>> ChildrenOf(const engine::GameObject& parent);
}  // namespace game
