// A brush point: an input position of a stroke (a base point) or a drawable point a filter made from input
// points, with its size, offset, rotation, colour, material and drawing status.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "game/canvas/brush/PointColor.h"

namespace Pinselo::Tools {

// Drawing status; the values are bits.
enum PointStatus : std::int32_t {
    NotSet = 0,
    PositionSet = 2,
    Temporary = 4,        // drawn for this frame only, on the temporary layer
    ReadyToApply = 8,     // drawn into the paint on this run
    CopiedToCanvas = 16,  // already in the paint
    NotCopiedToCanvas = 14,
};

// Which lists a filter acts on (flags; 3 is both).
enum PointType : std::int32_t { BasePoint = 1, InterpolatedPoint = 2 };
inline constexpr std::int32_t kBothPointTypes = BasePoint | InterpolatedPoint;

struct Point {
    engine::Vector2 Position{0, 0};  // canvas units, 1 unit = 1 paint pixel
    engine::Vector2 Size{0, 0};
    engine::Vector2 Offset{0, 0};  // added to Position when drawn
    float Velocity = 0;
    float Rotation = 0;  // degrees
    float Scale = 1;
    float Time = 0;  // seconds since the stroke began
    std::int32_t Status = NotSet;
    std::shared_ptr<engine::Material> Material;
    std::int32_t basePointId = 0;
    bool IsBasePoint = false;
    Tools::PointColor PointColor;

    int BasePointId() const { return IsBasePoint ? basePointId : -1; }
    bool IsFirstBasePointFromInput() const { return IsBasePoint && basePointId == 0; }
    bool Has(std::int32_t status) const { return (Status & status) != 0; }

    void CopyFrom(const Point& other) { *this = other; }
    void CopyAllExceptPosition(const Point& other) {
        const engine::Vector2 keep = Position;
        *this = other;
        Position = keep;
    }
    // Back to the reset values (the colour turns white).
    void Reset() {
        Position = Size = Offset = {0, 0};
        Velocity = Rotation = Time = 0;
        Scale = 1;
        Status = NotSet;
        Material.reset();
        basePointId = 0;
        IsBasePoint = false;
        PointColor.SetSelfWhite();
    }
};

}  // namespace Pinselo::Tools
