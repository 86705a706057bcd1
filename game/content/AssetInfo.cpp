/*
 * Gives a status its log text and answers a request's category and source tag by asking the bundle
 * registry and the URL table afresh on each call, so neither answer is stored in the record.
 */
#include "game/content/AssetInfo.h"

#include "game/content/AssetBundleManager.h"
#include "game/content/download/URLManager.h"

const char* game::MyAssetBundleStatusName(MyAssetBundleStatus status) {
    switch (status) {
        case MyAssetBundleStatus::NoError:
            return "NoError";
        case MyAssetBundleStatus::NoVersionCached:
            return "NoVersionCached";
        case MyAssetBundleStatus::HashNull:
            return "HashNull";
        case MyAssetBundleStatus::NetworkError:
            return "NetworkError";
        case MyAssetBundleStatus::Error:
            return "Error";
        case MyAssetBundleStatus::Downloaded:
            return "Downloaded";
        case MyAssetBundleStatus::Waiting:
            return "Waiting";
    }
    // Reached only by a number outside the enum, such as 7 cast to it.
    return "Unknown";
}

AssetCategory AssetInfo::Category() const {
    return AssetBundleManager::GetCategoryFromAssetBundleName(Name);
}

std::string AssetInfo::URL() const {
    return URLManager::getAWSURLByAssetCategory(*this);
}
