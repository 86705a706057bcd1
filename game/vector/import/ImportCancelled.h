// Ends a step of the vector import whose caller asked it to stop. Caught by the step, which then reports the
// import as cancelled; never leaves the import.
#pragma once

#include <exception>

namespace PinseloPro::Vectrine {

class ImportCancelled : public std::exception {
  public:
    const char* what() const noexcept override { return "The import was cancelled"; }
};

}  // namespace PinseloPro::Vectrine
