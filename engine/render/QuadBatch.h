// 2D batch drawing for the UI layer: textured or coloured quads and triangles (images, nine-slice and
// filled images, text glyphs from an atlas), clipped to a rectangle, with a global alpha, drawn into a
// render target through the rasterizer in as few calls as possible.
//
// Using it:
//   QuadBatch batch(*framebuffer);            // positions in target pixels, origin bottom left
//   batch.SetTransform(canvasToPixels);       // optional: positions given in another space
//   batch.SetClipRect(PixelRect{...});        // optional: a mask or scroll view rectangle
//   batch.SetAlpha(group.alpha);              // a canvas group's alpha, multiplies every colour
//   batch.SetTexture(sprite->texture());      // nullptr: plain colour
//   batch.AddRect({x, y, w, h}, colour, sprite->uvRect());
//   batch.SetTexture(glyphAtlas);             // text: an atlas of white glyphs whose alpha is the coverage
//   for (glyph : line) batch.AddQuad(corners, glyph.uv, textColour);
//   // a change of texture, material or clip starts a new draw call; Flush (or the end of the batch) draws them
//
// The default material is "UI/Default" (texture × vertex colour, alpha blending); SetMaterial takes any other
// (its "_MainTex" is set to the batch's texture). Geometry is kept in submission order. The draw calls are
// bound to their material and texture as they are made and drawn together on Flush, in bands of rows side by
// side when there is enough to draw, so the textures must not change before then.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/QuadBatchReplay.h"
#include "engine/render/RasterTypes.h"

namespace engine {

class BoundShader;
class Material;
class RenderTexture;
class Texture;

class QuadBatch {
  public:
    struct Vertex {
        Vector3 position;  // in the batch's input space (see SetTransform)
        Vector2 uv;
        Color color{1, 1, 1, 1};
    };

    explicit QuadBatch(RenderTexture& target);
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    // Maps input positions to target pixels (default identity: input is already in pixels).
    void SetTransform(const Matrix4x4& toPixels) { transform_ = toPixels; }
    // Nothing is drawn outside this rectangle (nullopt: the whole target).
    void SetClipRect(std::optional<PixelRect> clip);
    // Nothing is drawn where this byte plane (one byte a target pixel) is 0; nullptr: no stencil. It must
    // stay alive and unchanged until the batch is flushed.
    void SetStencil(const std::uint8_t* stencil);
    // Multiplies the alpha of everything added after the call.
    void SetAlpha(float alpha) { alpha_ = alpha; }
    void SetTexture(std::shared_ptr<Texture> texture);
    // nullptr: "UI/Default".
    void SetMaterial(std::shared_ptr<const Material> material);
    // Blends what is added after the call this way instead of as the material says (nullopt: as it says).
    void SetBlendOverride(std::optional<BlendMode> blend);

    // A quad from corners bottom-left, top-left, top-right, bottom-right, textured by `uv` (x, y, width,
    // height in texture coordinates).
    void AddQuad(const Vector3 corners[4], Rect uv, Color color);
    // An axis-aligned rectangle.
    void AddRect(Rect rect, Color color, Rect uv = {0, 0, 1, 1});
    // Any triangles (three indices each into `vertices`).
    void AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);

    // Draws what is pending.
    void Flush();
    // Lets the batch copy back the picture it drew last time when it draws exactly the same over the same
    // picture (only batches of "UI/Default" draws are compared). The replay must outlive the batch.
    void SetReplay(QuadBatchReplay* replay) { replay_ = replay; }
    // Draw calls made so far (a change of state with geometry before it makes one).
    int drawCalls() const { return drawCalls_; }

  private:
    // One draw call: the triangles between two changes of state, with what they are drawn with.
    struct Draw {
        std::unique_ptr<BoundShader> shader;
        std::shared_ptr<const Material> material;  // kept alive (and its textures) until drawn
        std::shared_ptr<Texture> texture;
        BlendMode blend = BlendMode::Alpha;
        PixelRect clip;
        const std::uint8_t* stencil = nullptr;
        bool ownMaterial = false;  // drawn with a material of the caller's, not "UI/Default"
        std::size_t firstIndex = 0, indexCount = 0;
        float xMin = 0, xMax = 0, yMin = 0, yMax = 0;  // its vertices' bounding box
        bool changesNothing = false;                   // blends only clear pixels (every corner or every texel clear)
        bool mayHide = false;      // its axis-aligned quads paint opaque pixels over what is under them
        bool hidesWholly = false;  // ... wherever they are, not only where they show `opaqueTexels`
        PixelRect opaqueTexels;    // texels of alpha 255 (see Texture::AlphaSummary)
    };
    void Push(Vector3 position, Vector2 uv, Color color);
    // Ends the draw call being collected.
    void EndDraw();
    void DrawAll();
    // The part of each pending draw before `end` that can still show once the later ones before `end` are
    // drawn (empty: none), and whether the target's picture shows anywhere once those are drawn
    // (`underneathShows`).
    std::vector<PixelRect> VisibleClips(bool& underneathShows, std::size_t end) const;
    // What the pending draws depend on, for the replay; false when some of it cannot be compared. Each run of
    // draws that show nowhere (`visible` empty, as VisibleClips gave it) is one empty part, so that one coming,
    // going or changing under an opaque one (a character blinking behind a full-screen room) changes nothing
    // compared. `partDraws` gets the first draw of each part, then the count of draws.
    bool Describe(QuadBatchReplay::Record& out, const std::vector<PixelRect>& visible,
                  std::vector<std::size_t>& partDraws) const;

    RenderTexture& target_;
    Matrix4x4 transform_;
    std::optional<PixelRect> clip_;
    const std::uint8_t* stencil_ = nullptr;
    float alpha_ = 1;
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<const Material> material_;
    std::shared_ptr<Material> bound_;
    std::optional<BlendMode> blendOverride_;
    std::vector<Draw> draws_;
    std::size_t openFirstIndex_ = 0;  // indices from here on belong to the draw being collected
    Rect openBounds_;                 // its vertices' bounding box (valid when openVertices_)
    bool openVertices_ = false;
    std::vector<Vector2> screen_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::uint32_t> indices_;
    int drawCalls_ = 0;
    QuadBatchReplay* replay_ = nullptr;
};

}  // namespace engine
