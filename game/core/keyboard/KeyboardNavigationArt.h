// The images of keyboard mode: the focus frame and its glow, the two mouse cursors and the offline badge. Their
// artwork is kept as SVG under data/Sprites/KeyboardNavigation/; until the vector import renders sprites, these
// are drawn here in code to the same shapes.
#pragma once

#include <memory>

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

namespace game {
class KeyboardNavigationArt {
  public:
    // A white rounded frame for nine-slice drawing (border 24 px on each side).
    static std::shared_ptr<engine::Sprite> HighlightFrame();
    // A soft white halo around the frame, nine-sliced the same way.
    static std::shared_ptr<engine::Sprite> HighlightGlow();
    // 32 × 32 arrows with their tip at the top-left corner (the cursor hotspot (0, 0)).
    static std::shared_ptr<engine::Texture2D> DefaultCursor();
    static std::shared_ptr<engine::Texture2D> ClickCursor();
    // The connection badge: wifi arcs, and the red bar laid over them while offline.
    static std::shared_ptr<engine::Sprite> WifiBadge();
    static std::shared_ptr<engine::Sprite> OfflineBar();
};
}  // namespace game
