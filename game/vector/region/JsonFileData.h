// One numbered area of a colour-by-numbers picture, read from the picture's layout: its colour in the region
// map, its number and the seed pixel from which the region map fills it.
#pragma once

#include <string>
#include <utility>

#include "engine/core/Math.h"

struct JsonFileData {
    engine::Color32 MyColor;  // the area's colour in the region map
    int DisplayNumber = 0;    // the number on the label
    int SequenceNumber = 0;   // the layer index
    std::string SwapId;       // the layer name before its first "."
    engine::Vector2 MyPos;    // seed pixel in the outline texture (x from the left, y from the bottom), whole numbers

    JsonFileData() = default;
    JsonFileData(engine::Color32 colour, int displayNumber, int sequenceNumber, float x, float y, std::string swapId)
        : MyColor(colour),
          DisplayNumber(displayNumber),
          SequenceNumber(sequenceNumber),
          SwapId(std::move(swapId)),
          MyPos(x, y) {}
};
