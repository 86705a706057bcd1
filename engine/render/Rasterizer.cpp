#include "engine/render/Rasterizer.h"

namespace engine {

const Rasterizer::SamplePattern& Rasterizer::Pattern(int sampleCount) {
    // The customary patterns of graphics hardware, in 1/16 pixel from the centre.
    static const SamplePattern k1{1, {{0, 0}}};
    static const SamplePattern k2{2, {{4, 4}, {-4, -4}}};
    static const SamplePattern k4{4, {{-2, -6}, {6, -2}, {-6, 2}, {2, 6}}};
    static const SamplePattern k8{8, {{1, -3}, {-1, 3}, {5, 1}, {-3, -5}, {-5, 5}, {-7, -1}, {3, 7}, {7, -7}}};
    switch (sampleCount) {
        case 2: return k2;
        case 4: return k4;
        case 8: return k8;
        default: return k1;
    }
}

int Rasterizer::BandsFor(const MeshView& mesh, const Vector2* screen, const RasterTarget& target) {
    const int threads = RasterWorkers::threadCount();
    if (threads <= 1 || target.clip.height < 32) return 1;
    // Estimate the covered area from the triangles' bounding boxes, clipped to the target.
    const float cx0 = static_cast<float>(target.clip.x), cx1 = static_cast<float>(target.clip.xMax());
    const float cy0 = static_cast<float>(target.clip.y), cy1 = static_cast<float>(target.clip.yMax());
    double area = 0;
    for (std::size_t t = 0; t + 2 < mesh.indexCount; t += 3) {
        std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        if (a >= mesh.vertexCount || b >= mesh.vertexCount || c >= mesh.vertexCount) continue;
        float x0 = std::max(cx0, std::min({screen[a].x, screen[b].x, screen[c].x}));
        float x1 = std::min(cx1, std::max({screen[a].x, screen[b].x, screen[c].x}));
        float y0 = std::max(cy0, std::min({screen[a].y, screen[b].y, screen[c].y}));
        float y1 = std::min(cy1, std::max({screen[a].y, screen[b].y, screen[c].y}));
        if (x1 > x0 && y1 > y0) area += 0.5 * (x1 - x0) * (y1 - y0) * target.sampleCount;
    }
    constexpr double kAreaPerBand = 32768;
    int bands = static_cast<int>(area / kAreaPerBand);
    return std::clamp(bands, 1, std::min(threads * 2, target.clip.height / 16));
}

const Vector2* Rasterizer::Project(const MeshView& mesh, const Matrix4x4& mvp, const Rect& viewport) {
    thread_local std::vector<Vector2> scratch;
    scratch.resize(mesh.vertexCount);
    const float sx = viewport.width * 0.5f, sy = viewport.height * 0.5f;
    const float ox = viewport.x + sx, oy = viewport.y + sy;
    const float* m = mvp.m;
    const bool affine = m[3] == 0 && m[7] == 0 && m[11] == 0 && m[15] == 1;
    for (std::size_t i = 0; i < mesh.vertexCount; ++i) {
        const Vector3& v = mesh.positions[i];
        float cx = m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12];
        float cy = m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13];
        if (!affine) {
            float w = m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15];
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
