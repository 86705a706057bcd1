// Draws a picture's tree into mesh lists (the build's walk, without the mesh step) and measures the result:
// areas, bounds and point tests per colour, in user units with y pointing up.
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/vector/import/SharedStateLock.h"
#include "tests/game/vector/VectorTestSupport.h"

namespace PinseloPro::Vectrine::testing {

struct DrawnMesh {
    bool ok = false;
    std::vector<engine::Vector3> vertices;
    std::vector<int> triangles;
    std::vector<engine::Color> colours;

    size_t triangleCount() const { return triangles.size() / 3; }

    // Sum of the areas of the triangles whose first vertex has a colour accepted by `filter` (all when none).
    double Area(const std::function<bool(engine::Color)>& filter = {}) const {
        double total = 0;
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const engine::Vector3& a = vertices[triangles[t]];
            const engine::Vector3& b = vertices[triangles[t + 1]];
            const engine::Vector3& c = vertices[triangles[t + 2]];
            if (filter && !filter(colours[triangles[t]]))
                continue;
            total += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2.0;
        }
        return total;
    }

    // Whether the point (x, y) of the picture (y down, as in the SVG) lies inside a triangle of that colour.
    bool Covers(float x, float y, const std::function<bool(engine::Color)>& filter = {}) const {
        const float py = -y;
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            if (filter && !filter(colours[triangles[t]]))
                continue;
            const engine::Vector3& a = vertices[triangles[t]];
            const engine::Vector3& b = vertices[triangles[t + 1]];
            const engine::Vector3& c = vertices[triangles[t + 2]];
            const float d1 = (x - b.x) * (a.y - b.y) - (a.x - b.x) * (py - b.y);
            const float d2 = (x - c.x) * (b.y - c.y) - (b.x - c.x) * (py - c.y);
            const float d3 = (x - a.x) * (c.y - a.y) - (c.x - a.x) * (py - a.y);
            const bool negative = d1 < 0 || d2 < 0 || d3 < 0, positive = d1 > 0 || d2 > 0 || d3 > 0;
            if (!(negative && positive))
                return true;
        }
        return false;
    }

    // Bounds of the vertices of that colour, in SVG coordinates (y down): {minX, minY, maxX, maxY}.
    std::vector<float> Bounds(const std::function<bool(engine::Color)>& filter = {}) const {
        std::vector<float> box{1e30f, 1e30f, -1e30f, -1e30f};
        for (size_t i = 0; i < vertices.size(); ++i) {
            if (filter && !filter(colours[i]))
                continue;
            box[0] = std::min(box[0], vertices[i].x);
            box[1] = std::min(box[1], -vertices[i].y);
            box[2] = std::max(box[2], vertices[i].x);
            box[3] = std::max(box[3], -vertices[i].y);
        }
        return box;
    }
};

inline std::function<bool(engine::Color)> Coloured(engine::Color wanted) {
    return [wanted](engine::Color c) {
        return std::abs(c.r - wanted.r) < 1e-4f && std::abs(c.g - wanted.g) < 1e-4f &&
               std::abs(c.b - wanted.b) < 1e-4f && std::abs(c.a - wanted.a) < 1e-4f;
    };
}

inline DrawnMesh Draw(const std::string& body) {
    DrawnMesh drawn;
    const Imported in = ImportText(Svg(body));
    EXPECT_TRUE(in.status.ok()) << in.status.error();
    if (!in.document())
        return drawn;
    SharedStateLock lock;
    drawn.ok = in.document()->Triangulate({}, drawn.vertices, drawn.triangles, drawn.colours);
    return drawn;
}

}  // namespace PinseloPro::Vectrine::testing
