// The one reader of the game's https base-address settings (the web service, the bundle server, the shop's
// pages): an environment value or a test override, accepted only as an https address and kept without a
// trailing "/". Anything else is refused with one logged error naming the setting, and reads as empty.
#pragma once

#include <string>
#include <string_view>

namespace game {

// True for "https://" (any case) followed by at least one character.
bool IsHttpsAddress(std::string_view address);

// `value` as a base address: empty stays empty; a non-https value is logged against `settingName` and
// gives empty; otherwise the value without trailing "/".
std::string HttpsBase(std::string_view settingName, std::string_view value);

// HttpsBase of the environment variable `variable` (empty when unset).
std::string HttpsBaseFromEnvironment(const char* variable);

}  // namespace game
