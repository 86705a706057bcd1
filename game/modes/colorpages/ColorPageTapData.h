// The colour a water-colour pencil of the colour-pages panel paints with.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ColorPageTapData : public engine::Component {
  public:
    engine::Color32 screenWriteColor{255, 255, 255, 255};

    std::unique_ptr<engine::Component> Clone() const override {
        auto copy = std::make_unique<ColorPageTapData>();
        copy->screenWriteColor = screenWriteColor;
        return copy;
    }
};
