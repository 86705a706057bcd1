// Draws a sprite (or a plain colour without one): simple, nine-slice sliced, tiled (drawn as simple), or
// filled horizontally, vertically or radially (90, 180, 360 degrees) by a fill amount, e.g. a hold ring.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/MaskableGraphic.h"

namespace engine {

class Sprite;

class Image : public MaskableGraphic, public ICanvasRaycastFilter, public ILayoutElement {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins by method: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1; Radial90 BottomLeft 0,
    // TopLeft 1, TopRight 2, BottomRight 3; Radial180 Bottom 0, Left 1, Top 2, Right 3; Radial360 Bottom 0,
    // Right 1, Top 2, Left 3.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    // A sprite given directly replaces art set by path.
    void SetSprite(std::shared_ptr<Sprite> sprite) {
        sprite_ = std::move(sprite);
        art_.clear();
    }
    // Art by path ("Art/Kit/ButtonRound"): the SVG rendered at the pixel size the image covers on screen (its
    // rect × the canvas scale factor), again whenever that size changes. With a slice border (left, bottom,
    // right, top in canvas units, the art's own units being canvas units) the image draws nine-sliced, the art
    // rendered at its natural size. Bad art draws nothing (the art service logs why).
    void SetArt(std::string path, Vector4 sliceBorderUnits = {});
    const std::string& art() const { return art_; }
    // Shown in place of the sprite while set.
    const std::shared_ptr<Sprite>& overrideSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite) { overrideSprite_ = std::move(sprite); }
    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; }
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool v) { fillCenter_ = v; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float a) { fillAmount_ = Clamp01(a); }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    float pixelsPerUnitMultiplier() const { return ppuMultiplier_; }
    void SetPixelsPerUnitMultiplier(float m) { ppuMultiplier_ = m > 0.01f ? m : 0.01f; }
    // Hits where the sprite's alpha is below this are ignored (0: every point of the rect hits).
    float alphaHitTestMinimumThreshold() const { return alphaThreshold_; }
    void SetAlphaHitTestMinimumThreshold(float t) { alphaThreshold_ = t; }
    bool hasBorder() const;
    // Sprite pixels per canvas unit (the sprite's pixels per unit over the canvas's reference).
    float pixelsPerUnit() const;

    std::shared_ptr<Texture> mainTexture() const override;
    // Images with art take the art's natural size in canvas units.
    void SetNativeSize() override;
    std::unique_ptr<Component> Clone() const override;
    void PopulateSections(std::vector<MeshSection>& out) override;
    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const override;

    // Layout element: the sprite's size in canvas units (sliced and tiled images: the borders).
    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    float preferredWidth() const override;
    float preferredHeight() const override;

  protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

  private:
    // Renders the art again when the pixel size it needs changed.
    void RefreshArt();
    Rect DrawingRect() const;
    Rect SpriteUV() const;
    void GenerateSimple(VertexHelper& mesh, Rect r, Rect uv) const;
    void GenerateSliced(VertexHelper& mesh, Rect r) const;
    void GenerateFilled(VertexHelper& mesh, Rect r, Rect uv) const;

    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    float ppuMultiplier_ = 1;
    float alphaThreshold_ = 0;
    std::string art_;
    Vector4 artBorder_{};
    int artWidthPx_ = 0, artHeightPx_ = 0;
    float artScale_ = 0;
};

}  // namespace engine
