// The vertices and triangles a graphic produces for one frame, in its rect transform's local space.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct UIVertex {
    Vector3 position;
    Color color = Color::white();
    Vector2 uv0;
};

class VertexHelper {
  public:
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }
    void AddVert(Vector3 position, Color color, Vector2 uv) { vertices_.push_back({position, color, uv}); }
    void AddVert(const UIVertex& v) { vertices_.push_back(v); }
    void AddTriangle(int a, int b, int c) {
        indices_.push_back(static_cast<std::uint32_t>(a));
        indices_.push_back(static_cast<std::uint32_t>(b));
        indices_.push_back(static_cast<std::uint32_t>(c));
    }
    // Four corners in order around the quad (bottom left, top left, top right, bottom right).
    void AddUIVertexQuad(const UIVertex quad[4]) {
        int start = currentVertCount();
        for (int i = 0; i < 4; ++i)
            AddVert(quad[i]);
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }
    // An axis-aligned quad from `min` to `max` with texture coordinates `uvMin` to `uvMax`.
    void AddRect(Vector2 min, Vector2 max, Color color, Vector2 uvMin, Vector2 uvMax) {
        int start = currentVertCount();
        AddVert({min.x, min.y}, color, {uvMin.x, uvMin.y});
        AddVert({min.x, max.y}, color, {uvMin.x, uvMax.y});
        AddVert({max.x, max.y}, color, {uvMax.x, uvMax.y});
        AddVert({max.x, min.y}, color, {uvMax.x, uvMin.y});
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }
    UIVertex& vertex(int i) { return vertices_[i]; }
    std::vector<UIVertex>& vertices() { return vertices_; }
    const std::vector<UIVertex>& vertices() const { return vertices_; }
    std::vector<std::uint32_t>& indices() { return indices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }

  private:
    std::vector<UIVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
