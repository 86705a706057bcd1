#include "game/canvas/brush/RegionBoxes.h"

#include <algorithm>

namespace Pinselo::Tools {
namespace {

std::uint32_t Key(engine::Color32 c) {
    return static_cast<std::uint32_t>(c.r) | static_cast<std::uint32_t>(c.g) << 8 |
           static_cast<std::uint32_t>(c.b) << 16 | static_cast<std::uint32_t>(c.a) << 24;
}

}  // namespace

void RegionBoxes::Rebuild(const engine::Texture& map) {
    boxes_.clear();
    const engine::PixelBuffer& texels = map.pixelData();
    const int w = map.width(), h = map.height();
    // A row is a few long runs of one colour: one box update a run keeps the scan close to a plain read.
    for (int y = 0; y < h; ++y) {
        const engine::Color32* row = texels.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
        for (int x = 0; x < w;) {
            const engine::Color32 colour = row[x];
            int end = x + 1;
            while (end < w && row[end] == colour)
                ++end;
            auto [at, made] = boxes_.try_emplace(Key(colour), TexelBox{x, y, end, y + 1});
            if (!made) {
                TexelBox& box = at->second;
                box.x0 = std::min(box.x0, x);
                box.x1 = std::max(box.x1, end);
                box.y1 = y + 1;  // rows come in order
            }
            x = end;
        }
    }
    revision_ = map.revision();
}

std::optional<TexelBox> RegionBoxes::AreaAt(const engine::Texture& map, engine::Vector2 uv) {
    const int w = map.width(), h = map.height();
    const float u = uv.x * static_cast<float>(w), v = uv.y * static_cast<float>(h);
    // The same texel the region shaders read for this UV.
    if (!(u >= 0 && v >= 0 && u < static_cast<float>(w) && v < static_cast<float>(h)))
        return std::nullopt;
    if (revision_ == 0 || revision_ != map.revision())
        Rebuild(map);
    const engine::Color32 colour =
        map.pixelData()[static_cast<size_t>(static_cast<int>(v)) * static_cast<size_t>(w) + static_cast<int>(u)];
    const auto found = boxes_.find(Key(colour));
    if (found == boxes_.end())
        return std::nullopt;
    return found->second;
}

}  // namespace Pinselo::Tools
