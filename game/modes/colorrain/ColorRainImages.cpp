/*
 * Turns SVG text or PNG bytes into point-filtered textures and derives region maps, in which a
 * pixel's colour tells which area it belongs to. The two bundle loaders fetch an asset by name,
 * pass it to PopulateSprite or DecodeRegionMap, and report through a callback. The lower functions
 * return errors as results; the loaders log them and pass on a null texture instead.
 */
#include "game/modes/colorrain/ColorRainImages.h"

#include <cmath>
#include <span>
#include <vector>

#include "engine/content/Bundle.h"
#include "engine/core/Log.h"
#include "engine/render/SvgRasterizer.h"

namespace ShapeColor {

namespace {
constexpr const char* kLabel = "ShapeColor";
}

engine::Result<std::shared_ptr<engine::Texture2D>> PopulateSprite(std::string_view svgText) {
    auto size = engine::SvgRasterizer::NaturalSize(svgText);
    if (!size)
        return engine::Status::Fail(size.error());
    // Natural sizes can be fractional, so each side is rounded to the nearest whole pixel: 99.6
    // gives 100.
    const int width = int(std::lround(size->x)), height = int(std::lround(size->y));
    auto texture = engine::SvgRasterizer::Render(svgText, width, height);
    if (!texture)
        return engine::Status::Fail(texture.error());
    (*texture)->SetFilterMode(engine::FilterMode::Point);
    return *texture;
}

engine::Result<std::shared_ptr<engine::Texture2D>> DecodeRegionMap(std::string_view pngBytes) {
    auto texture = engine::Texture2D::Create(2, 2);
    const auto* data = reinterpret_cast<const std::uint8_t*>(pngBytes.data());
    if (engine::Status loaded = texture->LoadImage(std::span<const std::uint8_t>(data, pngBytes.size())); !loaded)
        return engine::Status::Fail(loaded.error());
    // Smoothing would blend neighbouring region colours into one that stands for no region.
    texture->SetFilterMode(engine::FilterMode::Point);
    return texture;
}

// Works in two passes: the first sorts pixels into outside, ink and area, and the second
// flood-fills each connected area with one colour.
std::shared_ptr<engine::Texture2D> MakeRegionMap(const engine::Texture2D& picture, int* regionCount) {
    const int w = picture.width(), h = picture.height();
    std::vector<engine::Color32> in = picture.GetPixels32();
    std::vector<engine::Color32> out(in.size(), engine::Color32(0, 0, 0, 0));
    enum Kind : std::uint8_t { Outside, Ink, Area };
    std::vector<std::uint8_t> kind(in.size(), Outside);
    for (size_t i = 0; i < in.size(); ++i) {
        const engine::Color32 c = in[i];
        // Even slightly transparent pixels, such as softened outer edges, stay Outside and keep
        // the transparent black that `out` starts with.
        if (c.a < 255)
            continue;
        // Weighted brightness from 0 to 255 in whole numbers. For (100, 150, 50) it is 123650 /
        // 1000 = 123, below 128 and so ink.
        const int light = (299 * c.r + 587 * c.g + 114 * c.b) / 1000;
        kind[i] = light < 128 ? Ink : Area;
        if (kind[i] == Ink)
            out[i] = engine::Color32(0, 0, 0, 255);
    }
    // Four-connected areas, each a colour of its own (never black, never repeated).
    std::vector<int> label(in.size(), -1);
    int next = 0;
    std::vector<int> stack;
    for (size_t start = 0; start < in.size(); ++start) {
        if (kind[start] != Area || label[start] >= 0)
            continue;
        const int id = next++;
        // Id 0 gives (40, 40, 1) and id 1 gives (137, 97, 2). Red and green stay within 40 to 239
        // and blue is at least 1, so no area can look like ink. Red and green repeat every 200 ids
        // and blue every 255, which keeps the mix distinct for ids 0 to 10199.
        const engine::Color32 c(std::uint8_t(40 + (id * 97) % 200), std::uint8_t(40 + (id * 57) % 200),
                                std::uint8_t(1 + id % 255), 255);
        // An explicit stack, so a large area cannot exhaust the call stack. Pixels are labelled
        // when pushed, not when popped, so each enters it at most once.
        stack.assign(1, int(start));
        label[start] = id;
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            out[size_t(i)] = c;
            const int x = i % w, y = i / w;
            const int around[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
            for (const auto& n : around) {
                // Checked in x and y before the index is formed; otherwise the left neighbour of a
                // row's first pixel would be the last pixel of the row before.
                if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h)
                    continue;
                const size_t j = size_t(n[0] + w * n[1]);
                if (kind[j] == Area && label[j] < 0) {
                    label[j] = id;
                    stack.push_back(int(j));
                }
            }
        }
    }
    // Counts the fillable areas only; ink and outside pixels are not included.
    if (regionCount)
        *regionCount = next;
    auto map = engine::Texture2D::Create(w, h);
    (void)map->SetPixels32(out);
    map->SetFilterMode(engine::FilterMode::Point);
    return map;
}

// Calls back exactly once on every path and before returning, so a caller may rely on the result
// at once. `onComplete` must hold a function, as calling an empty one throws.
void LoadImage::LoadImageFromBundle(const engine::Bundle* bundle, const std::string& imageName,
                                    const OnComplete& onComplete) {
    if (!bundle) {
        engine::Log::Error(kLabel, "LoadImageFromBundle: Failed to load ColorRainMode asset bundle.");
        onComplete(nullptr);
        return;
    }
    auto text = bundle->LoadText(imageName + ".svg.txt");
    if (!text) {
        engine::Log::Error(kLabel, "LoadImageFromBundle: SVG text asset not found for '" + imageName +
                                       ".svg.txt' in ColorRainMode bundle.");
        onComplete(nullptr);
        return;
    }
    auto texture = PopulateSprite(*text);
    if (!texture) {
        engine::Log::Error(kLabel, "LoadImageFromBundle: '" + imageName + ".svg.txt' did not render:", texture.error());
        onComplete(nullptr);
        return;
    }
    onComplete(*texture);
}

void LoadImage::LoadPNGFromBundle(const engine::Bundle* bundle, const std::string& imageName,
                                  const OnComplete& onComplete) {
    if (!bundle) {
        engine::Log::Error(kLabel, "LoadPNGFromBundle: Failed to load ColorRainMode asset bundle.");
        onComplete(nullptr);
        return;
    }
    auto bytes = bundle->LoadBytes(imageName + ".bytes");
    if (!bytes) {
        engine::Log::Error(kLabel, "LoadPNGFromBundle: PNG bytes asset not found for '" + imageName +
                                       ".bytes' in ColorRainMode bundle.");
        onComplete(nullptr);
        return;
    }
    // The view only borrows the bytes, which live until this function returns; decoding is
    // finished by then.
    auto texture = DecodeRegionMap(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!texture) {
        engine::Log::Error(kLabel, "LoadPNGFromBundle: '" + imageName + ".bytes' is no PNG:", texture.error());
        onComplete(nullptr);
        return;
    }
    onComplete(*texture);
}

}  // namespace ShapeColor
