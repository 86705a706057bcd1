// The error that ends a step of the vector import (reading or building a picture). It is raised where the fault
// is found and caught by the step that was running, which logs its message; it never leaves the import.
#pragma once

#include <stdexcept>

namespace PinseloPro::Vectrine {

class ImportError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace PinseloPro::Vectrine
