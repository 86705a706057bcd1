// One tap-to-fill region of the current picture: its colour in the region map and what was last filled in it.
#pragma once

#include <string>
#include <utility>

#include "engine/core/Math.h"

struct RegionData {
    engine::Color32 FillColor;  // the colour of the region's last fill; opaque black when made
    engine::Color32 backcolor;  // the region's colour in the region map
    int id = 0;                 // the region's running number (1 to 380)
    std::string ColorModeType;  // the tool of the last fill
    std::string ColorName;      // the texture of the last fill

    RegionData(engine::Color32 fillColor, engine::Color32 backColor, int id_, std::string colorModeType,
               std::string colorName)
        : FillColor(fillColor),
          backcolor(backColor),
          id(id_),
          ColorModeType(std::move(colorModeType)),
          ColorName(std::move(colorName)) {}
};
