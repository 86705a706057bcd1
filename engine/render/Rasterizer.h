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
// A program whose Shade is a colour times a texel can also describe itself with `Modulation modulation() const`
// (see Modulation.h); it is then drawn by the rasterizer's own kernels, with the same result.
#pragma once

#include <concepts>
#include <cstdint>

#include "engine/render/Modulation.h"
#include "engine/render/RasterScan.h"
#include "engine/render/RasterTypes.h"
#include "engine/render/RasterWorkers.h"

namespace engine {

class Rasterizer {
  public:
    using SamplePattern = raster_detail::SamplePattern;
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

    // The triangles drawn by a modulation's kernels (what DrawScreen does for a program that describes one).
    static void DrawModulated(const MeshView& mesh, const Vector2* screen, RasterTarget& target,
                              const Modulation& modulation, BlendMode blend);

    // How many bands of rows to split work of about `samples` samples over `rows` rows into (1 for small work).
    static int BandsForArea(double samples, int rows);

  private:
    // How many bands of rows to split a draw into (1 for small ones).
    static int BandsFor(const MeshView& mesh, const Vector2* screen, const RasterTarget& target);
    // Runs draw(band) for each band of rows of `target` (one band: on this thread).
    template <class BandFn>
    static void InBands(const MeshView& mesh, const Vector2* screen, RasterTarget& target, const BandFn& draw);
    static void DrawModulatedBand(const MeshView& mesh, const Vector2* screen, RasterTarget& target,
                                  const Modulation& modulation, BlendMode blend);
    template <class Program>
    static void DrawBand(const MeshView& mesh, const Vector2* screen, RasterTarget& target, const Program& program,
                         BlendMode blend);
    template <class Program, BlendMode B>
    static void DrawBlended(const MeshView& mesh, const Vector2* screen, RasterTarget& target, const Program& program);
    template <class Program, BlendMode B, int N>
    static void DrawAll(const MeshView& mesh, const Vector2* screen, RasterTarget& target, const Program& program);
};

template <class Program>
concept DescribesModulation = requires(const Program& p) {
    { p.modulation() } -> std::convertible_to<Modulation>;
};

namespace raster_detail {

// The pixel kernel of a program that only has Shade: the interpolated inputs it asks for, stepped along the
// row, and a call of Shade per pixel (inlined: the program is a template argument).
template <class Program>
class ProgramPixels {
  public:
    static constexpr unsigned kIn = Program::kInputs;
    static constexpr bool kColor = (kIn & kInputColor) != 0;
    static constexpr bool kUV0 = (kIn & kInputUV0) != 0;
    static constexpr bool kUV2 = (kIn & kInputUV2) != 0;
    static constexpr bool kUV3 = (kIn & kInputUV3) != 0;

    ProgramPixels(const Program& program, const TriangleSetup& t, const MeshView& mesh) : program_(program) {
        if constexpr (kColor) {
            Color c[3];
            for (int i = 0; i < 3; ++i)
                c[i] = mesh.colors ? mesh.colors[t.idx[i]] : Color(1, 1, 1, 1);
            col_[0] = t.MakePlane(c[0].r, c[1].r, c[2].r);
            col_[1] = t.MakePlane(c[0].g, c[1].g, c[2].g);
            col_[2] = t.MakePlane(c[0].b, c[1].b, c[2].b);
            col_[3] = t.MakePlane(c[0].a, c[1].a, c[2].a);
        }
        auto uvPlanes = [&](const Vector2* uv, Plane* out) {
            Vector2 u[3];
            for (int i = 0; i < 3; ++i)
                u[i] = uv ? uv[t.idx[i]] : Vector2{};
            out[0] = t.MakePlane(u[0].x, u[1].x, u[2].x);
            out[1] = t.MakePlane(u[0].y, u[1].y, u[2].y);
        };
        if constexpr (kUV0)
            uvPlanes(mesh.uv0, uv0_);
        if constexpr (kUV2)
            uvPlanes(mesh.uv2, uv2_);
        if constexpr (kUV3)
            uvPlanes(mesh.uv3, uv3_);
    }

    void Begin(int x, int y) {
        start_ = Varyings{};
        start_.y = y;
        x0_ = x_ = x;
        const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
        if constexpr (kColor)
            start_.color = {col_[0].At(fx, fy), col_[1].At(fx, fy), col_[2].At(fx, fy), col_[3].At(fx, fy)};
        if constexpr (kUV0)
            start_.uv0 = {uv0_[0].At(fx, fy), uv0_[1].At(fx, fy)};
        if constexpr (kUV2)
            start_.uv2 = {uv2_[0].At(fx, fy), uv2_[1].At(fx, fy)};
        if constexpr (kUV3)
            start_.uv3 = {uv3_[0].At(fx, fy), uv3_[1].At(fx, fy)};
        in_ = start_;
    }

