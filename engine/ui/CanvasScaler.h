// Chooses the scale factor of a root canvas: constant, or following the screen size against a reference
// resolution (this game lays out 1136 units wide), matched by width, height or a blend of both.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler : public Component {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode() const { return scaleMode_; }
    void SetUiScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    Vector2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 r);
    ScreenMatchMode screenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode) { matchMode_ = mode; }
    // 0 matches the width, 1 the height (blended on a log scale between).
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = Clamp01(m); }
    float scaleFactor() const { return constantScale_; }  // used by ConstantPixelSize
    void SetScaleFactor(float s) { constantScale_ = s > 0.01f ? s : 0.01f; }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float ppu) { referencePixelsPerUnit_ = ppu; }

    // The scale factor for a screen of this size.
    float ComputeScaleFactor(Vector2 screen) const;
    // Applies the scale to the canvas now (also done every frame and before each canvas update).
    void Handle();

    void OnEnable() override { Handle(); }
    void Update() override { Handle(); }

  private:
    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 reference_{1136, 640};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0;
    float constantScale_ = 1;
    float referencePixelsPerUnit_ = 100;
};

}  // namespace engine
