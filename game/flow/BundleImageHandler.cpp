/*
 * Maps numbered pictures to four image packs, tracks which packs have arrived and serves their
 * pictures to the art service. Awake builds the records, passes their state to the central
 * controller's picture lists and adds the art source; OnEnable listens for finished downloads and
 * queues the packs saved in the preferences again. A finished pack is recorded, saved and applied
 * to the lists before listeners are told. The static lookups go through the shared Instance and
 * give null while a pack has no bundle.
 */
#include "game/flow/BundleImageHandler.h"

#include <algorithm>
#include <charconv>

#include "engine/content/Bundle.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Preferences.h"
#include "engine/render/ArtService.h"
#include "game/canvas/pinselo/PictureSource.h"
#include "game/content/AssetInfo.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/profiles/PreferenceKeys.h"
#include "game/flow/PreferenceKeys.h"
#include "game/grownups/review/PreferenceKeys.h"

namespace {

constexpr const char* kLabel = "BundleImageHandler";
constexpr std::string_view kArtPrefix = "Packs/";

// The decimal number a picture is named by; -1 for any other name.
int PictureNumber(const std::string& name) {
    int number = 0;
    const char* end = name.data() + name.size();
    auto [rest, error] = std::from_chars(name.data(), end, number);
    // The whole name must be a number: "12" gives 12, while "12a" and an empty name give -1. A
    // name such as "-5" does parse, and callers treat a negative number as no pack.
    return error == std::errc() && rest == end && !name.empty() ? number : -1;
}

// Pack 1 covers two separate ranges, so picture 60 is in pack 2 but picture 120 is in pack 1
// again. Numbers outside the ranges, such as 0 or 194, give 0 for no pack.
int TapPack(int n) {
    if ((n >= 1 && n <= 51) || (n >= 108 && n <= 193))
        return 1;
    if (n >= 52 && n <= 76)
        return 2;
    if (n >= 77 && n <= 97)
        return 3;
    if (n >= 98 && n <= 107)
        return 4;
    return 0;
}

std::string JoinWithCommas(const std::vector<std::string>& items) {
    std::string text;
    for (const auto& item : items)
        text += (text.empty() ? "" : ",") + item;
    return text;
}

// Whether an arrived pack carries the picture: the sample packs hold fewer pictures than their ranges.
bool PackHolds(const engine::Bundle& bundle, const std::string& mode, const std::string& name) {
    // Water pictures are looked up by their bare name, with or without the extension; the other
    // modes use the asset name built from the bundle's own name.
    if (mode == "WaterWow")
        return bundle.Contains(name) || bundle.Contains(name + ".png");
    return bundle.Contains(game::pinselo::PackAssetName(bundle.name(), mode, name));
}

void HideMissing(std::vector<ImageData>& list, const engine::Bundle& bundle, const std::string& mode, int pack) {
    // This only ever clears the flag. Pictures of other packs, and those that do not come from a
    // pack at all, keep their state.
    for (auto& record : list)
        if (record.isDownloaded && BundleImageHandler::PackOfPicture(record.ImageName, mode) == pack &&
            game::pinselo::IsPackPicture(record.ImageName, mode) && !PackHolds(bundle, mode, record.ImageName))
            record.isDownloaded = false;
}

}  // namespace

int BundleImageHandler::PackOfPicture(const std::string& name, const std::string& modeName) {
    const int n = PictureNumber(name);
    if (n < 0)
        return 0;
    if (modeName == "TapToFill" || modeName == "FillColors")
        return TapPack(n);
    if (modeName == "WaterWow")
        return n >= 1 && n <= imagesInBundleWaterWow ? 1 : 0;
    if (modeName == "ColorsByNumbers")
        return n >= 1 && n <= imagesInBundleColorbyNumbers ? 1 : 0;
    return 0;
}

std::shared_ptr<const engine::Bundle> BundleImageHandler::ReturnBundleBasedOnNameImageName(
    const std::string& name, const std::string& modeName) {
    const int pack = PackOfPicture(name, modeName);
    BundleImageHandler* registry = Instance.get();
    if (pack == 0 || !registry)
        return nullptr;
    const ImagesBundleDetails* record = registry->Record(pack);
    // The bundle stays null until its download has finished, so a known picture can still have no
    // bundle.
    return record ? record->imageBundle : nullptr;
}

std::string BundleImageHandler::ReturnBundleNameBasedOnNameImageName(const std::string& name) {
    const int n = PictureNumber(name);
    // The upper limit here is 107, lower than in TapPack: "60" gives "imagesbundle_2", while "120"
    // gives an empty string.
    const int pack = n >= 1 && n <= 107 ? TapPack(n) : 0;
    return pack ? "imagesbundle_" + std::to_string(pack) : std::string();
}

