/*
 * Holds the web-service settings as an optional override over the environment, guarded by one
 * mutex. While an override is set both values come from it, even if empty; the base address passes
 * the https check from either source.
 */
#include "game/core/controller/WebServiceSettings.h"

#include <cstdlib>
#include <mutex>

#include "game/core/controller/HttpsSetting.h"

namespace game {
namespace {

std::mutex g_mutex;
std::optional<std::pair<std::string, std::filesystem::path>> g_override;

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::string WebServiceSettings::BaseUrl() {
    std::string url;
    {
        std::lock_guard lock(g_mutex);
        url = g_override ? g_override->first : Env("COLOURING_SERVICE_URL");
    }
    // Runs after the lock is released: the check may log, and url is already a copy.
    return HttpsBase("COLOURING_SERVICE_URL", url);
}

std::filesystem::path WebServiceSettings::CaFile() {
    std::lock_guard lock(g_mutex);
    return g_override ? g_override->second : std::filesystem::path(Env("COLOURING_SERVICE_CA_FILE"));
}

std::string WebServiceSettings::ProductName() {
    return COLOURING_PRODUCT_NAME;
}

std::string WebServiceSettings::AppVersion() {
    return COLOURING_PRODUCT_VERSION;
}

void WebServiceSettings::Override(std::string baseUrl, std::filesystem::path caFile) {
    std::lock_guard lock(g_mutex);
    g_override = std::make_pair(std::move(baseUrl), std::move(caFile));
}

void WebServiceSettings::Reset() {
    std::lock_guard lock(g_mutex);
    g_override.reset();
}

}  // namespace game
