// An element that carries presentation attributes of its own.
#pragma once

#include <string_view>

namespace PinseloPro::Vectrine {

class GraphicalAttributes;

class SVGStylable {
  public:
    virtual ~SVGStylable() = default;
    virtual const GraphicalAttributes& GetLocalAttributes() const = 0;
    // False when the name is not a presentation attribute; raises ImportError on a bad value.
    virtual bool AddStyleAttribute(std::string_view name, std::string_view value) = 0;
};

}  // namespace PinseloPro::Vectrine
