// One picture of pixel art by numbers: its name ("72") and its pixels as float colours, row 0 at the bottom. The
// built-in pictures are small PNG files under "PixelImages/", listed by name in "PixelImages/Pictures".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Result.h"

namespace game {
struct PixelPicture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<engine::Color> pixels;  // width × height, row 0 is the bottom row

    engine::Color GetPixel(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    // At least one pixel is fully opaque: the picture has a colour to fill and can be completed.
    bool HasNumberedPixel() const;

    // A picture from text rows, top row first: one letter a pixel, each letter's colour from `palette`
    // (letters it does not hold are transparent). For tests and benchmarks.
    static PixelPicture FromRows(std::string name, const std::vector<std::string>& rows,
                                 const std::vector<std::pair<char, engine::Color>>& palette);
    // Decodes a PNG; refuses pictures over 64 pixels a side (a board of more cells would not fit a child's finger).
    static engine::Result<PixelPicture> FromPng(std::string name, const std::vector<std::uint8_t>& bytes);
};

using PixelPictureList = std::vector<std::shared_ptr<const PixelPicture>>;

// The built-in pictures in the order of their list; a picture that cannot be read is logged and left out.
PixelPictureList LoadBuiltInPixelPictures();
}  // namespace game