    // Pixel k of the row takes the row start's values plus k steps (see RasterScan.h).
    [[gnu::always_inline]] void Step() {
        ++x_;
        const float k = static_cast<float>(x_ - x0_);
        if constexpr (kColor) {
            in_.color.r = start_.color.r + k * col_[0].dx;
            in_.color.g = start_.color.g + k * col_[1].dx;
            in_.color.b = start_.color.b + k * col_[2].dx;
            in_.color.a = start_.color.a + k * col_[3].dx;
        }
        const auto at = [k](Vector2 start, const Plane* p) {
            return Vector2{start.x + k * p[0].dx, start.y + k * p[1].dx};
        };
        if constexpr (kUV0)
            in_.uv0 = at(start_.uv0, uv0_);
        if constexpr (kUV2)
            in_.uv2 = at(start_.uv2, uv2_);
        if constexpr (kUV3)
            in_.uv3 = at(start_.uv3, uv3_);
    }

    [[gnu::always_inline]] bool Shade(Color32& out) {
        in_.x = x_;
        Color c;
        if (!program_.Shade(in_, c))
            return false;
        out = pixel::ToBytes(c);
        return true;
    }

    template <BlendMode B, int N>
    [[gnu::flatten]] void Run(Color32* px, int count) {
        RunEach<B, N>(*this, px, count);
    }

  private:
    const Program& program_;
    Plane col_[4], uv0_[2], uv2_[2], uv3_[2];
    Varyings start_, in_;
    int x0_ = 0, x_ = 0;
};

}  // namespace raster_detail

template <class Program>
void Rasterizer::Draw(const MeshView& mesh, const Matrix4x4& mvp, RasterTarget& target, const Program& program,
                      BlendMode blend) {
    if (!mesh.positions || !mesh.indices || mesh.indexCount < 3 || target.clip.empty())
        return;
    const Vector2* screen = Project(mesh, mvp, target.viewport);
    DrawScreen(mesh, screen, target, program, blend);
}

template <class BandFn>
void Rasterizer::InBands(const MeshView& mesh, const Vector2* screen, RasterTarget& target, const BandFn& draw) {
    // Large draws are split into bands of rows drawn side by side; small ones (and bands) stay on this thread.
    const int bands = RasterWorkers::insideTask() ? 1 : BandsFor(mesh, screen, target);
    if (bands <= 1) {
        draw(target);
        return;
    }
    RasterWorkers::Run(bands, [&](int band) {
        RasterTarget part = target;
        const int y0 = target.clip.y + target.clip.height * band / bands;
        const int y1 = target.clip.y + target.clip.height * (band + 1) / bands;
        part.clip.y = y0;
        part.clip.height = y1 - y0;
        draw(part);
    });
}

template <class Program>
void Rasterizer::DrawScreen(const MeshView& mesh, const Vector2* screen, RasterTarget& target, const Program& program,
                            BlendMode blend) {
    if (!screen || !mesh.indices || mesh.indexCount < 3 || target.clip.empty() || !target.samples)
        return;
    if constexpr (DescribesModulation<Program>) {
        DrawModulated(mesh, screen, target, program.modulation(), blend);
    } else {
        InBands(mesh, screen, target, [&](RasterTarget& band) { DrawBand(mesh, screen, band, program, blend); });
    }
}

template <class Program>
void Rasterizer::DrawBand(const MeshView& mesh, const Vector2* screen, RasterTarget& target, const Program& program,
                          BlendMode blend) {
    if (target.clip.empty())
        return;
    switch (blend) {
        case BlendMode::Alpha:
            return DrawBlended<Program, BlendMode::Alpha>(mesh, screen, target, program);
        case BlendMode::Additive:
            return DrawBlended<Program, BlendMode::Additive>(mesh, screen, target, program);
        case BlendMode::Replace:
            return DrawBlended<Program, BlendMode::Replace>(mesh, screen, target, program);
        case BlendMode::Multiply:
            return DrawBlended<Program, BlendMode::Multiply>(mesh, screen, target, program);
        case BlendMode::Screen:
            return DrawBlended<Program, BlendMode::Screen>(mesh, screen, target, program);
    }
}

template <class Program, BlendMode B>
void Rasterizer::DrawBlended(const MeshView& mesh, const Vector2* screen, RasterTarget& target,
                             const Program& program) {
    switch (target.sampleCount) {
        case 2:
            return DrawAll<Program, B, 2>(mesh, screen, target, program);
        case 4:
            return DrawAll<Program, B, 4>(mesh, screen, target, program);
        case 8:
            return DrawAll<Program, B, 8>(mesh, screen, target, program);
        default:
            return DrawAll<Program, B, 1>(mesh, screen, target, program);
    }
}

template <class Program, BlendMode B, int N>
void Rasterizer::DrawAll(const MeshView& mesh, const Vector2* screen, RasterTarget& target, const Program& program) {
    using namespace raster_detail;
    const SamplePattern& pattern = Pattern(N);
    TriangleSetup tri;
    for (std::size_t t = 0; t + 2 < mesh.indexCount; t += 3) {
        if (!SetUpTriangle(mesh, screen, t, target.clip, pattern, tri))
            continue;
        ProgramPixels<Program> pixels(program, tri, mesh);
        ScanTriangleStencilled<B, N>(tri, target, pixels);
    }
}

}  // namespace engine
