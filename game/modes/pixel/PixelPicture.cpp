/*
 * Builds pixel pictures, each a name, a size and one colour per pixel, from text rows or from PNG
 * bytes. The built-in set starts from a text list of numeric names; each name leads to a PNG that
 * FromPng decodes under fixed size limits. An entry that fails is logged and left out, so the
 * result can be shorter than the list, and it is empty when the list cannot be read.
 */
#include "game/modes/pixel/PixelPicture.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/render/ImageCodec.h"
#include "game/modes/pixel/PixelColours.h"

using game::PixelPicture;
using game::PixelPictureList;

namespace {
// Longest side accepted from a PNG, which allows at most 64 × 64 = 4096 pixels.
constexpr int kMaxSide = 64;
constexpr const char* kListPath = "PixelImages/Pictures.txt";
}  // namespace

// False for a picture without pixels, since any_of finds nothing in an empty range.
bool PixelPicture::HasNumberedPixel() const {
    return std::any_of(pixels.begin(), pixels.end(), [](engine::Color c) { return game::pixelcolours::IsInside(c); });
}

PixelPicture PixelPicture::FromRows(std::string name, const std::vector<std::string>& rows,
                                    const std::vector<std::pair<char, engine::Color>>& palette) {
    PixelPicture picture;
    picture.name = std::move(name);
    picture.height = static_cast<int>(rows.size());
    picture.width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    // Starts fully transparent, so letters outside the palette and the ends of short rows stay
    // clear.
    picture.pixels.assign(static_cast<size_t>(picture.width) * picture.height, engine::Color{0, 0, 0, 0});
    for (int row = 0; row < picture.height; ++row) {
        // Rows are given from the top but stored from the bottom: with a height of 3, row 0 goes
        // to y = 2.
        const int y = picture.height - 1 - row;
        // The first row sets the width, so longer rows are cut. If a letter is in the palette
        // twice, the later entry wins.
        for (int x = 0; x < picture.width && x < static_cast<int>(rows[row].size()); ++x)
            for (const auto& [letter, colour] : palette)
                if (letter == rows[row][x])
                    picture.pixels[static_cast<size_t>(y) * picture.width + x] = colour;
    }
    return picture;
}

engine::Result<PixelPicture> PixelPicture::FromPng(std::string name, const std::vector<std::uint8_t>& bytes) {
    engine::ImageLimits limits;
    limits.maxBytes = 1 << 20;
    limits.maxWidth = kMaxSide;
    limits.maxHeight = kMaxSide;
    limits.maxPixels = kMaxSide * kMaxSide;
    auto decoded = engine::ImageCodec::DecodePng(bytes, limits);
    if (!decoded)
        return engine::Status::Fail("pixel picture " + name + ": " + decoded.error());
    PixelPicture picture;
    picture.name = std::move(name);
    picture.width = decoded->width;
    picture.height = decoded->height;
    picture.pixels.reserve(decoded->pixels.size());
    for (engine::Color32 c : decoded->pixels)
        picture.pixels.push_back(game::pixelcolours::FromBytes(c));
    return picture;
}

PixelPictureList game::LoadBuiltInPixelPictures() {
    PixelPictureList pictures;
    auto list = engine::Resources::LoadText(kListPath);
    if (!list) {
        engine::Log::Error("PixelPictures", "no picture list", kListPath);
        return pictures;
    }
    std::istringstream lines(*list);
    std::string name;
    while (std::getline(lines, name)) {
        // Also removes the carriage return of a Windows line end, so "12\r" becomes "12" and
        // passes the digit test.
        name.erase(std::remove_if(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c); }),
                   name.end());
        // Names are plain numbers; anything else could reach outside the picture folder.
        if (name.empty() || !std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); })) {
            // Blank lines are skipped silently; only a name with other characters is worth a log
            // entry.
            if (!name.empty())
                engine::Log::Error("PixelPictures", "a picture name that is not a number is skipped:", name);
            continue;
        }
        auto bytes = engine::Resources::LoadBytes("PixelImages/" + name + ".png");
        if (!bytes) {
            engine::Log::Error("PixelPictures", "picture listed but missing:", name);
            continue;
        }
        auto picture = PixelPicture::FromPng(name, *bytes);
        if (!picture) {
            engine::Log::Error("PixelPictures", picture.error());
            continue;
        }
        pictures.push_back(std::make_shared<const PixelPicture>(std::move(*picture)));
    }
    return pictures;
}
