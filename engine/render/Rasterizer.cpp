/*
 * Prepares triangles for the scan loops. Project maps vertices to target pixels, BandsFor decides
 * how many bands of rows a draw is worth, and the modulation path picks the kernel for the blend
 * mode in each band. SetUpTriangle then turns one triangle into integer edge steps, a pixel range
 * and float corners; it works against the clip it is given, so each band sets up its triangles
 * independently.
 */
#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/RasterKernels.h"

namespace engine {

namespace raster_detail {
namespace {

// Integer division truncates towards zero, which would put -1/256 in pixel 0; this gives -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

}  // namespace

// Returns false for a triangle to skip, and `out` may then be partly filled. Indices are checked
// before they are used to read `screen`.
bool SetUpTriangle(const MeshView& mesh, const Vector2* screen, std::size_t first, const PixelRect& clip,
                   const SamplePattern& pattern, TriangleSetup& out) {
    std::uint32_t* idx = out.idx;
    idx[0] = mesh.indices[first];
    idx[1] = mesh.indices[first + 1];
    idx[2] = mesh.indices[first + 2];
    if (idx[0] >= mesh.vertexCount || idx[1] >= mesh.vertexCount || idx[2] >= mesh.vertexCount)
        return false;
    Vector2 p[3] = {screen[idx[0]], screen[idx[1]], screen[idx[2]]};
    {
        // Cheap rejection of triangles outside this band's rows.
        float lowY = std::min({p[0].y, p[1].y, p[2].y}), highY = std::max({p[0].y, p[1].y, p[2].y});
        if (highY < static_cast<float>(clip.y) - 1.0f || lowY > static_cast<float>(clip.yMax()) + 1.0f)
            return false;
    }
    // Written as a negated "less than" so that NaN is rejected too, before llround and the integer
    // products see it.
    for (auto& v : p)
        if (!(std::fabs(v.x) < kCoordLimit) || !(std::fabs(v.y) < kCoordLimit))
            return false;

    // Snap to the fixed-point grid; the float copies used for attributes are the snapped ones.
    std::int64_t X[3], Y[3];
    // A vertex shared by two triangles lands on the same grid point in both, so their common edge
    // matches exactly.
    for (int i = 0; i < 3; ++i) {
        X[i] = std::llround(p[i].x * static_cast<float>(kSub));
        Y[i] = std::llround(p[i].y * static_cast<float>(kSub));
    }
    std::int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
    if (area == 0)
        return false;
    if (area < 0) {  // make the winding counter-clockwise (y up); no culling
        std::swap(X[1], X[2]);
        std::swap(Y[1], Y[2]);
        // The indices follow the corners, so that attributes stay with their own vertices.
        std::swap(idx[1], idx[2]);
    }

    const int n = pattern.count;
    for (int e = 0; e < 3; ++e) {
        int a = e, b = (e + 1) % 3;
        std::int64_t dX = X[b] - X[a], dY = Y[b] - Y[a];
        // Change of the edge function per sub-pixel unit in x and y; with counter-clockwise
        // winding its value is positive on the inner side.
        out.stepX[e] = -dY;
        out.stepY[e] = dX;
        out.ax[e] = X[a];
        out.ay[e] = Y[a];
        // With y up and counter-clockwise winding, left edges run downwards and top edges run
        // leftwards. Neighbours run along a shared edge in opposite directions, so a point exactly
        // on it (value 0) drops to -1 in just one of them.
        bool topLeft = dY < 0 || (dY == 0 && dX < 0);
        out.bias[e] = topLeft ? 0 : -1;
        out.maxOff[e] = INT64_MIN;
        out.minOff[e] = INT64_MAX;
        for (int s = 0; s < n; ++s) {
            // Pattern offsets are sixteenths of a pixel: at 256 units a pixel, -6 becomes -96.
            std::int64_t ox = pattern.offsets[s][0] * (kSub / 16), oy = pattern.offsets[s][1] * (kSub / 16);
            out.sampleOff[e][s] = out.stepX[e] * ox + out.stepY[e] * oy;
            out.maxOff[e] = std::max(out.maxOff[e], out.sampleOff[e][s]);
            out.minOff[e] = std::min(out.minOff[e], out.sampleOff[e][s]);
        }
    }

    // Pixels whose sample points can fall inside.
    std::int64_t minX = std::min({X[0], X[1], X[2]}), maxX = std::max({X[0], X[1], X[2]});
    std::int64_t minY = std::min({Y[0], Y[1], Y[2]}), maxY = std::max({Y[0], Y[1], Y[2]});
    // Both ends are inclusive, with a spare pixel on the low side: corners spanning x = 2.25 to
    // 5.75 give columns 1 to 5 before clipping.
    out.px0 = static_cast<int>(std::max<std::int64_t>(FloorDiv(minX, kSub) - 1, clip.x));
    out.px1 = static_cast<int>(std::min<std::int64_t>(FloorDiv(maxX, kSub), clip.xMax() - 1));
    out.py0 = static_cast<int>(std::max<std::int64_t>(FloorDiv(minY, kSub) - 1, clip.y));
    out.py1 = static_cast<int>(std::min<std::int64_t>(FloorDiv(maxY, kSub), clip.yMax() - 1));
    if (out.px0 > out.px1 || out.py0 > out.py1)
        return false;

    // One over twice the area in pixels: legs of 4 pixels give 1/16. `area` keeps its sign after
    // the corner swap, hence the negation.
    out.invArea = static_cast<float>(kSub * kSub) / static_cast<float>(area < 0 ? -area : area);
    for (int i = 0; i < 3; ++i)
        out.corners[i] = {static_cast<float>(X[i]) / kSub, static_cast<float>(Y[i]) / kSub};
    return true;
}

}  // namespace raster_detail

const Rasterizer::SamplePattern& Rasterizer::Pattern(int sampleCount) {
    // The customary patterns of graphics hardware, in 1/16 pixel from the centre.
    static const SamplePattern k1{1, {{0, 0}}};
    static const SamplePattern k2{2, {{4, 4}, {-4, -4}}};
    static const SamplePattern k4{4, {{-2, -6}, {6, -2}, {-6, 2}, {2, 6}}};
    static const SamplePattern k8{8, {{1, -3}, {-1, 3}, {5, 1}, {-3, -5}, {-5, 5}, {-7, -1}, {3, 7}, {7, -7}}};
    switch (sampleCount) {
        case 2:
            return k2;
        case 4:
            return k4;
        case 8:
            return k8;
        // Any other count samples once, at the centre.
        default:
            return k1;
    }
}

int Rasterizer::BandsForArea(double samples, int rows) {
    const int threads = RasterWorkers::threadCount();
    if (threads <= 1 || rows < 32)
        return 1;
    // Enough bands for the threads to even out uneven ones, none so thin that setting up triangles dominates.
    constexpr double kSamplesPerBand = 32768;
    // With 8 threads, 1,000,000 samples over 1080 rows give 30.5, so 30 bands; over 100 rows the
    // floor of 8 rows a band cuts that to 12.
    const double bands = std::clamp(samples / kSamplesPerBand, 1.0, static_cast<double>(threads * 4));
    return std::clamp(static_cast<int>(bands), 1, std::max(1, rows / 8));
}

int Rasterizer::BandsFor(const MeshView& mesh, const Vector2* screen, const RasterTarget& target) {
    const int threads = RasterWorkers::threadCount();
    if (threads <= 1 || target.clip.height < 32)
        return 1;
    // Estimate the covered area from the triangles' bounding boxes, clipped to the target.
    const float cx0 = static_cast<float>(target.clip.x), cx1 = static_cast<float>(target.clip.xMax());
    const float cy0 = static_cast<float>(target.clip.y), cy1 = static_cast<float>(target.clip.yMax());
    double area = 0;
    for (std::size_t t = 0; t + 2 < mesh.indexCount; t += 3) {
        std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        // Skipped as in SetUpTriangle, since the indices are about to read `screen`.
        if (a >= mesh.vertexCount || b >= mesh.vertexCount || c >= mesh.vertexCount)
            continue;
        float x0 = std::max(cx0, std::min({screen[a].x, screen[b].x, screen[c].x}));
        float x1 = std::min(cx1, std::max({screen[a].x, screen[b].x, screen[c].x}));
        float y0 = std::max(cy0, std::min({screen[a].y, screen[b].y, screen[c].y}));
        float y1 = std::min(cy1, std::max({screen[a].y, screen[b].y, screen[c].y}));
        // A triangle fills at most half its bounding box: 100 by 60 pixels at 4 samples counts as
        // 12,000.
        if (x1 > x0 && y1 > y0)
            area += 0.5 * (x1 - x0) * (y1 - y0) * target.sampleCount;
    }
    return BandsForArea(area, target.clip.height);
}

void Rasterizer::DrawModulated(const MeshView& mesh, const Vector2* screen, RasterTarget& target,
                               const Modulation& modulation, BlendMode blend) {
    if (!screen || !mesh.indices || mesh.indexCount < 3 || target.clip.empty() || !target.samples)
        return;
    InBands(mesh, screen, target,
            [&](RasterTarget& band) { DrawModulatedBand(mesh, screen, band, modulation, blend); });
}

void Rasterizer::DrawModulatedBand(const MeshView& mesh, const Vector2* screen, RasterTarget& target,
                                   const Modulation& m, BlendMode blend) {
    using namespace raster_detail;
    if (target.clip.empty())
        return;
    // Turns the run-time mode into a template argument, once per band instead of per pixel.
    switch (blend) {
        case BlendMode::Alpha:
            return DrawModulatedSamples<BlendMode::Alpha>(mesh, screen, target, m);
        case BlendMode::Additive:
            return DrawModulatedSamples<BlendMode::Additive>(mesh, screen, target, m);
        case BlendMode::Replace:
            return DrawModulatedSamples<BlendMode::Replace>(mesh, screen, target, m);
        case BlendMode::Multiply:
            return DrawModulatedSamples<BlendMode::Multiply>(mesh, screen, target, m);
        case BlendMode::Screen:
            return DrawModulatedSamples<BlendMode::Screen>(mesh, screen, target, m);
    }
}

// The result points into storage owned by the calling thread and holds until that thread's next
// Project call.
const Vector2* Rasterizer::Project(const MeshView& mesh, const Matrix4x4& mvp, const Rect& viewport) {
    thread_local std::vector<Vector2> scratch;
    scratch.resize(mesh.vertexCount);
    const float sx = viewport.width * 0.5f, sy = viewport.height * 0.5f;
    // The viewport's centre: with x = 10 and width 200, clip x 0.5 lands at 110 + 50 = 160.
    const float ox = viewport.x + sx, oy = viewport.y + sy;
    const float* m = mvp.m;
    // With this bottom row w is 1 for every vertex, so the divide can be left out.
    const bool affine = m[3] == 0 && m[7] == 0 && m[11] == 0 && m[15] == 1;
    for (std::size_t i = 0; i < mesh.vertexCount; ++i) {
        const Vector3& v = mesh.positions[i];
        float cx = m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12];
        float cy = m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13];
        if (!affine) {
            float w = m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15];
            // A vertex with w = 0 keeps its undivided coordinates.
            if (w != 0) {
                cx /= w;
                cy /= w;
            }
        }
        scratch[i] = {ox + cx * sx, oy + cy * sy};
    }
    return scratch.data();
}

}  // namespace engine
