/*
 * Fits a mesh into an interface rectangle, draws it there and tests pointers against it.
 * PlacedVertices does the fitting, and both OnPopulateMesh and HitsTriangle call it, so what is
 * drawn and what can be hit agree. It computes afresh on each call and keeps the vertex order,
 * which lets the mesh's triangle indices address its result directly.
 */
#include "game/vector/helpers/VectrineImage.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/vector/shapes/GeneralUtilities.h"

namespace PinseloPro::Vectrine {

std::vector<engine::Vector2> VectrineImage::PlacedVertices() const {
    std::vector<engine::Vector2> placed;
    if (!graphicMesh || graphicMesh->vertexCount() == 0)
        return placed;
    const engine::Bounds& bounds = graphicMesh->bounds();
    const engine::Vector3 lo = bounds.min(), size = bounds.size();
    const engine::Rect rect = GetPixelAdjustedRect();
    // An axis without extent keeps the scale of the other one (or 1), so a flat mesh still lands in the rectangle.
    float sx = size.x > 0 ? rect.width / size.x : 0;
    float sy = size.y > 0 ? rect.height / size.y : 0;
    if (sx == 0)
        sx = sy != 0 ? sy : 1;
    if (sy == 0)
        sy = sx;
    engine::Vector2 offset{rect.x, rect.y};
    if (preserveAspectRatio) {
        // The smaller scale fits both axes. A 2 x 1 mesh in a 100 x 100 rectangle has scales 50
        // and 100, so it is drawn 100 x 50 and shifted by 25 in y to be centred.
        const float s = std::min(sx, sy);
        sx = sy = s;
        offset.x += (rect.width - size.x * s) / 2;
        offset.y += (rect.height - size.y * s) / 2;
    }
    placed.reserve(graphicMesh->vertices().size());
    // Subtracting the bounds' minimum puts the mesh's lowest corner at the offset, wherever its
    // own origin lies.
    for (const engine::Vector3& v : graphicMesh->vertices())
        placed.push_back({offset.x + (v.x - lo.x) * sx, offset.y + (v.y - lo.y) * sy});
    return placed;
}

void VectrineImage::OnPopulateMesh(engine::VertexHelper& mesh) {
    mesh.Clear();
    const std::vector<engine::Vector2> placed = PlacedVertices();
    // An empty result covers a null mesh too, so graphicMesh can be dereferenced below.
    if (placed.empty())
        return;
    const std::vector<engine::Color>& colours = graphicMesh->colors();
    const std::vector<engine::Vector2>& uvs = graphicMesh->uv();
    // Colours or texture coordinates whose count differs from the vertices are ignored as a whole,
    // in favour of white and zero.
    const bool hasColours = colours.size() == placed.size(), hasUVs = uvs.size() == placed.size();
    const engine::Color tint = color();
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const engine::Color c = hasColours ? colours[i] : engine::Color::white();
        mesh.AddVert({placed[i].x, placed[i].y, 0}, {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a},
                     hasUVs ? uvs[i] : engine::Vector2{});
    }
    const std::vector<std::uint32_t>& triangles = graphicMesh->triangles();
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        mesh.AddTriangle(static_cast<int>(triangles[i]), static_cast<int>(triangles[i + 1]),
                         static_cast<int>(triangles[i + 2]));
}

bool VectrineImage::HitsTriangle(engine::Vector2 localPoint) const {
    const std::vector<engine::Vector2> placed = PlacedVertices();
    if (placed.empty())
        return false;
    const std::vector<std::uint32_t>& triangles = graphicMesh->triangles();
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const std::uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // Keeps an index beyond the vertices from reading outside the placed list.
        if (a >= placed.size() || b >= placed.size() || c >= placed.size())
            continue;
        if (GeneralUtilities::PointInsideTriangle(localPoint, placed[a], placed[b], placed[c]))
            return true;
    }
    return false;
}

bool VectrineImage::Raycast(engine::Vector2 screenPoint, engine::Camera* eventCamera) const {
    // The base test decides first; the triangle test can only narrow what it accepts.
    if (!MaskableGraphic::Raycast(screenPoint, eventCamera))
        return false;
    if (!useComplexHitCheck)
        return true;
    const engine::RectTransform* rect = rectTransform();
    engine::Vector2 local;
    if (!rect ||
        !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, eventCamera, local))
        return false;
    return HitsTriangle(local);
}

}  // namespace PinseloPro::Vectrine