const ImagesBundleDetails* BundleImageHandler::Record(int id) const {
    for (const auto& record : imagesBundleDetailsList)
        if (record.uniqueId == id)
            return &record;
    return nullptr;
}

void BundleImageHandler::Awake() {
    // The first handler to wake keeps the shared place. A later one still fills its own records
    // but adds no art source.
    if (!Instance)
        Instance = this;
    // The ids match the pack numbers that TapPack returns, and the records must exist before
    // UpdateAllPacks walks them.
    for (int id = 1; id <= 4; ++id) {
        ImagesBundleDetails record;
        record.uniqueId = id;
        record.bundleName = "imagesbundle_" + std::to_string(id);
        imagesBundleDetailsList.push_back(std::move(record));
    }
    UpdateAllPacks();
    // Pack pictures are drawn by the art service like built-in art, so their thumbnails share its bounded cache.
    if (engine::Runtime* runtime = engine::Runtime::TryCurrent(); runtime && Instance.get() == this)
        artSource_ =
            runtime->Service<engine::ArtService>().AddSource([](std::string_view path) -> std::optional<std::string> {
                // Paths without the prefix are declined with an empty result. "Packs/WaterWow/7"
                // splits at the first slash after the prefix into mode "WaterWow" and name "7",
                // the reverse of what PackArtPath builds.
                if (path.substr(0, kArtPrefix.size()) != kArtPrefix)
                    return std::nullopt;
                const std::string_view rest = path.substr(kArtPrefix.size());
                const size_t slash = rest.find('/');
                if (slash == std::string_view::npos)
                    return std::nullopt;
                const std::string mode(rest.substr(0, slash));
                const std::string name(rest.substr(slash + 1));
                // The bundle is looked up on each request, so pictures of a pack that arrives
                // later can be served without adding the source again.
                auto bundle = ReturnBundleBasedOnNameImageName(name, mode);
                if (!bundle)
                    return std::nullopt;
                return bundle->LoadText(game::pinselo::PackAssetName(bundle->name(), mode, name));
            });
}

void BundleImageHandler::OnDestroy() {
    // A negative id means that no source was added, as with a second handler, so there is nothing
    // to remove.
    if (artSource_ >= 0)
        if (engine::Runtime* runtime = engine::Runtime::TryCurrent())
            runtime->Service<engine::ArtService>().RemoveSource(artSource_);
    artSource_ = -1;
}

std::string BundleImageHandler::PackArtPath(const std::string& name, const std::string& modeName) {
    return std::string(kArtPrefix) + modeName + "/" + name;
}

void BundleImageHandler::UpdateAllPacks() {
    for (const auto& record : imagesBundleDetailsList)
        UpdateData(record.uniqueId);
}

void BundleImageHandler::OnEnable() {
    engine::Ref<BundleImageHandler> self = this;
    // The subscription comes before the queueing below, so a pack that finishes at once is not
    // missed. The callback checks that the handler still exists.
    finished_ = engine::Subscription(AssetBundleDownloader::OnDownloadedAssetBundle,
                                     [self](const std::shared_ptr<AssetInfo>& info) {
                                         if (BundleImageHandler* registry = self.get())
                                             registry->OnAssetBundleFinished(info);
                                     });
    AssetBundleDownloader* downloader = AssetBundleDownloader::Instance.get();
    for (const std::string& entry : GameUIController::StringToListConvert(
             engine::PlayerPrefs::GetString(game::prefs::kDownloadedImageBundlesList, ""), ',')) {
        const int id = PictureNumber(entry);
        // An entry that is not a number becomes -1, which matches no record and is skipped with a
        // warning, so one bad entry does not stop the rest.
        const ImagesBundleDetails* record = Record(id);
        if (!record) {
            engine::Log::Warning(kLabel, "the downloaded-pack list names no pack:", entry);
            continue;
        }
        if (downloader)
            downloader->SetAssetPackInQueueForDownload(std::make_shared<AssetInfo>(record->bundleName));
    }
}

void BundleImageHandler::OnDisable() {
    // Replacing the subscription with an empty one ends the listening until the next OnEnable.
    finished_ = {};
}

void BundleImageHandler::StartDownload(const std::string& id) {
    // Only an id of one character is looked up, which is enough for packs 1 to 4: "3" is found,
    // "03" is refused. An empty id is ignored without a log entry.
    const ImagesBundleDetails* record = id.size() == 1 ? Record(PictureNumber(id)) : nullptr;
    if (!record) {
        if (!id.empty())
            engine::Log::Error(kLabel, "no picture pack", id);
        return;
    }
    AssetBundleDownloader* downloader = AssetBundleDownloader::Instance.get();
    if (!downloader) {
        engine::Log::Error(kLabel, "no download queue for the picture pack", id);
        return;
    }
    engine::Log::Info(kLabel, "queue picture pack", id, record->bundleName);
    downloader->SetAssetPackInQueueForDownload(std::make_shared<AssetInfo>(record->bundleName));
}

