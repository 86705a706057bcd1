// "symbol": a group that is drawn only through use, mapped by its viewBox into the use's width and height.
#pragma once

#include <optional>
#include <string>

#include "game/vector/attributes/ViewBox.h"
#include "game/vector/document/GroupElement.h"

namespace PinseloPro::Vectrine {

class SymbolElement : public GroupElement {
  public:
    std::optional<ViewBox> viewBox;
    std::string preserveAspectRatio;

    // Draws nothing where it stands; true.
    bool Triangulate(const CascadeContext& cascade, const ImportSettings& settings,
                     std::vector<engine::Vector3>& vertices, std::vector<int>& triangles,
                     std::vector<engine::Color>& colours) override;
    // Draws the symbol's content in `cascade` (the use's context), its viewBox mapped into width x height (the
    // viewport's size where they are 0).
    bool TriangulateThrough(const CascadeContext& cascade, float width, float height, const ImportSettings& settings,
                            std::vector<engine::Vector3>& vertices, std::vector<int>& triangles,
                            std::vector<engine::Color>& colours);

    // "viewBox" and "preserveAspectRatio", then the group's attributes.
    bool AddAttribute(std::string_view name, std::string_view value) override;
};

}  // namespace PinseloPro::Vectrine
