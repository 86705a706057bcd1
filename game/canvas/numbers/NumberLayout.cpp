/*
 * Turns a picture's layout and its recorded fills into numbers, colours and positions that are
 * tied together by the layer index. ParseLayout yields the layers in document order, and that
 * order gives the index that ParseFilledIndexes reads back and AreaColour takes. DisplayNumberOf
 * reads the printed number from a layer's name, which is separate from its index. SeedPosition
 * builds on LabelPosition, so a change to the label's offset moves the seed too.
 */
#include "game/canvas/numbers/NumberLayout.h"

#include <charconv>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "game/vector/region/TextureUtil.h"

namespace game::numbers {
namespace {

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // std::from_chars takes a minus sign but no plus, so a leading plus is stepped over: "+5"
    // gives 5. Spaces, trailing characters and values too large for int give none.
    if (!text.empty() && *first == '+')
        ++first;
    auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || first == last)
        return std::nullopt;
    return value;
}

std::uint32_t Key(engine::Color32 c) {
    return (std::uint32_t(c.r) << 24) | (std::uint32_t(c.g) << 16) | (std::uint32_t(c.b) << 8) | c.a;
}

const std::unordered_set<std::uint32_t>& TableColours() {
    // Built once, on the first call, and kept for the rest of the run.
    static const std::unordered_set<std::uint32_t> table = [] {
        std::unordered_set<std::uint32_t> keys;
        for (const std::string& entry : PinseloPro::Vectrine::TextureUtil::ColorsList())
            keys.insert(Key(PinseloPro::Vectrine::TextureUtil::GetNewColor1(entry)));
        return keys;
    }();
    return table;
}

}  // namespace

engine::Result<std::vector<LayoutLayer>> ParseLayout(std::string_view text) {
    auto parsed = engine::Json::Parse(text);
    if (!parsed)
        return engine::Result<std::vector<LayoutLayer>>::Fail(parsed.error());
    std::vector<LayoutLayer> layers;
    for (const engine::Json& entry : (*parsed)["layers"].items()) {
        LayoutLayer layer;
        layer.name = entry["name"].AsString();
        const auto& rect = entry["rect"].items();
        // A layer with an unusable rect is still added below, because dropping it would shift the
        // index of every later layer. Fractions are cut off: 10.9 becomes 10.
        if (rect.size() == 4 && rect[0].isNumber() && rect[1].isNumber() && rect[2].isNumber() && rect[3].isNumber()) {
            layer.left = static_cast<int>(rect[0].AsNumber());
            layer.top = static_cast<int>(rect[1].AsNumber());
            layer.right = static_cast<int>(rect[2].AsNumber());
            layer.bottom = static_cast<int>(rect[3].AsNumber());
            layer.hasRect = true;
        }
        layers.push_back(std::move(layer));
    }
    return layers;
}

std::optional<int> DisplayNumberOf(std::string_view layerName) {
    const size_t underscore = layerName.find('_');
    // "12_3.png" gives 12 and "7.png" gives 7. With neither mark the cut is npos and the whole
    // name is parsed.
    const size_t cut = underscore != std::string_view::npos ? underscore : layerName.find('.');
    return ParseInt(layerName.substr(0, cut));
}

std::vector<int> ParseFilledIndexes(std::string_view value) {
    std::vector<int> indexes;
    if (value == "0")
        return indexes;
    size_t start = 0;
    // The test includes the end, so the empty part after a trailing comma is still looked at and
    // logged. "3,,5" gives 3 and 5 with one log entry.
    while (start <= value.size()) {
        const size_t comma = value.find(',', start);
        const std::string_view part =
            value.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        if (std::optional<int> index = ParseInt(part))
            indexes.push_back(*index);
        else
            engine::Log::Error("NumberLayout", "recorded fill \"" + std::string(part) + "\" is not a number; skipped");
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return indexes;
}

engine::Color32 AreaColour(int layer) {
    // Blue high and alpha opaque: outline pixels are ink-dark or transparent, and the table is stepped over.
    const auto& table = TableColours();
    // Each shift keeps red and green and lowers blue by one, from 251 to 244 and then round again,
    // so one of those eight must be free of the table. Layer 300 gives (44, 1, 251), or (44, 1,
    // 250) when the first is taken.
    for (int shift = 0;; ++shift) {
        const int n = layer + shift * 65536;
        engine::Color32 colour(static_cast<std::uint8_t>(n % 256), static_cast<std::uint8_t>((n / 256) % 256),
                               static_cast<std::uint8_t>(251 - (n / 65536) % 8), 255);
        if (!table.count(Key(colour)))
            return colour;
    }
}

engine::Vector2 LabelPosition(const LayoutLayer& layer) {
    // The vertical middle is subtracted because document y runs downwards. Box (100, 50, 201, 101)
    // has the middle (150, 75) and gives (-200, 221). A layer without a rect gives (-350, 296), so
    // check hasRect first.
    return {static_cast<float>((layer.left + layer.right) / 2 - 350),
            static_cast<float>(296 - (layer.top + layer.bottom) / 2)};
}

engine::Vector2 SeedPosition(const LayoutLayer& layer) {
    const engine::Vector2 label = LabelPosition(layer);
    // For the same box the seed is (126, 517).
    return {label.x + 326, label.y + 296};
}

}  // namespace game::numbers
