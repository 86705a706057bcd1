// What the brush pipeline reads of the painting canvas and of the central controller: the canvas's place and
// picture size, its region map and background colour, the render layers and the particle that follows the
// tip, and the run's mode, brush size and pen state. The canvas owns one and keeps it current; strokes read it
// as it is when they run.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace Pinselo::Tools {

// A pen's reading at the current event.
struct PenReading {
    float pressure = 1;  // 0..1
    engine::Vector2 tilt{0, 0};
};

struct BrushCanvas {
    engine::Vector3 position{0, 0, 0};  // the canvas object's world position
    float Width = 890;                  // picture size in canvas units
    float Height = 592;
    std::shared_ptr<engine::Texture> RegionTexture;  // region map; none for sheets without regions
    engine::Color DefaultBGColor{0, 0, 0, 1};
    float BrushOffset = 50;
    int BrushLayerId = 9;
    int TempRenderLayerId = 10;
    float StickerSize = 65;
    engine::Ref<engine::GameObject> SelectedParticle;  // follows the brush tip when set

    // Central controller state the nodes read.
    std::string CurrentMode;  // the current mode name ("TapToFill" is tap mode)
    float BrushSize = 50;
    bool UsingPen = false;
    bool deviceIsChromeBook = false;
    bool chormeBookhasPen = false;
    std::optional<PenReading> currentPen;      // the platform's current pen, when it reports one
    bool AllowPaintOutsideBorderLine = false;  // preference "AllowpaintOutsideBorderLine" is 1

    bool IsTapMode() const { return CurrentMode == "TapToFill"; }
    engine::Vector2 position2() const { return {position.x, position.y}; }
};

}  // namespace Pinselo::Tools
