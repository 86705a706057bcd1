// Sizes one element of a chooser card (the button "Image", its frame "bg" or its thumbnail "Img_Picture") for the
// screen's shape: the two-column grid of tall screens has larger cards than the three-column grid of the others,
// and on tall screens the water-reveal and blank-sheet thumbnails keep their own proportions.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/device/ScreenType.h"

namespace engine {
class RectTransform;
}

class ModifySize : public engine::Component {
  public:
    bool Image = false;
    bool BG = false;
    bool IMg_Picture = false;
    engine::Vector2 Tall_image{320, 210}, Tall_BG{362, 242}, Tall_img_Picture{316, 198};
    engine::Vector2 _image{214, 140}, _BG{248, 176}, _img_Picture{214, 143};
    engine::Vector2 WaterArt_img_Picture{316, 190};
    engine::Vector2 DrawingMode_img_Picture{310, 190};
    // Canvas units per size unit: the chooser's canvas draws its cards at this scale.
    float scale = 1;
    engine::Ref<engine::RectTransform> _rt;

    // The size of this element on a screen of shape `shape` in `mode`.
    engine::Vector2 SizeFor(ScreenType shape, const std::string& mode) const;
    void ResolutioNChange(float width, float height);

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Subscription resolution_;
};

namespace game {
// The chooser's grid for a screen shape: two columns on tall screens, three on the others.
struct ChooserGridLook {
    int columns = 3;
    engine::Vector2 cell;
    engine::Vector2 spacing;
    float bottomPadding = 25;
};
ChooserGridLook ChooserGridLookFor(ScreenType shape);
}  // namespace game
