// Draws a sprite as a quad at the object's transform, tinted by a colour and optionally flipped, on a
// sorting layer with an order within it. Without a material of its own it uses "Sprites/Default".
#pragma once

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
  public:
    std::shared_ptr<Sprite> sprite() const { return sprite_; }
    // A sprite given directly replaces art set by path.
    void SetSprite(std::shared_ptr<Sprite> sprite) {
        sprite_ = std::move(sprite);
        art_.clear();
        dirty_ = true;
    }
    // Art by path: the SVG fitted into `worldSize` units, rendered at the pixel density the main camera shows
    // (else the sharpest camera), again when that density changes (each size is cached).
    // Bad art draws nothing (the art service logs why).
    void SetArt(std::string path, Vector2 worldSize);
    const std::string& art() const { return art_; }
    Color color() const { return color_; }
    void SetColor(Color color) {
        color_ = color;
        dirty_ = true;
    }
    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }
    void SetFlipX(bool flip) {
        flipX_ = flip;
        dirty_ = true;
    }
    void SetFlipY(bool flip) {
        flipY_ = flip;
        dirty_ = true;
    }

    bool GetDrawData(DrawData& out) override;
    std::unique_ptr<Component> Clone() const override;

  private:
    void RebuildQuad();
    void RefreshArt();

    std::shared_ptr<Sprite> sprite_;
    Color color_{1, 1, 1, 1};
    bool flipX_ = false;
    bool flipY_ = false;
    bool dirty_ = true;
    std::string art_;
    Vector2 artWorldSize_{};
    float artDensity_ = 0;  // pixels per unit of the rendered art
    Mesh quad_;
    std::unique_ptr<Material> bound_;  // the material with the sprite's texture as "_MainTex"
};

}  // namespace engine
