// Colour names, hexadecimal colours, url references and list splitting, as the picture files write them.
#include "game/vector/attributes/ImportUtilities.h"

#include <array>
#include <limits>
#include <utility>

#include "engine/data/NumberParse.h"
#include "engine/platform/Log.h"
#include "game/vector/import/GlobalSettings.h"
#include "game/vector/matrix/MatrixUtils.h"

namespace PinseloPro::Vectrine {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kNamedColours{{
    {"black", "000000"},
    {"silver", "C0C0C0"},
    {"gray", "808080"},
    {"white", "FFFFFF"},
    {"maroon", "800000"},
    {"red", "FF0000"},
    {"purple", "800080"},
    {"fuchsia", "FF00FF"},
    {"green", "008000"},
    {"lime", "00FF00"},
    {"olive", "808000"},
    {"yellow", "FFFF00"},
    {"navy", "000080"},
    {"blue", "0000FF"},
    {"teal", "008080"},
    {"aqua", "00FFFF"},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<engine::Color> ImportUtilities::HexToColor(std::string_view text) {
    std::string hex(text);
    if (!hex.empty() && hex.front() == '#')
        hex = ReplaceAll(hex, "#", "");
    for (const auto& [name, value] : kNamedColours) {
        if (hex == name) {
            hex = value;
            break;
        }
    }
    if (hex == "none")
        return engine::Color(0, 0, 0, 0);
    if (hex.size() == 3)
        hex = std::string{hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
    if (hex.size() != 6 && hex.size() != 8) {
        if (GlobalSettings::Get().levelOfLog > LogLevel::CRITICALS) {
            engine::Log::Warning("Vectrine",
                                 "Hex number must be 6 or 8 digit lenght for color. Input was: \"" + hex + "\"");
        }
        return engine::Color(0, 0, 0, 0);
    }
    float channels[4] = {0, 0, 0, 1};
    for (size_t pair = 0; pair * 2 < hex.size(); ++pair) {
        const int high = HexDigit(hex[pair * 2]);
        const int low = HexDigit(hex[pair * 2 + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        channels[pair] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return engine::Color(channels[0], channels[1], channels[2], channels[3]);
}

bool ImportUtilities::ParseIdFromURL(std::string_view text, std::string& id) {
    const size_t open = text.find("url(#");
    const size_t close = text.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos)
        return false;
    const size_t start = open + 5;
    if (close <= start)
        return false;
    id.assign(text.substr(start, close - start));
    return true;
}

bool ImportUtilities::ParseFloat(std::string_view text, float& value) {
    auto parsed = engine::NumberParse::ParseFloat(text);
    if (!parsed)
        return false;
    value = *parsed;
    return true;
}

std::vector<std::string_view> ImportUtilities::SplitList(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ',' || wps.find(text[i]) != std::string_view::npos) {
            if (i > start)
                parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

std::string ImportUtilities::ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    while (true) {
        const size_t at = text.find(from, start);
        if (at == std::string_view::npos || from.empty()) {
            out.append(text.substr(start));
            return out;
        }
        out.append(text.substr(start, at - start));
        out.append(to);
        start = at + from.size();
    }
}

ClipperLib::IntPoint ImportUtilities::ConvertToScaledClipperPoint(engine::Vector2 point) {
    constexpr double scale = MatrixUtils::clipperCoordinateScale;
    // Values with no 64-bit form give the lowest value, which the polygon steps then refuse as out of range.
    const auto cut = [](double value) {
        constexpr double limit = 9223372036854775808.0;
        if (!(value > -limit && value < limit))
            return std::numeric_limits<ClipperLib::cInt>::min();
        return static_cast<ClipperLib::cInt>(value);
    };
    return {cut(static_cast<double>(point.x) * scale), cut(static_cast<double>(point.y) * scale)};
}

TriangulationPolygon::Point ImportUtilities::ConvertToTriangulationPoint(const ClipperLib::IntPoint& point) {
    constexpr double scale = MatrixUtils::clipperCoordinateScale;
    return {static_cast<double>(point.X) / scale, static_cast<double>(point.Y) / scale};
}

}  // namespace PinseloPro::Vectrine
