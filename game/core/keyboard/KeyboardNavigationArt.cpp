/*
 * Each image is a small function from a point to a colour, built from distance and inside tests,
 * that Paint samples into a square texture. SpriteOf then wraps the frame, the glow and the badge
 * parts as sprites, while the cursors stay textures. Nothing is cached: each call paints a new
 * image.
 */
#include "game/core/keyboard/KeyboardNavigationArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

using game::KeyboardNavigationArt;

namespace {

using engine::Color;
using engine::Vector2;

// Coverage of a shape given as "is this point inside", sampled 4 × 4 per pixel. y grows upward (row 0 at the
// bottom, as textures keep it); shapes below are written with y downward from the top, as the SVG artwork is.
std::shared_ptr<engine::Texture2D> Paint(int size, const std::function<Color(Vector2)>& colourAt) {
    auto texture = engine::Texture2D::Create(size, size);
    constexpr int kSamples = 4;
    for (int row = 0; row < size; ++row)
        for (int x = 0; x < size; ++x) {
            Color sum{0, 0, 0, 0};
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Turns the rows over for the shapes: in a 32-pixel texture, row 0 samples y
                    // from 31.125 to 31.875, the bottom of the drawing.
                    Vector2 p{x + (sx + 0.5f) / kSamples, (size - 1 - row) + (sy + 0.5f) / kSamples};
                    Color c = colourAt(p);
                    // Colours are weighted by alpha and the weight is divided out below, so clear
                    // samples do not darken an edge. With 8 opaque white and 8 clear samples the
                    // pixel is white at alpha 0.5, not grey.
                    sum = sum + Color{c.r * c.a, c.g * c.a, c.b * c.a, c.a};
                }
            const float n = kSamples * kSamples;
            Color mean{0, 0, 0, sum.a / n};
            if (sum.a > 0)
                mean = {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / n};
            texture->SetPixel(x, row, mean);
        }
    return texture;
}

// Distance from p to a rounded rectangle's edge (negative inside).
float RoundedRectDistance(Vector2 p, Vector2 centre, Vector2 half, float radius) {
    // Folds the four corners into one and measures from the centre of its arc. For centre (48,
    // 48), half (47, 47) and radius 20, the point (48, 1) gives q = (-27, 20) and a distance of 0,
    // on the edge.
    Vector2 q{std::fabs(p.x - centre.x) - half.x + radius, std::fabs(p.y - centre.y) - half.y + radius};
    Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return std::hypot(outside.x, outside.y) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

bool InsidePolygon(Vector2 p, const std::vector<Vector2>& points) {
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vector2 a = points[i], b = points[j];
        // Counts the edges crossed by a ray to the right; an odd count means inside. The first
        // test fails for a level edge, so the division never sees b.y equal to a.y.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a, ap = p - a;
    // Clamping t measures past either end from the end point, which gives a bar round ends. The
    // points a and b must differ, as their squared distance is the divisor.
    float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
    return std::hypot(ap.x - ab.x * t, ap.y - ab.y * t);
}

std::shared_ptr<engine::Sprite> SpriteOf(std::shared_ptr<engine::Texture2D> texture, float border = 0) {
    const float size = static_cast<float>(texture->width());
    return engine::Sprite::Create(std::move(texture), {0, 0, size, size}, {0.5f, 0.5f}, 100,
                                  {border, border, border, border});
}

// The arrow of both cursors, tip at (1, 1) from the top-left.
const std::vector<Vector2> kArrow = {{1, 1}, {1, 24}, {7, 19}, {11, 29}, {15, 27}, {11, 18}, {19, 18}};

std::shared_ptr<engine::Texture2D> Arrow(Color fill) {
    const Color ink{0.13f, 0.15f, 0.25f, 1};
    return Paint(32, [&](Vector2 p) {
        if (InsidePolygon(p, kArrow)) {
            float edge = 1e9f;
            for (size_t i = 0, j = kArrow.size() - 1; i < kArrow.size(); j = i++)
                edge = std::min(edge, SegmentDistance(p, kArrow[i], kArrow[j]));
            return edge < 1.5f ? ink : fill;
        }
        return Color{0, 0, 0, 0};
    });
}

}  // namespace

std::shared_ptr<engine::Sprite> KeyboardNavigationArt::HighlightFrame() {
    auto texture = Paint(96, [](Vector2 p) {
        // The corner arcs end 21 pixels from the texture's side (1 of margin, 20 of radius),
        // within the 24-pixel border, so nine-slicing does not stretch them.
        float d = RoundedRectDistance(p, {48, 48}, {47, 47}, 20);
        return d <= 0 && d > -7 ? Color::white() : Color{1, 1, 1, 0};
    });
    return SpriteOf(std::move(texture), 24);
}

std::shared_ptr<engine::Sprite> KeyboardNavigationArt::HighlightGlow() {
    auto texture = Paint(96, [](Vector2 p) {
        float d = RoundedRectDistance(p, {48, 48}, {34, 34}, 20);
        // Alpha peaks at 0.6 on the edge and fades to 0 over 8 pixels inward and 14 outward, which
        // is the margin around the box (48 - 34). At d = 7 it is 0.5 * 0.6 = 0.3.
        float alpha = d < 0 ? std::max(0.0f, 1 + d / 8) : std::max(0.0f, 1 - d / 14);
        return Color{1, 1, 1, alpha * 0.6f};
    });
    return SpriteOf(std::move(texture), 24);
}

std::shared_ptr<engine::Texture2D> KeyboardNavigationArt::DefaultCursor() {
    return Arrow(Color::white());
}

std::shared_ptr<engine::Texture2D> KeyboardNavigationArt::ClickCursor() {
    return Arrow({1.0f, 0.78f, 0.16f, 1});
}

std::shared_ptr<engine::Sprite> KeyboardNavigationArt::WifiBadge() {
    auto texture = Paint(64, [](Vector2 p) {
        const Vector2 base{32, 52};
        const float r = std::hypot(p.x - base.x, p.y - base.y);
        // Keeps a wedge of about 48 degrees to each side of straight up. The point (32, 35) lies
        // 17 above the base, so it falls in the first arc.
        const bool upward = p.y < base.y && std::fabs(p.x - base.x) < (base.y - p.y) * 1.1f;
        const bool arc = upward && ((r > 14 && r < 20) || (r > 26 && r < 32) || (r > 38 && r < 44));
        if (r < 6 || arc)
            return Color{0.16f, 0.20f, 0.33f, 1};
        return Color{0, 0, 0, 0};
    });
    return SpriteOf(std::move(texture));
}

std::shared_ptr<engine::Sprite> KeyboardNavigationArt::OfflineBar() {
    auto texture = Paint(64, [](Vector2 p) {
        float d = SegmentDistance(p, {10, 10}, {54, 54});
        // Tested from the middle outward: red up to 4 pixels from the line, then a white rim up to
        // 6.5.
        if (d < 4)
            return Color{0.90f, 0.22f, 0.20f, 1};
        if (d < 6.5f)
            return Color::white();
        return Color{0, 0, 0, 0};
    });
    return SpriteOf(std::move(texture));
}
