// The view onto a colour page: unzoomed it shows the whole 890 x 592 page; zoomed, half of it around the camera
// position, which pans within fixed bounds. Maps a point of the view (units from its centre) to a hit-map texel.
#pragma once

#include "engine/core/Math.h"

namespace game {
struct WorksheetTexel {
    int x = 0, y = 0;
    bool operator==(const WorksheetTexel&) const = default;
};

class WorksheetCamera {
  public:
    static constexpr float kUnzoomedSize = 295;
    static constexpr float kZoomedSize = 147;
    static constexpr float kPanX = 212.5f;
    static constexpr float kPanY = 141.5f;
    static constexpr float kViewWidth = 890;
    static constexpr float kViewHeight = 592;

    float orthographicSize = kUnzoomedSize;
    engine::Vector2 position{0, 0};  // local, view units

    bool zoomed() const { return orthographicSize < kUnzoomedSize; }
    // The unzoomed view, centred.
    void ResetCam() {
        orthographicSize = kUnzoomedSize;
        position = {0, 0};
    }
    // Zoom in keeps the position; zoom out recentres.
    void ZoomIn() { orthographicSize = kZoomedSize; }
    void ZoomOut() { ResetCam(); }
    // Moves by `step` when the camera lies within the bounds, then clamps to them.
    void Pan(engine::Vector2 step);
    // The hit-map texel under a view point (origin at the view's centre, y up).
    WorksheetTexel TexelAt(engine::Vector2 local) const;
    // The part of the page the view shows, in texture coordinates.
    engine::Rect UvRect() const;
};
}  // namespace game
