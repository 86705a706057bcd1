// The colour-pages chooser's card and screen templates.
#pragma once

#include <string>

#include "engine/core/GameObject.h"

class SelectPictureColorPagesPopup;

namespace game::colorpageschooser {

inline constexpr float kCardWidth = 300;
inline constexpr float kCardHeight = 210;

// A card for page `name` under `content`, inactive: the pressable "Image" with the page's outline, the saved
// page "Img_Picture" over it once loaded, and the "Loading" marker.
engine::GameObject& BuildCard(engine::GameObject& content, SelectPictureColorPagesPopup& chooser,
                              const std::string& name, const std::string& dirName);

}  // namespace game::colorpageschooser
