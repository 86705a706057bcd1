// Definitions are drawn only where a use refers to them.
#include "game/vector/document/DefsElement.h"

namespace PinseloPro::Vectrine {

bool DefsElement::Triangulate(const CascadeContext&, const ImportSettings&, std::vector<engine::Vector3>&,
                              std::vector<int>&, std::vector<engine::Color>&) {
    return true;
}

}  // namespace PinseloPro::Vectrine