void BundleImageHandler::UpdateData(int id) {
    GameUIController* central = GameUIController::Instance.get();
    ImagesBundleDetails* record = nullptr;
    for (auto& candidate : imagesBundleDetailsList)
        if (candidate.uniqueId == id)
            record = &candidate;
    if (!central || id == -1 || !record)
        return;
    const bool arrived = record->isDownloaded;
    // The updates for the whole pack run first and HideMissing then takes back the pictures the
    // bundle lacks. In the opposite order an update could mark those pictures as downloaded again.
    central->UpdateFunPaintAndColorFillImageData(arrived, id);
    central->UpdateColorbyNumbersImageData(arrived, id);
    central->UpdateWaterWowImageData(arrived, id);
    if (!arrived || !record->imageBundle)
        return;
    const engine::Bundle& bundle = *record->imageBundle;
    HideMissing(central->imageDataList, bundle, "TapToFill", id);
    HideMissing(central->colorByNumberImageDataList, bundle, "ColorsByNumbers", id);
    HideMissing(central->waterWowimageDataList, bundle, "WaterWow", id);
}

void BundleImageHandler::updatePlayerPref(const std::string& bundleName) {
    if (bundleName.empty())
        return;
    // The id is what follows the last underscore: "imagesbundle_3" gives "3". A name without an
    // underscore, or ending in one, saves nothing.
    const size_t underscore = bundleName.rfind('_');
    const std::string id = underscore == std::string::npos ? std::string() : bundleName.substr(underscore + 1);
    if (id.empty())
        return;
    const std::string list = engine::PlayerPrefs::GetString(game::prefs::kDownloadedImageBundlesList, "");
    // Entries are compared whole: a pack 1 recorded must not hide a later pack 11.
    const auto entries = GameUIController::StringToListConvert(list, ',');
    if (std::find(entries.begin(), entries.end(), id) != entries.end())
        return;
    // The comma goes in front of each id, so starting from an empty list packs 2 and 1 are stored
    // as ",2,1".
    engine::PlayerPrefs::SetString(game::prefs::kDownloadedImageBundlesList, list + "," + id);
}

void BundleImageHandler::OnAssetBundleFinished(const std::shared_ptr<AssetInfo>& info) {
    // The download event also reports other kinds of assets and other states; only a downloaded
    // picture pack goes further.
    if (!info || info->Category() != AssetCategory::NewModesImages || info->Status != MyAssetBundleStatus::Downloaded)
        return;
    ImagesBundleDetails* record = nullptr;
    for (auto& candidate : imagesBundleDetailsList)
        if (candidate.bundleName == info->Name)
            record = &candidate;
    if (!record) {
        engine::Log::Warning(kLabel, "not a picture pack:", info->Name);
        return;
    }
    // Checked before the record is touched, so a pack is not marked as downloaded without a bundle
    // to read from.
    if (!info->myAsset) {
        engine::Log::Error(kLabel, "picture pack", info->Name, "reported loaded without its bundle");
        return;
    }
    // Status and bundle must both be set before UpdateData, which reads the two to fill the lists
    // and hide missing pictures.
    record->updateDownloadStatus(true);
    record->setImageBundle(info->myAsset);
    updatePlayerPref(info->Name);
    UpdateData(record->uniqueId);
    // A patch pack is struck from the list of pending packs by its full name. It does not itself
    // trigger the review flag below.
    if (info->isODRPatchBundle) {
        std::vector<std::string> pending = GameUIController::StringToListConvert(
            engine::PlayerPrefs::GetString(game::prefs::kNewPackToDownloadImageBundle, ""), ',');
        pending.erase(std::remove(pending.begin(), pending.end(), info->Name), pending.end());
        engine::PlayerPrefs::SetString(game::prefs::kNewPackToDownloadImageBundle, JoinWithCommas(pending));
    } else {
        const auto arrived = std::count_if(imagesBundleDetailsList.begin(), imagesBundleDetailsList.end(),
                                           [](const ImagesBundleDetails& r) { return r.isDownloaded; });
        // The count includes the pack just marked above, so the flag is set from the second
        // arrived pack on.
        if (arrived > 1)
            engine::PlayerPrefs::SetInt(game::prefs::kShouldShowNativeReview, 1);
    }
    // Sent last, so listeners find the record, the preferences and the picture lists already
    // updated. Reports turned away above do not reach them.
    OnDownloadImageBundle.Invoke(info);
}
