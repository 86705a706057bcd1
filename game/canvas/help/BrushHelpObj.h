// The size hints' demonstration blob (template "Prefabs/UIScreens/BrushHelpObj"): a root whose first child is a
// sparkle and whose child "MaskObj" shows the paint cut round by a sprite mask.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace game::brushhelp {

inline constexpr const char* kTemplatePath = "Prefabs/UIScreens/BrushHelpObj";
inline constexpr const char* kName = "BrushHelpObj";

// The blob shows `paint` (its centre 144 x 144, or all of it when smaller; with `useMask` false its corner square
// uncut, as a sticker shows), or, without a paint texture, the mask's disc tinted `colour`.
void ShowPaint(engine::GameObject& maskObj, const std::shared_ptr<engine::Texture>& paint, engine::Color colour,
               bool useMask);

}  // namespace game::brushhelp
