// Base of everything a canvas draws: a colour, a raycast target flag and a mesh built in the rect
// transform's local space each frame. The drawing tint (CrossFadeColor, the colour swap of buttons) is kept
// apart from the colour and multiplies it when drawn.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RasterTypes.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Camera;
class Canvas;
class Material;
class Texture;

class Graphic : public Component {
  public:
    // One textured part of a graphic's mesh (text spreads over several atlas pages).
    struct MeshSection {
        std::shared_ptr<Texture> texture;  // nullptr: plain colour
        VertexHelper mesh;
        std::optional<BlendMode> blend;  // unset: the material's own
    };

    Color color() const { return color_; }
    virtual void SetColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }
    // Grows (negative values) or shrinks the raycast area: left, bottom, right, top, in local units.
    Vector4 raycastPadding() const { return raycastPadding_; }
    void SetRaycastPadding(Vector4 p) { raycastPadding_ = p; }
    // An optional material in place of "UI/Default".
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }
    virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }

    // The nearest enabled canvas above, or nullptr.
    Canvas* canvas() const;
    // Drawing order in the last frame (higher draws later), -1 when it was not drawn.
    int depth() const { return depth_; }

    // The tint the canvas draws with (colour swap, cross-fades), white by default.
    Color tint() const { return tint_; }
    void SetTint(Color c) {
        tint_ = c;
        fading_ = false;
    }
    // Fades the tint to `target` over `duration` seconds (rgb and/or alpha), real time when ignoreTimeScale.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // True when a raycast at the screen point hits this graphic (its rect and the filters of its ancestors).
    virtual bool Raycast(Vector2 screenPoint, Camera* eventCamera) const;
    // Fits the rect to the graphic's natural size (images: the sprite's pixels).
    virtual void SetNativeSize() {}
    // The graphic's rectangle in local space.
    Rect GetPixelAdjustedRect() const;

    // Meshes are rebuilt every frame, so marking dirty is never needed; kept for game code.
    void SetAllDirty() {}
    void SetVerticesDirty() {}
    void SetLayoutDirty() {}
    void SetMaterialDirty() {}

    // Builds this frame's mesh sections (the graphic's mesh, then the object's mesh effects).
    virtual void PopulateSections(std::vector<MeshSection>& out);

    void Update() override;

  protected:
    // Copies what a drawn graphic is made of (colour, tint, raycast settings, material) for a component clone;
    // not its drawing state.
    void CopyGraphicTo(Graphic& to) const {
        to.color_ = color_;
        to.raycastTarget_ = raycastTarget_;
        to.raycastPadding_ = raycastPadding_;
        to.material_ = material_;
        to.tint_ = tint_;
    }
    // Fills `mesh` in local space; the default is the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& mesh);
    void ApplyMeshEffects(VertexHelper& mesh) const;

  private:
    friend class UISystem;
    Color color_ = Color::white();
    bool raycastTarget_ = true;
    Vector4 raycastPadding_{};
    std::shared_ptr<Material> material_;
    int depth_ = -1;
    Color tint_ = Color::white();
    bool fading_ = false;
    Color fadeFrom_, fadeTo_;
    float fadeDuration_ = 0, fadeElapsed_ = 0;
    bool fadeUnscaled_ = false;
};

}  // namespace engine
