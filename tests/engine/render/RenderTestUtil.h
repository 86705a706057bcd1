// Small helpers for the renderer tests: meshes from corner lists and pixel counts.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

namespace render_test {

// A failed SetUVs or SetTriangles is reported with EXPECT, which lets the helper carry on and
// still return the mesh. ASSERT would not compile here, because it returns void from the enclosing
// function.
inline std::shared_ptr<engine::Mesh> Triangle(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c,
                                              engine::Color color = {1, 1, 1, 1}) {
    auto m = engine::Mesh::Create();
    m->SetVertices({{a.x, a.y, 0}, {b.x, b.y, 0}, {c.x, c.y, 0}});
    m->SetColors({color, color, color});
    engine::Status uvs = m->SetUVs(0, {{0, 0}, {1, 0}, {0, 1}});
    EXPECT_TRUE(uvs.ok()) << uvs.error();
    engine::Status triangles = m->SetTriangles(std::vector<std::uint32_t>{0, 1, 2});
    EXPECT_TRUE(triangles.ok()) << triangles.error();
    return m;
}

// An axis-aligned rectangle from (x0, y0) to (x1, y1), with UVs 0..1.
inline std::shared_ptr<engine::Mesh> Quad(float x0, float y0, float x1, float y1, engine::Color color = {1, 1, 1, 1}) {
    auto m = engine::Mesh::Create();
    // The corners run up the x0 side and down the x1 side. The UVs below must keep this order, so
    // that (x0, y0) gets (0, 0) and (x1, y1) gets (1, 1).
    m->SetVertices({{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}});
    m->SetColors({color, color, color, color});
    engine::Status uvs = m->SetUVs(0, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    EXPECT_TRUE(uvs.ok()) << uvs.error();
    // Two triangles share the diagonal from corner 0 to corner 2.
    engine::Status triangles = m->SetTriangles(std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
    EXPECT_TRUE(triangles.ok()) << triangles.error();
    return m;
}

// The predicate is a plain function pointer, so a lambda passed here must capture nothing.
inline int CountWhere(const engine::RenderTexture& t, bool (*pred)(engine::Color32)) {
    int n = 0;
    for (const engine::Color32& p : t.pixelData())
        n += pred(p) ? 1 : 0;
    return n;
}

// Rows are stored one after another, so on a 64-wide texture (2, 1) is entry 1 * 64 + 2 = 66. The
// caller must keep x and y inside the texture: wrap modes play no part here.
inline engine::Color32 At(const engine::Texture& t, int x, int y) {
    return t.pixelData()[static_cast<size_t>(y) * t.width() + x];
}

}  // namespace render_test
