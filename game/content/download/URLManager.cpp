/*
 * Chooses a source tag by category and builds addresses from the base, the tag and the bundle
 * name. The base is checked on each read, so a changed setting takes effect with the next address.
 */
#include "game/content/download/URLManager.h"

#include <cstdlib>

#include "game/core/controller/HttpsSetting.h"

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
        // The empty tag sends a category to the HTTP source, so a new category goes there unless
        // it is added to the cases above.
        default:
            return "";
    }
}

bool URLManager::IsHttpsAddress(std::string_view address) {
    return game::IsHttpsAddress(address);
}

std::string URLManager::JoinPath(std::string_view first, std::string_view second) {
    // Slashes are trimmed at the joint only: "base//" and "/pack" give "base/pack".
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
    return game::HttpsBase("the bundle server address", bundleServerURL);
}

std::string URLManager::GetFullURL(const AssetInfo& request) const {
    // The inner join drops an empty tag, so a bundle "w1" gives "base/w1" without a tag and
    // "base/PlayAsset/w1" with one.
    return JoinPath(BaseURL(), JoinPath(getAWSURLByAssetCategory(request), request.Name));
}

void URLManager::Awake() {
    Singleton<URLManager>::Awake();
    if (const char* server = std::getenv("COLOURING_BUNDLE_SERVER"); server && *server)
        bundleServerURL = server;  // checked when read, so tests may set it directly
}
