// The registry of the four downloadable picture packs: which packs arrived this run, the packs downloaded before
// (fetched again at every start), the marking of their pictures in the central controller's lists, the lookup of
// the loaded pack that holds a picture, and the event that tells the chooser and the download popup of an arrival.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Bundle;
}
class AssetInfo;

// One picture pack's record.
class ImagesBundleDetails {
  public:
    int uniqueId = -1;
    std::string bundleName;
    bool isDownloaded = false;
    std::shared_ptr<const engine::Bundle> imageBundle;

    int getUniqueId() const { return uniqueId; }
    std::string getUniqueIdInStrings() const { return std::to_string(uniqueId); }
    const std::string& returnBundleName() const { return bundleName; }
    bool returnDownloadStauts() const { return isDownloaded; }
    void updateDownloadStatus(bool status) { isDownloaded = status; }
    void setImageBundle(std::shared_ptr<const engine::Bundle> bundle) { imageBundle = std::move(bundle); }
    const std::shared_ptr<const engine::Bundle>& returnBundle() const { return imageBundle; }
};

class BundleImageHandler : public engine::Component {
  public:
    static inline engine::Ref<BundleImageHandler> Instance;
    // A picture pack arrived and was recorded (also a pack asked for again while loaded).
    static inline engine::Event<const std::shared_ptr<AssetInfo>&> OnDownloadImageBundle;

    // The highest picture number a pack can deliver per mode family.
    static inline int imagesInBundleFunPaintAndColorFill = 193;
    static inline int imagesInBundleColorbyNumbers = 25;
    static inline int imagesInBundleWaterWow = 63;

    std::vector<ImagesBundleDetails> imagesBundleDetailsList;

    // The pack 1..4 whose range holds picture `name` of mode `modeName`; 0 for a built-in picture or a bad name.
    static int PackOfPicture(const std::string& name, const std::string& modeName);
    // The loaded pack bundle holding picture `name` of mode `modeName`; none while its pack has not arrived.
    static std::shared_ptr<const engine::Bundle> ReturnBundleBasedOnNameImageName(const std::string& name,
                                                                                  const std::string& modeName);
    // The pack name of a painting picture 1..107 by the packs' first ranges; empty otherwise.
    static std::string ReturnBundleNameBasedOnNameImageName(const std::string& name);

    // Queues picture pack `id` ("1" to "4"); any other text does nothing.
    void StartDownload(const std::string& id);
    // Pushes pack `id`'s arrival into the central controller's lists; pictures an arrived pack lacks stay hidden.
    void UpdateData(int id);
    // Marks every pack's pictures; run again once the central controller has listed its pictures.
    void UpdateAllPacks();
    // Appends the pack's id to the downloaded-pack list once.
    static void updatePlayerPref(const std::string& bundleName);
    // A request of the download queue has ended.
    void OnAssetBundleFinished(const std::shared_ptr<AssetInfo>& info);

    const ImagesBundleDetails* Record(int id) const;
    // The art path under which the art service draws a pack picture ("Packs/TapToFill/26"), for thumbnails.
    static std::string PackArtPath(const std::string& name, const std::string& modeName);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    engine::Subscription finished_;
    int artSource_ = -1;  // the art service's source of pack pictures
};
