// The colour-by-numbers layout of a picture (its "_layout.json" document), the recorded fills of a picture's
// progress entry, and the region-map colours of the numbered areas.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Result.h"

namespace game::numbers {

// One layer of a layout: its name and its box in document pixels (left, top, right, bottom; y downwards).
struct LayoutLayer {
    std::string name;
    int left = 0, top = 0, right = 0, bottom = 0;
    bool hasRect = false;  // false when "rect" is not four numbers
};

// The layers of a layout document, in document order (the index is the layer's sequence number).
engine::Result<std::vector<LayoutLayer>> ParseLayout(std::string_view text);

// The number a layer shows: the integer before the first "_" when the name has one, else before the first ".".
// None for a name whose number is not a decimal integer.
std::optional<int> DisplayNumberOf(std::string_view layerName);

// The layer indexes of a "DestoryNumber" value (comma-separated); a single "0" means none. Parts that are not
// decimal integers are logged and skipped.
std::vector<int> ParseFilledIndexes(std::string_view value);

// The region-map colour of the numbered area of layer `layer` (any layer >= 0): distinct for every layer, opaque,
// and never one of the tap-to-fill table's colours or an outline pixel's.
engine::Color32 AreaColour(int layer);

// The label's anchored position for a box: ((l + r) / 2 - 350, 296 - (t + b) / 2), integer halves.
engine::Vector2 LabelPosition(const LayoutLayer& layer);
// The seed pixel of the area (x from the left, y from the bottom of the 890 x 592 map): label position + (326, 296).
engine::Vector2 SeedPosition(const LayoutLayer& layer);

}  // namespace game::numbers
