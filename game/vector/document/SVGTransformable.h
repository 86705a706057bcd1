// An element that carries transforms of its own.
#pragma once

#include <string_view>

namespace PinseloPro::Vectrine {

class TransformAttributes;

class SVGTransformable {
  public:
    virtual ~SVGTransformable() = default;
    virtual const TransformAttributes& GetLocalTransformation() const = 0;
    // False when the name is not a transform attribute; raises ImportError on a bad value.
    virtual bool AddTransformAttribute(std::string_view name, std::string_view value) = 0;
};

}  // namespace PinseloPro::Vectrine
