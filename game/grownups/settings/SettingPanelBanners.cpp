// The settings panel's part in the other-apps banners: asking for the banner bundle and handing its arrival to the
// banner pages.
#include "engine/core/Log.h"
#include "engine/net/Reachability.h"
#include "engine/platform/Preferences.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/PreferenceKeys.h"
#include "game/grownups/Setting_Panel_New.h"
#include "game/grownups/apps/SpotAds_Screen.h"

void Setting_Panel_New::RequestForDownloadBannerBundle() {
    AssetBundleManager* bundles = AssetBundleManager::Instance.get();
    if (!bundles || bundles->isBundleContains(AssetBundleManager::assetNameMoreAppsBanner) ||
        isRequestedForDownloadBanner)
        return;
    isRequestedForDownloadBanner = true;
    if (engine::PlayerPrefs::GetInt(game::prefs::kIsMoreAppsBannerBundleDownloaded, 0) == 1 ||
        engine::Reachability::IsReachable())
        bundles->DownloadBannerBundle();
}

void Setting_Panel_New::OnBannerBundleDownloaded(bool downloaded) {
    isRequestedForDownloadBanner = false;
    if (!downloaded)
        return;
    // Every page that exists gets its banners, not only the one started last.
    for (SpotAds_Screen* page : SpotAds_Screen::LivePages())
        page->SetBannerImages();
}
