#include "game/canvas/water/RevealCount.h"

namespace game::water {

int WhitePixelsAt128(const engine::RenderTexture& paint) {
    const int width = paint.width(), height = paint.height();
    if (width <= 0 || height <= 0)
        return 0;
    const auto& pixels = paint.pixelData();
    // An 8-bit channel is either 255 or at least 1/255 away, so "below 1e-10" means all four at 255.
    int white = 0;
    for (int y = 0; y < kTestSide; ++y) {
        const int py = static_cast<int>((y + 0.5f) * height / kTestSide);
        const engine::Color32* row = pixels.data() + static_cast<size_t>(py) * static_cast<size_t>(width);
        for (int x = 0; x < kTestSide; ++x) {
            const engine::Color32 c = row[static_cast<int>((x + 0.5f) * width / kTestSide)];
            white += (c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255) ? 1 : 0;
        }
    }
    return white;
}

}  // namespace game::water
