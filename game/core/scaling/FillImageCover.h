// Keeps a full-screen background image covering its canvas: the image keeps its sprite's proportions and grows
// until both sides reach the canvas's, overflowing on one of them; it stays centred, or on the bottom edge.
// It refits when its canvas changes size too. Live cover images are kept in a list, so refreshing all of them
// needs no search of the scene.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectSizeWatch.h"

class FillImageCover : public engine::Component {
  public:
    engine::Ref<engine::RectTransform> rectTransform;  // its own rectangle
    engine::Ref<engine::RectTransform> canvasRect;     // the rectangle of the canvas it lies in
    engine::Ref<engine::Image> image;
    bool ISLowerAnchored = false;  // set in the template: the bottom edge stays on the canvas's bottom edge

    // Every live cover image refits itself.
    static void RefreshAllFillImageCovers();
    // Refits this image; values already in place are left untouched.
    void Refresh();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    static std::vector<engine::Ref<FillImageCover>>& Live();
    engine::RectSizeWatch ownSize_;
    engine::RectSizeWatch canvasSize_;
};
