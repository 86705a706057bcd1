// The CPU triangle rasterizer. One fixed fill rule: a pixel (or sample) is covered when its sample point lies
// inside the triangle, points exactly on an edge counting only for top and left edges, in 1/256-pixel fixed
// point. Single-sample targets sample at pixel centres; multisampled ones at the usual 2/4/8-sample patterns,
// and a pixel's colour is shaded once, at its centre, then blended into each covered sample. So two triangles
// sharing an edge cover every pixel once, and counts are the same on every run and machine.
//
// Fragment programs are plain structs, instantiated into the inner loops (no per-pixel virtual calls):
//   struct MyProgram {
//       static constexpr unsigned kInputs = kInputColor | kInputUV0;   // what to interpolate
//       bool Shade(const Varyings& in, Color& out) const;              // false discards the pixel
//   };
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/RasterTypes.h"
#include "engine/render/RasterWorkers.h"

namespace engine {

class Rasterizer {
public:
    // Sample offsets of a pattern in 1/16 pixel from the pixel centre (x, y pairs).
    struct SamplePattern {
        int count;
        int offsets[8][2];
    };
    static const SamplePattern& Pattern(int sampleCount);

    // Draws mesh triangles transformed by `mvp` (object to clip space) into `target` with `program`.
    template <class Program>
    static void Draw(const MeshView& mesh, const Matrix4x4& mvp, RasterTarget& target, const Program& program,
                     BlendMode blend);

    // Triangles already in target pixels (x right, y up). Used by Draw and by 2D batches.
    template <class Program>
    static void DrawScreen(const MeshView& mesh, const Vector2* screen, RasterTarget& target, const Program& program,
                           BlendMode blend);

