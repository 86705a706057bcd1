// How much the vector import reports beyond its errors.
#pragma once

namespace PinseloPro::Vectrine {

enum class LogLevel { CRITICALS = 0, ERRORS = 1, ERRORS_AND_WARNINGS = 2, ERRORS_WARNINGS_AND_INFO = 3 };

}  // namespace PinseloPro::Vectrine
