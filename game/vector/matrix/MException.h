// The error raised by the dense matrix class (wrong dimensions, singular matrices, unreadable text).
#pragma once

#include <stdexcept>

namespace PinseloPro::Vectrine {

class MException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace PinseloPro::Vectrine
