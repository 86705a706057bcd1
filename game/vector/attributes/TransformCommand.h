// The SVG transform functions the import reads.
#pragma once

namespace PinseloPro::Vectrine {

enum class TransformCommand { none = 0, matrix = 1, translate = 2, rotate = 3, scale = 4, skewx = 5, skewy = 6 };

}  // namespace PinseloPro::Vectrine
