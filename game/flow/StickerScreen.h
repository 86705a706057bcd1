// The sticker board "StickerScreen" (on the template's child "mainContainer"); here, the page it shows first,
// which the main menu sets for the deep links of new stamps, toys and stickers. The board comes with the flow.
#pragma once

#include <string>

#include "engine/core/Component.h"

class StickerScreen : public engine::Component {
  public:
    std::string DefaultButtonOpen = "Sticker";  // "Toy", "Stamp" or "Sticker"
};
