/*
 * Rasters triangle lists into texel grids for the colour page. ScanTriangle reports the sample
 * points inside one triangle, and both public functions store the index of the shape there, so
 * later shapes replace earlier ones. RasterOwners takes one sample a texel for a hit map with hard
 * edges; RasterColours takes four and averages their colours for smooth ones. Shape indices are
 * stored in 16 bits and must not exceed 32767, with -1 for no shape.
 */
#include "game/modes/worksheet/WorksheetRaster.h"

#include <algorithm>
#include <array>
#include <cmath>

using game::WorksheetShape;

namespace {

// Calls visit(x, y, sample) for each sample point inside the triangle (a, b, c); samples are offsets in a texel.
template <class Visit, size_t N>
void ScanTriangle(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, int width, int height,
                  const std::array<engine::Vector2, N>& samples, Visit&& visit) {
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    // A triangle without area has no inside, and its edge tests could accept points along a line.
    if (std::abs(area) < 1e-9f)
        return;
    // Puts the corners in counter-clockwise order, so that inside means a value of zero or more
    // for all three edges.
    if (area < 0)
        std::swap(b, c);
    // The box is clipped to the grid; for a triangle wholly outside, the start passes the end and
    // the loops do not run.
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    auto edge = [](engine::Vector2 p, engine::Vector2 q, float x, float y) {
        return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
    };
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            for (size_t s = 0; s < N; ++s) {
                const float px = static_cast<float>(x) + samples[s].x;
                const float py = static_cast<float>(y) + samples[s].y;
                // Points on an edge count as inside, so neighbouring triangles leave no gap; where
                // both claim a sample, the later one keeps it.
                if (edge(a, b, px, py) >= 0 && edge(b, c, px, py) >= 0 && edge(c, a, px, py) >= 0)
                    visit(x, y, s);
            }
}

constexpr std::array<engine::Vector2, 1> kCentre = {engine::Vector2{0.5f, 0.5f}};
// No two samples share a row or a column, so an upright or level edge crossing a texel changes its
// cover in quarters.
constexpr std::array<engine::Vector2, 4> kFour = {engine::Vector2{0.375f, 0.125f}, engine::Vector2{0.875f, 0.375f},
                                                  engine::Vector2{0.125f, 0.625f}, engine::Vector2{0.625f, 0.875f}};

}  // namespace

std::vector<std::int16_t> game::RasterOwners(const std::vector<WorksheetShape>& shapes, int width, int height) {
    std::vector<std::int16_t> owners(static_cast<size_t>(width) * height, -1);
    for (size_t i = 0; i < shapes.size(); ++i) {
        const auto& corners = shapes[i].corners;
        // Corners come in threes; one or two left over at the end are ignored.
        for (size_t t = 0; t + 2 < corners.size(); t += 3)
            ScanTriangle(corners[t], corners[t + 1], corners[t + 2], width, height, kCentre, [&](int x, int y, size_t) {
                owners[static_cast<size_t>(y) * width + x] = static_cast<std::int16_t>(i);
            });
    }
    return owners;
}

std::vector<engine::Color32> game::RasterColours(const std::vector<WorksheetShape>& shapes, int width, int height) {
    const size_t texels = static_cast<size_t>(width) * height;
    std::vector<std::int16_t> sampleOwner(texels * kFour.size(), -1);
    for (size_t i = 0; i < shapes.size(); ++i) {
        const auto& corners = shapes[i].corners;
        for (size_t t = 0; t + 2 < corners.size(); t += 3)
            ScanTriangle(corners[t], corners[t + 1], corners[t + 2], width, height, kFour, [&](int x, int y, size_t s) {
                sampleOwner[(static_cast<size_t>(y) * width + x) * kFour.size() + s] = static_cast<std::int16_t>(i);
            });
    }
    std::vector<engine::Color32> out(texels);
    for (size_t p = 0; p < texels; ++p) {
        float r = 0, g = 0, b = 0, a = 0;
        for (size_t s = 0; s < kFour.size(); ++s) {
            const std::int16_t owner = sampleOwner[p * kFour.size() + s];
            if (owner < 0)
                continue;
            const engine::Color& c = shapes[static_cast<size_t>(owner)].colour;
            // Weighting by alpha keeps faint samples from tinting the result as much as solid
            // ones.
            r += c.r * c.a;
            g += c.g * c.a;
            b += c.b * c.a;
            a += c.a;
        }
        // Skips the division by zero where nothing covers the texel. Two opaque black samples of
        // four give a = 2, so the colour stays black and the alpha becomes 2 / 4 = 0.5.
        if (a > 0)
            out[p] = engine::Color32::From({r / a, g / a, b / a, a / kFour.size()});
    }
    return out;
}
