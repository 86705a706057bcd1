// Shape attributes come before presentation and transforms, so a rect's x and y are its corner.
#include "game/vector/document/GraphicalElement.h"

namespace PinseloPro::Vectrine {

bool GraphicalElement::AddAttribute(std::string_view name, std::string_view value) {
    return SVGElement::AddAttribute(name, value) || AddShapeAttribute(name, value) || AddStyleAttribute(name, value) ||
           AddTransformAttribute(name, value);
}

bool GraphicalElement::AddStyleAttribute(std::string_view name, std::string_view value) {
    return localGraphicalAttributes.AddAttribute(name, value);
}

bool GraphicalElement::AddTransformAttribute(std::string_view name, std::string_view value) {
    return localTransformAttributes.AddAttribute(name, value);
}

}  // namespace PinseloPro::Vectrine
