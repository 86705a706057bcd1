/*
 * Carries out immediate draws, queued draws, copies and the pool of temporary targets over one
 * shared GraphicsState. Both DrawMeshNow and the blit with a material end in the DrawMesh that
 * takes a target, which limits the work to the pixels a mesh may touch and hands it to the
 * material's shader. Queued draws are only stored here, until TakeQueuedDraws empties the list.
 * The plain blit and the copies write pixels directly and then notify the texture. Temporaries
 * pass between callers through acquire and release, and EndFrame ages the idle ones.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/UnusedAssets.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsState.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureSampler.h"

namespace engine {
namespace {

// Counted in EndFrame calls: a target released at frame 100 is still pooled at frame 130 and goes
// at 131.
constexpr long long kTemporaryLifetimeFrames = 30;

// Pooled render targets no one holds go when the game releases unused assets.
const int kReleaseHook = UnusedAssets::Register("render targets", [] { return Graphics::ReleaseUnusedTemporaries(); });

// Writes `pixels` of `dest` through its colour buffer and tells it so.
template <class F>
void WritePixels(Texture& dest, F&& write) {
    auto& data = dest.mutablePixelData();
    write(data);
    // The bytes written may carry any alpha, but an RGB24 texture has none of its own, so its
    // pixels are made opaque before the change is announced.
    if (auto* cpu = dynamic_cast<Texture2D*>(&dest); cpu && cpu->format() == TextureFormat::RGB24)
        for (auto& p : data)
            p.a = 255;
    dest.PixelsChanged();
}

// The pixels the mesh's triangles can cover in the viewport, as the rasterizer projects them (a pixel beyond
// every vertex to spare; the whole plane when a position does not project to a number).
PixelRect MeshPixels(const MeshView& mesh, const Matrix4x4& mvp, const Rect& viewport) {
    // Large enough to hold any target, yet twice the value still fits an int. The caller
    // intersects the result with the clip, so this answer simply means no narrowing.
    constexpr int kWhole = 1 << 24;
    const float sx = viewport.width * 0.5f, sy = viewport.height * 0.5f;
    const float ox = viewport.x + sx, oy = viewport.y + sy;
    const float* m = mvp.m;
    // With a bottom row of 0, 0, 0, 1 every w comes out as 1, so the loop can skip computing it
    // and dividing.
    const bool affine = m[3] == 0 && m[7] == 0 && m[11] == 0 && m[15] == 1;
    // The bounds start inside out, so the first vertex replaces them all. A mesh without vertices
    // leaves them that way, and the check after the loop then gives an empty rectangle.
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (std::size_t i = 0; i < mesh.vertexCount; ++i) {
        const Vector3& v = mesh.positions[i];
        float cx = m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12];
        float cy = m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13];
        if (!affine) {
            const float w = m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15];
            if (w != 0) {
                cx /= w;
                cy /= w;
            }
        }
        // Clip space runs from -1 to 1 across the viewport: with x 0 and width 200, a clip x of
        // -0.5 lands on pixel 50.
        const float px = ox + cx * sx, py = oy + cy * sy;
        if (!std::isfinite(px) || !std::isfinite(py))
            return {-kWhole, -kWhole, 2 * kWhole, 2 * kWhole};
        x0 = std::min(x0, px);
        x1 = std::max(x1, px);
        y0 = std::min(y0, py);
        y1 = std::max(y1, py);
    }
    if (!(x0 <= x1 && y0 <= y1))
        return {};
    // Clamped before the cast, because converting a float beyond the range of int is undefined.
    auto pixel = [](float at) { return static_cast<int>(std::clamp(at, -1e7f, 1e7f)); };
    // Vertices from x 10.2 to 14.6 give left 9 and right 16, a width of 7 that covers columns 9 to
    // 15.
    const int left = pixel(std::floor(x0)) - 1, bottom = pixel(std::floor(y0)) - 1;
    const int right = pixel(std::ceil(x1)) + 1, top = pixel(std::ceil(y1)) + 1;
    return {left, bottom, right - left, top - bottom};
}

}  // namespace

GraphicsState& GraphicsState::Get() {
    // Made on the first call, so code that runs during static initialisation can use it whatever
    // the order of the source files.
    static GraphicsState state;
    return state;
}

// --- targets ---------------------------------------------------------------------------------------

RenderTexture* Graphics::activeTarget() {
    auto& s = GraphicsState::Get();
    // The pointer is borrowed from the state, which holds the owning reference; replacing the
    // active target or the screen may end its life.
    return s.active ? s.active.get() : s.screen.get();
}

void Graphics::SetActiveTarget(std::shared_ptr<RenderTexture> target) {
    GraphicsState::Get().active = std::move(target);
}

std::shared_ptr<RenderTexture> Graphics::explicitActiveTarget() {
    // Null while the screen is in use. Code that switches targets for a moment can keep this value
    // and hand it back to SetActiveTarget to restore either case.
    return GraphicsState::Get().active;
}

void Graphics::SetScreen(std::shared_ptr<RenderTexture> screen) {
    GraphicsState::Get().screen = std::move(screen);
}

RenderTexture* Graphics::screen() {
    return GraphicsState::Get().screen.get();
}

// --- immediate drawing -----------------------------------------------------------------------------

void Graphics::SetPassMaterial(const Material* material) {
    GraphicsState::Get().pass = material;
}

const Material* Graphics::passMaterial() {
    return GraphicsState::Get().pass;
}

void Graphics::DrawMeshNow(const Mesh& mesh, Vector3 position, Quaternion rotation) {
    DrawMeshNow(mesh, Matrix4x4::TRS(position, rotation, {1, 1, 1}));
}

void Graphics::DrawMeshNow(const Mesh& mesh, const Matrix4x4& objectToWorld) {
    auto& s = GraphicsState::Get();
    RenderTexture* target = activeTarget();
    if (!target) {
        Log::Warning("Graphics", "DrawMeshNow without a render target");
        return;
    }
    if (!s.pass) {
        Log::Warning("Graphics", "DrawMeshNow without a pass material (call Material::SetPass first)");
        return;
    }
    Rect viewport =
        s.viewport.value_or(Rect{0, 0, static_cast<float>(target->width()), static_cast<float>(target->height())});
    PixelRect clip =
        PixelRect{static_cast<int>(std::floor(viewport.x)), static_cast<int>(std::floor(viewport.y)),
                  static_cast<int>(std::ceil(viewport.width)), static_cast<int>(std::ceil(viewport.height))};
    // Read from right to left: object to world, then the modelview, then the projection.
    DrawMesh(*target, viewport, clip, mesh, s.matrices.projection * s.matrices.modelview * objectToWorld, *s.pass);
}

void Graphics::DrawMesh(RenderTexture& target, const Rect& viewport, const PixelRect& clip, const Mesh& mesh,
                        const Matrix4x4& mvp, const Material& material, const std::uint8_t* stencil) {
    const Shader* shader = material.shader();
    if (!shader)
        return;
    RasterTarget raster;
    raster.width = target.width();
    raster.height = target.height();
    raster.sampleCount = target.antiAliasing();
    raster.viewport = viewport;
    // Cut to the target's own bounds, so a viewport or clip reaching past an edge cannot lead to
    // pixels outside the buffer or the stencil.
    raster.clip = clip.Intersect({0, 0, target.width(), target.height()});
    raster.stencil = stencil;
    if (raster.clip.empty())
        return;
    // The samples are requested for the overlap of mesh and clip only, so a small mesh on a large
    // target names a small area. The request comes before the shader draws, and SamplesWritten
    // follows once the samples have changed.
    raster.samples = target.sampleData(MeshPixels(mesh.view(), mvp, viewport).Intersect(raster.clip));
    shader->Draw(mesh.view(), mvp, material, raster, material.blend());
    target.SamplesWritten();
}

// --- queued drawing --------------------------------------------------------------------------------

void Graphics::DrawMesh(std::shared_ptr<const Mesh> mesh, const Matrix4x4& objectToWorld,
                        std::shared_ptr<const Material> material, int layer, Camera* camera) {
    if (!mesh || !material) {
        Log::Warning("Graphics", "DrawMesh without a mesh or a material; skipped");
        return;
    }
    auto& s = GraphicsState::Get();
    QueuedDraw d;
    // Mesh and material are shared, not copied: they stay alive until the draw is done with, and a
    // change made to them before the frame renders shows in it.
    d.mesh = std::move(mesh);
    d.matrix = objectToWorld;
    d.material = std::move(material);
    d.layer = layer;
    d.camera = camera;
    // Kept apart from the reference, so the limit to one camera does not depend on what the
    // reference yields later.
    d.onlyCamera = camera != nullptr;
    // Emptying the queue leaves this counter running, so a later submission has the higher number
    // across frames too.
    d.sequence = s.nextSequence++;
    s.queue.push_back(std::move(d));
}

std::vector<QueuedDraw> Graphics::TakeQueuedDraws() {
    auto& s = GraphicsState::Get();
    std::vector<QueuedDraw> out;
    // The swap hands over the stored draws without copying them and leaves the queue empty for new
    // submissions.
    out.swap(s.queue);
    // The next frame queues about as much: room for it now keeps queueing free of allocations.
    s.queue.reserve(out.capacity());
    return out;
}

size_t Graphics::queuedDrawCount() {
    return GraphicsState::Get().queue.size();
}

// --- copies and blits ------------------------------------------------------------------------------

void Graphics::Blit(const Texture& source, RenderTexture* dest) {
    if (!dest)
        dest = screen();
    // Source and destination being one texture would mean reading pixels already overwritten, so
    // that call does nothing.
    if (!dest || dest == &source)
        return;
    const int w = dest->width(), h = dest->height();
    if (w == 0 || h == 0)
        return;
    // At equal sizes each pixel maps onto itself, so the bytes are copied without sampling; 4 is
    // the size of one pixel.
    if (source.width() == w && source.height() == h) {
        const auto& src = source.pixelData();
        WritePixels(*dest, [&](PixelBuffer& out) { std::memcpy(out.data(), src.data(), src.size() * 4); });
        return;
    }
    TextureSampler sampler = TextureSampler::For(&source);
    WritePixels(*dest, [&](PixelBuffer& out) {
        const float du = 1.0f / w, dv = 1.0f / h;
        for (int y = 0; y < h; ++y) {
            // Half a pixel is added to sample at the centre: for row 1 of 4 over a source 8 high,
            // v is 0.375 and point sampling takes source row 3.
            const float v = (y + 0.5f) * dv;
            Color32* row = out.data() + static_cast<size_t>(y) * w;
            if (!sampler.bilinear) {
                // The source row depends on y alone, so it is found once and only the column is
                // looked up for each pixel.
                const int sy = sampler.WrapY(TextureSampler::FloorToInt(v * sampler.height));
                const Color32* srcRow = sampler.data + static_cast<size_t>(sy) * sampler.width;
                for (int x = 0; x < w; ++x)
                    row[x] = srcRow[sampler.WrapX(TextureSampler::FloorToInt((x + 0.5f) * du * sampler.width))];
            } else {
                for (int x = 0; x < w; ++x)
                    row[x] = Color32::From(sampler.Sample({(x + 0.5f) * du, v}));
            }
        }
    });
}

void Graphics::Blit(const std::shared_ptr<Texture>& source, RenderTexture* dest, const Material& material) {
    if (!dest)
        dest = screen();
    if (!dest)
        return;
    // The texture is set on a copy, which leaves the caller's material with its own main texture.
    Material bound = material;
    bound.SetMainTexture(source);
    // Built on the first call and shared by later ones. Its corners at -1 and 1 fill clip space
    // under the identity matrix, so it needs no camera. Since it is built only once, a failure
    // clears it, and later calls do not draw a half-made quad.
    static const std::shared_ptr<Mesh> quad = [] {
        auto m = Mesh::Create();
        m->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
        m->SetColors({Color(1, 1, 1, 1), Color(1, 1, 1, 1), Color(1, 1, 1, 1), Color(1, 1, 1, 1)});
        Status made = m->SetUVs(0, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        if (made)
            made = m->SetTriangles(std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
        if (!made) {
            Log::Error("Graphics", "cannot build the blit quad:", made.error());
            m->Clear();
        }
        return m;
    }();
    Rect viewport{0, 0, static_cast<float>(dest->width()), static_cast<float>(dest->height())};
    DrawMesh(*dest, viewport, {0, 0, dest->width(), dest->height()}, *quad, Matrix4x4::identity(), bound);
}

Status Graphics::CopyTexture(const Texture& source, Texture& dest) {
    if (source.width() != dest.width() || source.height() != dest.height())
        return Status::Fail("CopyTexture: sizes differ (" + std::to_string(source.width()) + "x" +
                            std::to_string(source.height()) + " to " + std::to_string(dest.width()) + "x" +
                            std::to_string(dest.height()) + ")");
    // The content is already right, and memcpy must not be given overlapping memory.
    if (&source == &dest)
        return Status::Ok();
    const auto& src = source.pixelData();
    WritePixels(dest, [&](PixelBuffer& out) { std::memcpy(out.data(), src.data(), src.size() * 4); });
    return Status::Ok();
}

Status Graphics::CopyTexture(const Texture& source, int srcX, int srcY, int width, int height, Texture& dest, int destX,
                             int destY) {
    // Both blocks are checked before anything is written, so a refused copy leaves the destination
    // as it was. A block 4 wide at srcX 6 needs a source at least 10 wide.
    if (width < 0 || height < 0 || srcX < 0 || srcY < 0 || destX < 0 || destY < 0 || srcX + width > source.width() ||
        srcY + height > source.height() || destX + width > dest.width() || destY + height > dest.height())
        return Status::Fail("CopyTexture: the block does not fit");
    // Refused even when the two blocks lie apart.
    if (&source == &dest)
        return Status::Fail("CopyTexture: source and destination are one texture");
    const auto& src = source.pixelData();
    WritePixels(dest, [&](PixelBuffer& out) {
        // The textures may differ in width, so each row has its own start: row 1 at destY 2 and
        // destX 3 in a destination 10 wide begins at pixel 33.
        for (int row = 0; row < height; ++row)
            std::memcpy(out.data() + static_cast<size_t>(destY + row) * dest.width() + destX,
                        src.data() + static_cast<size_t>(srcY + row) * source.width() + srcX,
                        static_cast<size_t>(width) * 4);
    });
    return Status::Ok();
}

// --- temporary targets -----------------------------------------------------------------------------

std::shared_ptr<RenderTexture> Graphics::AcquireTemporary(int width, int height, int depth, int antiAliasing) {
    auto& s = GraphicsState::Get();
    for (auto& t : s.temporaries) {
        if (t.inUse || t.target->width() != width || t.target->height() != height)
            continue;
        t.inUse = true;
        t.lastUsed = s.frame;
        // The last holder may have used another sample count, so it is set again on reuse. No
        // clear is made here; a caller should not expect blank pixels.
        t.target->SetAntiAliasing(antiAliasing);
        return t.target;
    }
    auto target = std::make_shared<RenderTexture>(width, height, depth);
    target->SetAntiAliasing(antiAliasing);
    target->SetName("TempBuffer " + std::to_string(width) + "x" + std::to_string(height));
    // The pool keeps a reference beside the caller's, so the target outlives the caller's pointer
    // and can be handed out again.
    s.temporaries.push_back({target, true, s.frame});
    return target;
}

void Graphics::ReleaseTemporary(const std::shared_ptr<RenderTexture>& target) {
    auto& s = GraphicsState::Get();
    for (auto& t : s.temporaries)
        if (t.target == target) {
            // Only marks the target idle. The caller's pointer still works, but the next request
            // of this size may get the same target, so it must not be drawn into after release.
            t.inUse = false;
            t.lastUsed = s.frame;
            return;
        }
    Log::Warning("Graphics", "ReleaseTemporary of a target that is not temporary");
}

void Graphics::EndFrame() {
    auto& s = GraphicsState::Get();
    ++s.frame;
    // Targets in use stay however old they are; for idle ones the age counts from their release.
    std::erase_if(s.temporaries, [&](const GraphicsState::Temporary& t) {
        return !t.inUse && s.frame - t.lastUsed > kTemporaryLifetimeFrames;
    });
}

size_t Graphics::ReleaseUnusedTemporaries() {
    auto& s = GraphicsState::Get();
    // Idle targets go whatever their age, and the count returned is what the unused-assets hook
    // reports.
    return std::erase_if(s.temporaries, [](const GraphicsState::Temporary& t) { return !t.inUse; });
}

size_t Graphics::temporaryCount() {
    // Counts idle targets as well as those in use.
    return GraphicsState::Get().temporaries.size();
}

}  // namespace engine
