// The pieces of the picture chooser that are built again while it is shown: a picture card (the same build makes
// the template cards of the screen template) and the plus symbol of the new-drawing card.
#pragma once

#include "engine/core/GameObject.h"

class SelectPicturePopup;

namespace game::chooser {

// Canvas units per unit of the card and grid sizes (ModifySize, the grid look): this canvas's cards are drawn a
// quarter larger than the sizes say.
inline constexpr float kCardScale = 1.25f;
// The card size of the three-column grid (canvas units), the templates' size until a layout is applied.
inline constexpr float kCardWidth = 214 * kCardScale;
inline constexpr float kCardHeight = 140 * kCardScale;

// The art of pack button 1 in the tap, colour-by-numbers and water-reveal modes.
inline constexpr const char* kPackArtTap = "Art/Chooser/PackTap";
inline constexpr const char* kPackArtNumbers = "Art/Chooser/PackNumbers";
inline constexpr const char* kPackArtWater = "Art/Chooser/PackWater";

// A card under `content`, inactive: a pressable "Image" holding "bg", "Img_Picture" (the thumbnail), "Alert" (the
// "new" mark), "btn-green" (the delete tick) and "Loading"; its thumbnail loader watches whether it is in view.
// `drawing` gives the wider own-drawing card.
engine::GameObject& BuildCard(engine::GameObject& content, SelectPicturePopup& chooser, bool drawing);

// The plus symbol of the new-drawing card (the glow one on a dark face), placed in its "Image".
void AddPlusSymbol(engine::GameObject& card, bool glow);

}  // namespace game::chooser
