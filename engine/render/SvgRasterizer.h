// Turns SVG text into pixels through librsvg. Stateless and safe to call from any thread: every call parses
// its own handle, since one librsvg handle must not be shared between threads.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace SvgRasterizer {

// The largest side a rendered texture may have.
inline constexpr int kMaxSide = 8192;

// Checks a target size; fails with the reason for a zero or negative side or one larger than kMaxSide.
Status CheckSize(int widthPx, int heightPx);

// The drawing rendered into a widthPx × heightPx texture (straight alpha, bottom row first, clamped edges),
// scaled to fit with its aspect kept and centred. Fails for text librsvg refuses and for a bad size.
Result<std::shared_ptr<Texture2D>> Render(std::string_view svgText, int widthPx, int heightPx);

// The drawing's own size in user units: its width and height when they are absolute, else its viewBox.
Result<Vector2> NaturalSize(std::string_view svgText);

}  // namespace SvgRasterizer

}  // namespace engine
