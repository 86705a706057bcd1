// What most fragment programs compute, described as data: a colour (the interpolated vertex colour times a
// tint, or the tint alone) times a texel of one texture (all four channels, alpha only, or none). A program
// whose Shade is exactly that can say so with a `Modulation modulation() const` member; the rasterizer then
// runs its own kernels for it (flat-colour runs, cached texels, integer blending) instead of calling Shade
// per pixel. The pictures are the same either way: the kernels do Shade's float operations in its order.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/TextureSampler.h"

namespace engine {

struct Modulation {
    enum class Colour {
        VertexTimesTint,  // out = in.color × tint (the program reads kInputColor)
        Tint,             // out = tint
    };
    enum class Texel {
        None,       // nothing more
        All,        // out = out × Sample(in.uv0) (the program reads kInputUV0)
        AlphaOnly,  // out.a = out.a × Sample(in.uv0).a
    };
    Colour colour = Colour::Tint;
    Color tint{1, 1, 1, 1};
    Texel texel = Texel::None;
    TextureSampler sampler;
};

}  // namespace engine
