/*
 * Forwards the end of a banner bundle request to the Setting_Panel_New on the same object,
 * subscribed only from OnEnable to OnDisable.
 */
#include "game/grownups/settings/BannerBundleWatch.h"

#include "game/content/AssetInfo.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/grownups/Setting_Panel_New.h"

using game::BannerBundleWatch;

void BannerBundleWatch::OnEnable() {
    finished_ = engine::Subscription(
        AssetBundleDownloader::OnDownloadedAssetBundle, [this](const std::shared_ptr<AssetInfo>& info) {
            // The event also carries other categories, which are passed over like a null info.
            if (!info || info->Category() != AssetCategory::MoreAppsBundle)
                return;
            // Any status other than Downloaded reaches the panel as false.
            if (auto* panel = gameObject().GetComponent<Setting_Panel_New>())
                panel->OnBannerBundleDownloaded(info->Status == MyAssetBundleStatus::Downloaded);
        });
}

void BannerBundleWatch::OnDisable() {
    finished_.reset();
}