    // Projects positions into target pixels (scratch storage reused between calls).
    static const Vector2* Project(const MeshView& mesh, const Matrix4x4& mvp, const Rect& viewport);

private:
    // How many bands of rows to split a draw into (1 for small ones).
    static int BandsFor(const MeshView& mesh, const Vector2* screen, const RasterTarget& target);
    template <class Program>
    static void DrawBand(const MeshView& mesh, const Vector2* screen, RasterTarget& target, const Program& program,
                         BlendMode blend);
    template <class Program, BlendMode B, bool Multi>
    static void DrawAll(const MeshView& mesh, const Vector2* screen, RasterTarget& target, const Program& program);
};

namespace raster_detail {

constexpr int kSubBits = 8;
constexpr std::int64_t kSub = 1 << kSubBits;
constexpr float kCoordLimit = 2097152.0f;  // 2^21 pixels: keeps the 64-bit edge products exact

inline std::uint8_t ToByte(float v) {
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}

inline std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// x / 255, rounded to nearest, for x in 0..255 * 255 * 2.
inline std::uint32_t Div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

template <BlendMode B>
[[gnu::always_inline]] inline void BlendInto(Color32& d, const Color& s) {
    if constexpr (B == BlendMode::Replace) {
        d = Color32(ToByte(s.r), ToByte(s.g), ToByte(s.b), ToByte(s.a));
    } else if constexpr (B == BlendMode::Alpha) {
        const std::uint32_t a = ToByte(s.a);
        if (a == 0) return;
        if (a == 255) {
            d = Color32(ToByte(s.r), ToByte(s.g), ToByte(s.b), 255);
            return;
        }
        const std::uint32_t k = 255 - a;
        d = Color32(static_cast<std::uint8_t>(Div255(ToByte(s.r) * a + d.r * k)),
                    static_cast<std::uint8_t>(Div255(ToByte(s.g) * a + d.g * k)),
                    static_cast<std::uint8_t>(Div255(ToByte(s.b) * a + d.b * k)),
                    static_cast<std::uint8_t>(a + Div255(d.a * k)));
    } else {
        const std::uint32_t a = ToByte(s.a);
        if (a == 0) return;
        auto add = [](std::uint32_t dst, std::uint32_t v) {
            std::uint32_t r = dst + v;
            return static_cast<std::uint8_t>(r > 255 ? 255 : r);
        };
        d = Color32(add(d.r, Div255(ToByte(s.r) * a)), add(d.g, Div255(ToByte(s.g) * a)),
                    add(d.b, Div255(ToByte(s.b) * a)), add(d.a, a));
    }
}

// A linear function of the pixel position: value = base + dx * x + dy * y.
struct Plane {
    float base = 0, dx = 0, dy = 0;
    float At(float x, float y) const { return base + dx * x + dy * y; }
};

inline Plane MakePlane(const Vector2 p[3], float a0, float a1, float a2, float invArea) {
    float e1x = p[1].x - p[0].x, e1y = p[1].y - p[0].y, e2x = p[2].x - p[0].x, e2y = p[2].y - p[0].y;
    float d1 = a1 - a0, d2 = a2 - a0;
    Plane pl;
    pl.dx = (d1 * e2y - d2 * e1y) * invArea;
    pl.dy = (d2 * e1x - d1 * e2x) * invArea;
    pl.base = a0 - pl.dx * p[0].x - pl.dy * p[0].y;
    return pl;
}

}  // namespace raster_detail

template <class Program>
void Rasterizer::Draw(const MeshView& mesh, const Matrix4x4& mvp, RasterTarget& target, const Program& program,
                      BlendMode blend) {
    if (!mesh.positions || !mesh.indices || mesh.indexCount < 3 || target.clip.empty()) return;
    const Vector2* screen = Project(mesh, mvp, target.viewport);
    DrawScreen(mesh, screen, target, program, blend);
}

template <class Program>
void Rasterizer::DrawScreen(const MeshView& mesh, const Vector2* screen, RasterTarget& target, const Program& program,
                            BlendMode blend) {
    if (!screen || !mesh.indices || mesh.indexCount < 3 || target.clip.empty() || !target.samples) return;
    // Large draws are split into bands of rows drawn side by side; small ones stay on this thread.
    const int bands = BandsFor(mesh, screen, target);
    if (bands > 1) {
        RasterWorkers::Run(bands, [&](int band) {
            RasterTarget part = target;
            const int y0 = target.clip.y + target.clip.height * band / bands;
            const int y1 = target.clip.y + target.clip.height * (band + 1) / bands;
            part.clip.y = y0;
            part.clip.height = y1 - y0;
            DrawBand(mesh, screen, part, program, blend);
        });
        return;
    }
    DrawBand(mesh, screen, target, program, blend);
}

template <class Program>
void Rasterizer::DrawBand(const MeshView& mesh, const Vector2* screen, RasterTarget& target, const Program& program,
                          BlendMode blend) {
    if (target.clip.empty()) return;
    const bool multi = target.sampleCount > 1;
    switch (blend) {
        case BlendMode::Alpha:
            multi ? DrawAll<Program, BlendMode::Alpha, true>(mesh, screen, target, program)
                  : DrawAll<Program, BlendMode::Alpha, false>(mesh, screen, target, program);
            break;
        case BlendMode::Additive:
            multi ? DrawAll<Program, BlendMode::Additive, true>(mesh, screen, target, program)
                  : DrawAll<Program, BlendMode::Additive, false>(mesh, screen, target, program);
            break;
        case BlendMode::Replace:
            multi ? DrawAll<Program, BlendMode::Replace, true>(mesh, screen, target, program)
                  : DrawAll<Program, BlendMode::Replace, false>(mesh, screen, target, program);
            break;
    }
}

template <class Program, BlendMode B, bool Multi>
void Rasterizer::DrawAll(const MeshView& mesh, const Vector2* screen, RasterTarget& target, const Program& program) {
    using namespace raster_detail;
    constexpr unsigned kIn = Program::kInputs;
    constexpr bool kColor = (kIn & kInputColor) != 0;
    constexpr bool kUV0 = (kIn & kInputUV0) != 0;
    constexpr bool kUV2 = (kIn & kInputUV2) != 0;
    constexpr bool kUV3 = (kIn & kInputUV3) != 0;

    const int n = Multi ? target.sampleCount : 1;
    const SamplePattern& pattern = Pattern(n);
    const std::uint32_t fullMask = (1u << n) - 1u;
    const PixelRect clip = target.clip;
    const int stride = target.width;
    Color32* const samples = target.samples;

    for (std::size_t t = 0; t + 2 < mesh.indexCount; t += 3) {
        std::uint32_t idx[3] = {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
        if (idx[0] >= mesh.vertexCount || idx[1] >= mesh.vertexCount || idx[2] >= mesh.vertexCount) continue;
        Vector2 p[3] = {screen[idx[0]], screen[idx[1]], screen[idx[2]]};
        {
            // Cheap rejection of triangles outside this band's rows.
            float lowY = std::min({p[0].y, p[1].y, p[2].y}), highY = std::max({p[0].y, p[1].y, p[2].y});
            if (highY < static_cast<float>(clip.y) - 1.0f || lowY > static_cast<float>(clip.yMax()) + 1.0f) continue;
        }
        bool finite = true;
        for (auto& v : p)
            if (!(std::fabs(v.x) < kCoordLimit) || !(std::fabs(v.y) < kCoordLimit)) finite = false;
        if (!finite) continue;

        // Snap to the fixed-point grid; the float copies used for attributes are the snapped ones.
        std::int64_t X[3], Y[3];
        for (int i = 0; i < 3; ++i) {
            X[i] = std::llround(p[i].x * static_cast<float>(kSub));
            Y[i] = std::llround(p[i].y * static_cast<float>(kSub));
        }
        std::int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
        if (area == 0) continue;
        if (area < 0) {  // make the winding counter-clockwise (y up); no culling
            std::swap(X[1], X[2]);
            std::swap(Y[1], Y[2]);
            std::swap(idx[1], idx[2]);
            std::swap(p[1], p[2]);
        }

        // Edge functions E(P) = dX * (P.y - A.y) - dY * (P.x - A.x), positive inside.
        std::int64_t stepX[3], stepY[3], bias[3], sampleOff[3][8], maxOff[3];
        std::int64_t ax[3], ay[3];
        for (int e = 0; e < 3; ++e) {
            int a = e, b = (e + 1) % 3;
            std::int64_t dX = X[b] - X[a], dY = Y[b] - Y[a];
            stepX[e] = -dY;
            stepY[e] = dX;
            ax[e] = X[a];
            ay[e] = Y[a];
            bool topLeft = dY < 0 || (dY == 0 && dX < 0);
            bias[e] = topLeft ? 0 : -1;
            maxOff[e] = INT64_MIN;
            for (int s = 0; s < n; ++s) {
                std::int64_t ox = pattern.offsets[s][0] * (kSub / 16), oy = pattern.offsets[s][1] * (kSub / 16);
                sampleOff[e][s] = stepX[e] * ox + stepY[e] * oy;
                maxOff[e] = std::max(maxOff[e], sampleOff[e][s]);
            }
        }

        // Pixels whose sample points can fall inside.
        std::int64_t minX = std::min({X[0], X[1], X[2]}), maxX = std::max({X[0], X[1], X[2]});
        std::int64_t minY = std::min({Y[0], Y[1], Y[2]}), maxY = std::max({Y[0], Y[1], Y[2]});
        int px0 = static_cast<int>(std::max<std::int64_t>(FloorDiv(minX, kSub) - 1, clip.x));
        int px1 = static_cast<int>(std::min<std::int64_t>(FloorDiv(maxX, kSub), clip.xMax() - 1));
        int py0 = static_cast<int>(std::max<std::int64_t>(FloorDiv(minY, kSub) - 1, clip.y));
        int py1 = static_cast<int>(std::min<std::int64_t>(FloorDiv(maxY, kSub), clip.yMax() - 1));
        if (px0 > px1 || py0 > py1) continue;

        // Attribute planes over pixel coordinates.
        const float invArea = static_cast<float>(kSub * kSub) / static_cast<float>(area < 0 ? -area : area);
        Vector2 ps[3];
        for (int i = 0; i < 3; ++i)
            ps[i] = {static_cast<float>(X[i]) / kSub, static_cast<float>(Y[i]) / kSub};
        Plane col[4], uv0[2], uv2[2], uv3[2];
        if constexpr (kColor) {
            Color c[3];
            for (int i = 0; i < 3; ++i) c[i] = mesh.colors ? mesh.colors[idx[i]] : Color(1, 1, 1, 1);
            col[0] = MakePlane(ps, c[0].r, c[1].r, c[2].r, invArea);
            col[1] = MakePlane(ps, c[0].g, c[1].g, c[2].g, invArea);
            col[2] = MakePlane(ps, c[0].b, c[1].b, c[2].b, invArea);
            col[3] = MakePlane(ps, c[0].a, c[1].a, c[2].a, invArea);
        }
        auto uvPlanes = [&](const Vector2* uv, Plane* out) {
            Vector2 u[3];
            for (int i = 0; i < 3; ++i) u[i] = uv ? uv[idx[i]] : Vector2{};
            out[0] = MakePlane(ps, u[0].x, u[1].x, u[2].x, invArea);
            out[1] = MakePlane(ps, u[0].y, u[1].y, u[2].y, invArea);
        };
        if constexpr (kUV0) uvPlanes(mesh.uv0, uv0);
        if constexpr (kUV2) uvPlanes(mesh.uv2, uv2);
        if constexpr (kUV3) uvPlanes(mesh.uv3, uv3);

        for (int y = py0; y <= py1; ++y) {
            const std::int64_t cy = static_cast<std::int64_t>(y) * kSub + kSub / 2;
            const std::int64_t cx0 = static_cast<std::int64_t>(px0) * kSub + kSub / 2;
            std::int64_t e0[3];
            // Conservative span of the row from each edge, then exact tests inside it.
            double lo = px0, hi = px1;
            bool empty = false;
            for (int e = 0; e < 3; ++e) {
                e0[e] = stepY[e] * (cy - ay[e]) + stepX[e] * (cx0 - ax[e]) + bias[e];
                std::int64_t reach = e0[e] + maxOff[e];  // best sample value at px0
                std::int64_t perPixel = stepX[e] * kSub;
                if (perPixel == 0) {
                    if (reach < 0) empty = true;
                } else if (perPixel > 0) {
                    lo = std::max(lo, px0 + std::floor(static_cast<double>(-reach) / perPixel) - 1);
                } else {
                    hi = std::min(hi, px0 + std::ceil(static_cast<double>(-reach) / perPixel) + 1);
                }
            }
            if (empty || lo > hi) continue;
            const int x0 = static_cast<int>(lo), x1 = static_cast<int>(hi);
            std::int64_t ev[3];
            for (int e = 0; e < 3; ++e) ev[e] = e0[e] + stepX[e] * kSub * (x0 - px0);
            const std::int64_t sx0 = stepX[0] * kSub, sx1 = stepX[1] * kSub, sx2 = stepX[2] * kSub;

            Varyings in;
            in.y = y;
            const float fx = static_cast<float>(x0) + 0.5f, fy = static_cast<float>(y) + 0.5f;
            if constexpr (kColor) in.color = {col[0].At(fx, fy), col[1].At(fx, fy), col[2].At(fx, fy), col[3].At(fx, fy)};
            if constexpr (kUV0) in.uv0 = {uv0[0].At(fx, fy), uv0[1].At(fx, fy)};
            if constexpr (kUV2) in.uv2 = {uv2[0].At(fx, fy), uv2[1].At(fx, fy)};
            if constexpr (kUV3) in.uv3 = {uv3[0].At(fx, fy), uv3[1].At(fx, fy)};

            Color32* row = samples + (static_cast<std::size_t>(y) * stride) * n;
            bool entered = false;
            for (int x = x0; x <= x1; ++x) {
                std::uint32_t mask;
                if constexpr (!Multi) {
                    mask = (ev[0] | ev[1] | ev[2]) >= 0 ? 1u : 0u;
                } else {
                    mask = 0;
                    for (int s = 0; s < n; ++s)
                        if (((ev[0] + sampleOff[0][s]) | (ev[1] + sampleOff[1][s]) | (ev[2] + sampleOff[2][s])) >= 0)
                            mask |= 1u << s;
                }
                if (mask) {
                    entered = true;
                    in.x = x;
                    Color out;
                    if (program.Shade(in, out)) {
                        Color32* px = row + static_cast<std::size_t>(x) * n;
                        if constexpr (!Multi) {
                            BlendInto<B>(*px, out);
                        } else if (mask == fullMask) {
                            bool same = true;
                            for (int s = 1; s < n; ++s) same = same && px[s] == px[0];
                            if (same) {
                                BlendInto<B>(px[0], out);
                                for (int s = 1; s < n; ++s) px[s] = px[0];
                            } else {
                                for (int s = 0; s < n; ++s) BlendInto<B>(px[s], out);
                            }
                        } else {
                            for (int s = 0; s < n; ++s)
                                if (mask & (1u << s)) BlendInto<B>(px[s], out);
                        }
                    }
                } else if (!Multi && entered) {
                    break;  // a triangle is convex: once left, the row is done (samples of a sliver may not be)
                }
                ev[0] += sx0;
                ev[1] += sx1;
                ev[2] += sx2;
                if constexpr (kColor) {
                    in.color.r += col[0].dx;
                    in.color.g += col[1].dx;
                    in.color.b += col[2].dx;
                    in.color.a += col[3].dx;
                }
                if constexpr (kUV0) in.uv0 += Vector2{uv0[0].dx, uv0[1].dx};
                if constexpr (kUV2) in.uv2 += Vector2{uv2[0].dx, uv2[1].dx};
                if constexpr (kUV3) in.uv3 += Vector2{uv3[0].dx, uv3[1].dx};
            }
        }
    }
}

}  // namespace engine
