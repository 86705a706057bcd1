// Draws a sprite as a quad at the object's transform, tinted by a colour and optionally flipped, on a
// sorting layer with an order within it. Without a material of its own it uses "Sprites/Default".
#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
  public:
    std::shared_ptr<Sprite> sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) {
        sprite_ = std::move(sprite);
        dirty_ = true;
    }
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

    // Whether it shows only inside the sprite masks that cover its sorting position, only outside them, or
    // regardless of them.
    SpriteMaskInteraction maskInteraction() const { return maskInteraction_; }
    void SetMaskInteraction(SpriteMaskInteraction interaction) { maskInteraction_ = interaction; }

    bool GetDrawData(DrawData& out) override;
    std::unique_ptr<Component> Clone() const override;

  private:
    void RebuildQuad();

    std::shared_ptr<Sprite> sprite_;
    Color color_{1, 1, 1, 1};
    bool flipX_ = false;
    bool flipY_ = false;
    bool dirty_ = true;
    SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
    Mesh quad_;
    std::unique_ptr<Material> bound_;  // the material with the sprite's texture as "_MainTex"
};

}  // namespace engine
