// The four picture packs of a player who downloaded them, handed over as the download queue hands over a pack that
// arrived: registered by name, then the queue's finished event, so the game's own arrival handling runs.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/content/Bundle.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/AssetInfo.h"
#include "game/content/download/AssetBundleDownloader.h"

namespace bench {

// False when a pack's file (built by the bundles target) cannot be opened.
inline bool PicturePacksArrive() {
    for (int pack = 1; pack <= 4; ++pack) {
        const std::string name = "imagesbundle_" + std::to_string(pack);
        auto bundle = engine::Bundle::OpenFile(std::filesystem::path(COLOURING_BUNDLES) / name);
        if (!bundle)
            return false;
        auto info = std::make_shared<AssetInfo>(name);
        info->myAsset = std::make_shared<const engine::Bundle>(std::move(*bundle));
        info->Status = MyAssetBundleStatus::Downloaded;
        AssetBundleManager::dictDownloadedBundles[name] = info;
        AssetBundleDownloader::OnDownloadedAssetBundle.Invoke(info);
    }
    return true;
}

}  // namespace bench
