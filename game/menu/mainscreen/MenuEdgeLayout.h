// Places the main menu's edge entries for the width of its safe area and the reading direction. The logo stays
// between the top corners while it fits there, else it hangs below them (a tablet held upright). The bottom
// entries stand in one row while the leading group, the slogan and the trailing group fit side by side; on a
// narrower canvas the trailing group stands on a second row above the leading one and the slogan above both.
// In a right-to-left language the bottom row is mirrored: each entry keeps its distance from its edge, from the
// other edge. Everything is worked out from the entries as the template placed them, so a size or language
// change in either direction lands on the same layout.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {
class MenuEdgeLayout : public engine::Component {
  public:
    engine::Ref<engine::GameObject> logo;
    std::vector<engine::Ref<engine::GameObject>> topCorners;      // the entries hanging in the top corners
    std::vector<engine::Ref<engine::GameObject>> bottomLeading;   // from the left edge (right in right-to-left)
    std::vector<engine::Ref<engine::GameObject>> bottomTrailing;  // from the right edge (left in right-to-left)
    engine::Ref<engine::GameObject> slogan;                       // between the two bottom groups
    float gap = 16;

    void LateUpdate() override;

    // The layout in force, for tests.
    bool logoBelowCorners() const { return logoBelow_; }
    bool bottomInTwoRows() const { return twoRows_; }
    bool mirrored() const { return mirrored_; }

  private:
    struct Authored {
        engine::Ref<engine::GameObject> object;
        engine::Vector2 anchorMin, anchorMax, pivot, position, size;
        bool fromLeft = true;  // placed from the left edge
    };
    void Record();
    // How far the group reaches in from its own edge.
    static float Reach(const std::vector<Authored>& group);
    void PlaceBottom(const Authored& entry, float rise, bool rightToLeft);

    bool recorded_ = false;
    std::vector<Authored> leading_, trailing_;
    Authored logo_, slogan_;
    bool logoBelow_ = false, twoRows_ = false, mirrored_ = false;
};
}  // namespace game
