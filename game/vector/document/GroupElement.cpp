// Group attributes: the first reader that takes a name wins.
#include "game/vector/document/GroupElement.h"

namespace PinseloPro::Vectrine {

// An "id" the index refuses leaves the first call as an ImportError, so the other two readers
// never see it; false comes back only after all three have declined the name.
bool GroupElement::AddAttribute(std::string_view name, std::string_view value) {
    return SVGElement::AddAttribute(name, value) || AddStyleAttribute(name, value) ||
           AddTransformAttribute(name, value);
}

bool GroupElement::AddStyleAttribute(std::string_view name, std::string_view value) {
    return localGraphicalAttributes.AddAttribute(name, value);
}

bool GroupElement::AddTransformAttribute(std::string_view name, std::string_view value) {
    return localTransformAttributes.AddAttribute(name, value);
}

}  // namespace PinseloPro::Vectrine
