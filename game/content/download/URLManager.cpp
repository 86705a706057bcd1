#include "game/content/download/URLManager.h"

#include <cctype>
#include <cstdlib>

#include "engine/platform/Log.h"

std::string URLManager::getAWSURLByAssetCategory(const AssetInfo& request) {
    switch (request.Category()) {
        case AssetCategory::LanguagePack:
        case AssetCategory::Speech:
        case AssetCategory::MoreAppsBundle:
        case AssetCategory::TWVideo:
        case AssetCategory::NewModesImages:
        case AssetCategory::NewModes:
        case AssetCategory::CharacterConnection:
        case AssetCategory::Worksheets:
            return kPlayAssetTag;
        default:
            return "";
    }
}

bool URLManager::IsHttpsAddress(std::string_view address) {
    constexpr std::string_view scheme = "https://";
    if (address.size() <= scheme.size())
        return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(address[i])) != scheme[i])
            return false;
    return true;
}

std::string URLManager::JoinPath(std::string_view first, std::string_view second) {
    while (!first.empty() && first.back() == '/')
        first.remove_suffix(1);
    while (!second.empty() && second.front() == '/')
        second.remove_prefix(1);
    if (first.empty())
        return std::string(second);
    if (second.empty())
        return std::string(first);
    return std::string(first) + "/" + std::string(second);
}

std::string URLManager::BaseURL() const {
    if (bundleServerURL.empty())
        return "";
    if (!IsHttpsAddress(bundleServerURL)) {
        engine::Log::Warning(
            "Asset Flow:", "the bundle server address is not an https address; ignored:", bundleServerURL);
        return "";
    }
    return bundleServerURL;
}

std::string URLManager::GetFullURL(const AssetInfo& request) const {
    return JoinPath(BaseURL(), JoinPath(getAWSURLByAssetCategory(request), request.Name));
}

void URLManager::Awake() {
    Singleton<URLManager>::Awake();
    if (const char* server = std::getenv("COLOURING_BUNDLE_SERVER"); server && *server)
        bundleServerURL = server;
}
