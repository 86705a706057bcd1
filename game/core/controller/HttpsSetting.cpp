/*
 * Checks base addresses before they are used: the environment reader passes its value on to
 * HttpsBase, which accepts or refuses it by IsHttpsAddress.
 */
#include "game/core/controller/HttpsSetting.h"

#include <cctype>
#include <cstdlib>

#include "engine/core/Log.h"

namespace game {

bool IsHttpsAddress(std::string_view address) {
    constexpr std::string_view scheme = "https://";
    if (address.size() <= scheme.size())
        return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(address[i])) != scheme[i])
            return false;
    return true;
}

std::string HttpsBase(std::string_view settingName, std::string_view value) {
    if (value.empty())
        return "";
    if (!IsHttpsAddress(value)) {
        engine::Log::Error("Settings", std::string(settingName), "is not an https address; ignored");
        return "";
    }
    // The accepted scheme puts a colon before the slashes, so this stops there at the latest and
    // back() never meets an empty view.
    while (value.back() == '/')
        value.remove_suffix(1);
    return std::string(value);
}

std::string HttpsBaseFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return HttpsBase(variable, value ? value : "");
}

}  // namespace game
