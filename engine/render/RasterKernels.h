// The modulated-mesh kernels of the rasterizer, one blend mode at a time: each blend mode's kernels are instantiated
// in a source file of their own (RasterizerBlend*.cpp) so that they compile in parallel.
#pragma once

#include "engine/render/ModulatePixels.h"
#include "engine/render/Rasterizer.h"

namespace engine::raster_detail {

// Draws every triangle with the modulation's kernels: a flat kernel for triangles whose colour does not vary.
template <Modulation::Texel Use, TexelFetch Fetch, BlendMode B, int N>
void DrawModulatedAll(const MeshView& mesh, const Vector2* screen, RasterTarget& target, const Modulation& m) {
    // N must equal the target's sample count, since it picks the sample pattern here and the row
    // stride in ScanTriangle. DrawModulatedSamples chooses N from that count.
    const SamplePattern& pattern = Rasterizer::Pattern(N);
    const bool vertexColour = m.colour == Modulation::Colour::VertexTimesTint;
    TriangleSetup tri;
    Plane colour[4], uv[2];
    KernelScratch scratch;
    // Written as t + 2 < indexCount so that an empty mesh ends at once without unsigned
    // wrap-around, and one or two leftover indices are ignored: with 7 indices the triangles at 0
    // and 3 are drawn, and 6 + 2 < 7 fails.
    for (std::size_t t = 0; t + 2 < mesh.indexCount; t += 3) {
        if (!SetUpTriangle(mesh, screen, t, target.clip, pattern, tri))
            continue;
        bool flat = true;
        Color flatColour{1, 1, 1, 1};
        if (vertexColour) {
            // Read through tri.idx rather than the mesh's own index order, because MakePlane pairs
            // the values with the corners in winding order. A mesh without colours counts as
            // white.
            Color c[3];
            for (int i = 0; i < 3; ++i)
                c[i] = mesh.colors ? mesh.colors[tri.idx[i]] : Color(1, 1, 1, 1);
            // Three equal corner values give differences of exactly 0, so both slopes are 0 and
            // the base is the value itself. One varying channel, even alpha alone, is enough to
            // make the triangle not flat.
            colour[0] = tri.MakePlane(c[0].r, c[1].r, c[2].r);
            colour[1] = tri.MakePlane(c[0].g, c[1].g, c[2].g);
            colour[2] = tri.MakePlane(c[0].b, c[1].b, c[2].b);
            colour[3] = tri.MakePlane(c[0].a, c[1].a, c[2].a);
            // A plane with no slope has its base value at every pixel.
            flat = colour[0].flat() && colour[1].flat() && colour[2].flat() && colour[3].flat();
            // Only a colour when flat is true. Otherwise each base is the plane extended to
            // position (0, 0), which may lie far outside the triangle: red rising from 0 at x = 10
            // to 1 at x = 20 has base -1.
            flatColour = {colour[0].base, colour[1].base, colour[2].base, colour[3].base};
        }
        // Without a fetch the uv planes stay zero and cost nothing. With one, a mesh lacking uv0
        // gets coordinate (0, 0) at every pixel.
        if constexpr (Fetch != TexelFetch::None) {
            Vector2 u[3];
            for (int i = 0; i < 3; ++i)
                u[i] = mesh.uv0 ? mesh.uv0[tri.idx[i]] : Vector2{};
            uv[0] = tri.MakePlane(u[0].x, u[1].x, u[2].x);
            uv[1] = tri.MakePlane(u[0].y, u[1].y, u[2].y);
        }
        // Decided per triangle, so one mesh can mix both kernels. The flag becomes a template
        // argument here, which keeps the test out of the pixel loop.
        if (flat) {
            ModulatePixels<true, Use, Fetch, B> pixels(m, flatColour, colour, uv, scratch);
            ScanTriangleStencilled<B, N>(tri, target, pixels);
        } else {
            ModulatePixels<false, Use, Fetch, B> pixels(m, flatColour, colour, uv, scratch);
            ScanTriangleStencilled<B, N>(tri, target, pixels);
        }
    }
}

// Turns the run-time texel use and filter into template arguments, once per mesh instead of once
// per pixel.
template <BlendMode B, int N>
void DrawModulatedTexel(const MeshView& mesh, const Vector2* screen, RasterTarget& target, const Modulation& m) {
    using T = Modulation::Texel;
    const bool bilinear = m.sampler.bilinear;
    switch (m.texel) {
        case T::None:
            // The filter is ignored here, as no texel is read.
            return DrawModulatedAll<T::None, TexelFetch::None, B, N>(mesh, screen, target, m);
        case T::All:
            return bilinear ? DrawModulatedAll<T::All, TexelFetch::Bilinear, B, N>(mesh, screen, target, m)
                            : DrawModulatedAll<T::All, TexelFetch::Point, B, N>(mesh, screen, target, m);
        case T::AlphaOnly:
            return bilinear ? DrawModulatedAll<T::AlphaOnly, TexelFetch::Bilinear, B, N>(mesh, screen, target, m)
                            : DrawModulatedAll<T::AlphaOnly, TexelFetch::Point, B, N>(mesh, screen, target, m);
    }
}

// Draws the mesh with blend mode B at the target's sample count.
template <BlendMode B>
void DrawModulatedSamples(const MeshView& mesh, const Vector2* screen, RasterTarget& target, const Modulation& m) {
    // A new sample count needs its own case, because whatever is not listed is walked with one
    // sample per pixel.
    switch (target.sampleCount) {
        case 2:
            return DrawModulatedTexel<B, 2>(mesh, screen, target, m);
        case 4:
            return DrawModulatedTexel<B, 4>(mesh, screen, target, m);
        case 8:
            return DrawModulatedTexel<B, 8>(mesh, screen, target, m);
        default:
            return DrawModulatedTexel<B, 1>(mesh, screen, target, m);
    }
}

// These declarations stop including files from instantiating the kernels themselves, so each blend
// mode used needs one explicit instantiation in some source file or linking fails.
extern template void DrawModulatedSamples<BlendMode::Alpha>(const MeshView&, const Vector2*, RasterTarget&,
                                                            const Modulation&);
extern template void DrawModulatedSamples<BlendMode::Additive>(const MeshView&, const Vector2*, RasterTarget&,
                                                               const Modulation&);
extern template void DrawModulatedSamples<BlendMode::Replace>(const MeshView&, const Vector2*, RasterTarget&,
                                                              const Modulation&);
extern template void DrawModulatedSamples<BlendMode::Multiply>(const MeshView&, const Vector2*, RasterTarget&,
                                                               const Modulation&);
extern template void DrawModulatedSamples<BlendMode::Screen>(const MeshView&, const Vector2*, RasterTarget&,
                                                             const Modulation&);

}  // namespace engine::raster_detail
