// Kit art on a template object that the tool panel copies (the sparkle, the shines): an image is not copied with
// its object, so this component, which is, puts the art back on every copy.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game {
class PanelArt : public engine::Component {
  public:
    std::string art;

    std::unique_ptr<engine::Component> Clone() const override {
        auto copy = std::make_unique<PanelArt>();
        copy->art = art;
        return copy;
    }
    void Awake() override {
        auto* image = gameObject().GetComponent<engine::Image>();
        if (!image)
            image = &gameObject().AddComponent<engine::Image>();
        image->SetRaycastTarget(false);
        image->SetArt(art);
    }
};
}  // namespace game
