// "defs": a container that draws nothing; its children are reached through use references.
#pragma once

#include "game/vector/document/SVGElement.h"

namespace PinseloPro::Vectrine {

class DefsElement : public SVGElement {
  public:
    // Draws nothing; true.
    bool Triangulate(const CascadeContext& cascade, const ImportSettings& settings,
                     std::vector<engine::Vector3>& vertices, std::vector<int>& triangles,
                     std::vector<engine::Color>& colours) override;
};

}  // namespace PinseloPro::Vectrine
