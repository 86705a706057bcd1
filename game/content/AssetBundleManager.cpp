#include "game/content/AssetBundleManager.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

namespace {

// In the order they are tried; the first that the lower-cased name contains decides.
constexpr std::pair<std::string_view, AssetCategory> kCategoryTests[] = {
    {"sound", AssetCategory::LanguagePack},
    {"worksheet", AssetCategory::Worksheets},
    {"certificates", AssetCategory::Certificates},
    {"speechfounder", AssetCategory::Speech},
    {"moreappsbanner", AssetCategory::MoreAppsBundle},
    {"tweducation", AssetCategory::TWVideo},
    {"zumpogarden", AssetCategory::CharacterConnection},
    {"zumporoomrewamp", AssetCategory::CharacterConnection},
    {"zumporoom", AssetCategory::CharacterConnection},
    {"imagesbundle", AssetCategory::NewModesImages},
    {"modebundle", AssetCategory::NewModes},
};

}  // namespace

bool AssetBundleManager::isBundleContains(const std::string& name) const {
    if (name.empty()) return false;
    auto it = dictDownloadedBundles.find(name);
    return it != dictDownloadedBundles.end() && it->second && it->second->myAsset;
}

std::shared_ptr<const engine::Bundle> AssetBundleManager::GetAssetBundle(const std::string& name) const {
    auto it = dictDownloadedBundles.find(name);
    if (it == dictDownloadedBundles.end() || !it->second) return nullptr;
    return it->second->myAsset;
}

AssetCategory AssetBundleManager::GetCategoryFromAssetBundleName(const std::string& name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& [part, category] : kCategoryTests)
        if (lower.find(part) != std::string::npos) return category;
    return AssetCategory::Other;
}
