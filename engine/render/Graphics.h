// The renderer's immediate interface: the active render target, immediate mesh drawing under the current
// matrices and pass material, draws queued for the current frame by layer and camera, copies and scaled
// blits, and the pool of temporary targets. Main thread only.
//
// Sections: targets · immediate drawing · queued drawing · copies and blits · temporary targets.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Result.h"
#include "engine/render/RasterTypes.h"

namespace engine {

class Camera;
class Material;
class Mesh;
class RenderTexture;
class Texture;

// One draw queued with Graphics::DrawMesh for the current frame.
struct QueuedDraw {
    std::shared_ptr<const Mesh> mesh;
    Matrix4x4 matrix;  // object to world
    std::shared_ptr<const Material> material;
    int layer = 0;       // drawn by cameras whose culling mask holds this layer
    Ref<Camera> camera;  // only this camera, when onlyCamera is set
    bool onlyCamera = false;
    long long sequence = 0;  // submission order
};

class Graphics {
  public:
    // --- targets -----------------------------------------------------------------------------------
    // The target immediate draws, clears and read-backs use: the one set active, else the screen
    // framebuffer (nullptr when there is neither).
    static RenderTexture* activeTarget();
    // Makes `target` active; nullptr makes the screen framebuffer active again.
    static void SetActiveTarget(std::shared_ptr<RenderTexture> target);
    static std::shared_ptr<RenderTexture> explicitActiveTarget();
    // The framebuffer of the window (set by the frame compositor).
    static void SetScreen(std::shared_ptr<RenderTexture> screen);
    static RenderTexture* screen();

    // --- immediate drawing --------------------------------------------------------------------------
    // The material set with Material::SetPass (not owned; it must outlive the draws).
    static void SetPassMaterial(const Material* material);
    static const Material* passMaterial();
    // Draws `mesh` at once into the active target with the pass material, under GL's matrices
    // (projection × modelview × this object's placement) and viewport.
    static void DrawMeshNow(const Mesh& mesh, Vector3 position, Quaternion rotation);
    static void DrawMeshNow(const Mesh& mesh, const Matrix4x4& objectToWorld);
    // Draws `mesh` into `target` with `material`: `mvp` takes object space to clip space, which maps onto
    // `viewport` (pixels); nothing is written outside `clip`, nor where `stencil` (one byte a target pixel,
    // when given) is 0. The building block cameras use.
    static void DrawMesh(RenderTexture& target, const Rect& viewport, const PixelRect& clip, const Mesh& mesh,
                         const Matrix4x4& mvp, const Material& material, const std::uint8_t* stencil = nullptr);

    // --- queued drawing -----------------------------------------------------------------------------
    // Queues `mesh` for this frame: every camera whose culling mask holds `layer` draws it (only `camera`
    // when one is given), sorted with the scene's renderers and otherwise in submission order.
    static void DrawMesh(std::shared_ptr<const Mesh> mesh, const Matrix4x4& objectToWorld,
                         std::shared_ptr<const Material> material, int layer, Camera* camera = nullptr);
    // The frame's queue, emptied (the frame compositor takes it when the frame renders).
    static std::vector<QueuedDraw> TakeQueuedDraws();
    static size_t queuedDrawCount();

    // --- copies and blits ---------------------------------------------------------------------------
    // Copies `source` over the whole of `dest` (nullptr: the screen), scaled with the source's filter mode
    // (point or bilinear) and wrap mode, sampling at the destination's pixel centres.
    static void Blit(const Texture& source, RenderTexture* dest);
    // Draws a quad over the whole of `dest` with `material`, its "_MainTex" set to `source`.
    static void Blit(const std::shared_ptr<Texture>& source, RenderTexture* dest, const Material& material);
    // Whole copy between textures of one size (render targets or CPU textures).
    static Status CopyTexture(const Texture& source, Texture& dest);
    // Copies a block of `source` to (destX, destY) of `dest`; the block must fit both.
    static Status CopyTexture(const Texture& source, int srcX, int srcY, int width, int height, Texture& dest,
                              int destX, int destY);

    // --- temporary targets --------------------------------------------------------------------------
    static std::shared_ptr<RenderTexture> AcquireTemporary(int width, int height, int depth, int antiAliasing);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& target);
    // Called once a frame: temporaries unused for a while are freed.
    static void EndFrame();
    static size_t temporaryCount();
    // Frees every pooled temporary not in use now; gives how many went.
    static size_t ReleaseUnusedTemporaries();
};

}  // namespace engine
