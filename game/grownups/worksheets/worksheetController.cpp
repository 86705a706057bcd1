/*
 * Keeps the state of the five worksheets and fetches the one bundle that holds the pictures of
 * those not free. DownloadAssetFromServer marks a record and queues the bundle; when it ends,
 * OnDownloadedAssetBundle updates the records, stores the id and raises
 * OnWorksheetDownloadCompleted for the page. The ids a user has asked for live in a preference as
 * a comma-separated list, mirrored in lstManuallyDownloaded. OnEnable must build the records
 * before Start runs StartupCheck, which restores their state from that list.
 */
#include "game/grownups/worksheets/worksheetController.h"

#include <algorithm>
#include <charconv>

#include "engine/assets/BundleArt.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/AssetInfo.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/grownups/PreferenceKeys.h"

namespace {

constexpr const char* kLabel = "worksheetController";

// A stored item as a worksheet id: a decimal 1 to 5; 0 otherwise.
int ParseId(std::string_view item) {
    int value = 0;
    auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
    // The whole item must be used up, so "3x" gives 0. from_chars skips no leading blanks either,
    // so " 3" would give 0 too; that is why callers trim first.
    if (error != std::errc() || end != item.data() + item.size() || value < 1 || value > 5)
        return 0;
    return value;
}

// Keeps empty items: "1,,3" gives three items, "1," gives "1" and an empty one, and an empty text
// gives a single empty item. Callers have to skip or reject those.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string::npos ? text.size() : comma;
        items.push_back(text.substr(start, end - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return items;
}

// Without a bundle manager the bundle counts as not registered.
bool BundleRegistered() {
    AssetBundleManager* bundles = AssetBundleManager::Instance.get();
    return bundles && bundles->isBundleContains(worksheetController::kBundleName);
}

}  // namespace

// Cleans a stored list: blanks and empty items go, items that are no id are logged and dropped,
// and repeats are removed while the first order is kept. "1, 3,3,9" becomes "1,3".
std::string worksheetController::Normalise(const std::string& stored) {
    std::vector<int> ids;
    for (const std::string& raw : Split(stored)) {
        const std::string item(engine::TrimAscii(raw));
        if (item.empty())
            continue;
        const int id = ParseId(item);
        if (id == 0) {
            engine::Log::Error(kLabel, "dropped a stored worksheet item that is no id 1 to 5:", item);
            continue;
        }
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    }
    std::string joined;
    for (int id : ids)
        joined += (joined.empty() ? "" : ",") + std::to_string(id);
    return joined;
}

// The first controller to wake stays the shared one; OnDestroy clears the reference only if it
// points to this object.
void worksheetController::Awake() {
    if (!Instance)
        Instance = this;
}

void worksheetController::OnDestroy() {
    if (Instance.get() == this)
        Instance = nullptr;
}

void worksheetController::OnEnable() {
    isFillWorksheetVerification = true;
    // The records are rebuilt from scratch, so pointers obtained from Find before this are no
    // longer valid. Ids run from 1 to 5, the same range ParseId accepts. Id 3 gets the asset name
    // "worksheet_3".
    lstWorksheets.clear();
    for (int id = 1; id <= 5; ++id)
        lstWorksheets.push_back(
            {id, "Worksheet " + std::to_string(id), "worksheet_" + std::to_string(id), false,
             std::find(freeWorksheetNumber.begin(), freeWorksheetNumber.end(), id) != freeWorksheetNumber.end(),
             false});
    // StartupCheck compares ids with this count, so the free worksheets have to be the lowest ids:
    // with two free ones, 1 and 2 need no bundle and 3 does.
    DefaultWorksheetBundle = static_cast<int>(freeWorksheetNumber.size());
    finished_ = engine::Subscription(AssetBundleDownloader::OnDownloadedAssetBundle,
                                     [this](const std::shared_ptr<AssetInfo>& info) { OnDownloadedAssetBundle(info); });
}

void worksheetController::OnDisable() {
    finished_.reset();
}

void worksheetController::Start() {
    if (!IsWorksheetModuleEnable)
        return;
    StartupCheck();
    // -1 adds no id; the call tidies the stored list and fills lstManuallyDownloaded, without
    // which isWorksheetBundleDownloaded finds nothing.
    addValueInPref(-1);
}

void worksheetController::StartupCheck() {
    const std::string stored = engine::PlayerPrefs::GetString(game::prefs::kWorksheetBundleDownloadDataDetails, "1");
    if (engine::TrimAscii(stored).empty() || !isFillWorksheetVerification)
        return;
    // Lowered while the check runs, so a nested call would return at the test above.
    isFillWorksheetVerification = false;
    const std::vector<std::string> items = Split(stored);
    // One stored id beyond the free ones is enough to need the bundle. All those sheets share it,
    // so the loop stops after the first: with one free sheet, "1,3,4" queues the bundle once, at
    // 3.
    for (const std::string& item : items)
        if (ParseId(engine::TrimAscii(item)) > DefaultWorksheetBundle) {
            if (!BundleRegistered())
                QueueBundle();
            break;
        }
    for (const std::string& item : items) {
        const int id = ParseId(engine::TrimAscii(item));
        // The bundle is tested again here, so a record counts as downloaded only when its picture
        // can really come from a registered bundle.
        if (id > DefaultWorksheetBundle && BundleRegistered())
            if (Worksheet* record = Find(id)) {
                record->isBundleDownloaded = true;
                record->isStartBundleDownload = false;
            }
    }
    isFillWorksheetVerification = true;
}

void worksheetController::QueueBundle() {
    AssetBundleDownloader* queue = AssetBundleDownloader::Instance.get();
    if (!queue) {
        engine::Log::Error(kLabel, "no download queue; the worksheets are not fetched");
        return;
    }
    queue->SetAssetPackInQueueForDownload(std::make_shared<AssetInfo>(kBundleName));
}

// Joins the id to the stored list and lets Normalise sort out the result: "1,3" plus 3 stays
// "1,3", and an empty list plus 3 gives "3". A value of 0 or below adds nothing, but the list is
// still cleaned and written back.
void worksheetController::addValueInPref(int Val) {
    std::string stored = engine::PlayerPrefs::GetString(game::prefs::kWorksheetBundleDownloadDataDetails, "1");
    if (Val > 0)
        stored += "," + std::to_string(Val);
    const std::string normal = Normalise(stored);
    engine::PlayerPrefs::SetString(game::prefs::kWorksheetBundleDownloadDataDetails, normal);
    lstManuallyDownloaded.clear();
    for (const std::string& item : Split(normal))
        if (!item.empty())
            lstManuallyDownloaded.push_back(item);
}

// Returns a pointer into lstWorksheets, or null for an unknown id; it holds until OnEnable
// rebuilds the list.
worksheetController::Worksheet* worksheetController::Find(int id) {
    for (Worksheet& record : lstWorksheets)
        if (record.id == id)
            return &record;
    return nullptr;
}

const worksheetController::Worksheet* worksheetController::Find(int id) const {
    for (const Worksheet& record : lstWorksheets)
        if (record.id == id)
            return &record;
    return nullptr;
}

// Needs both the record's flag and the id in the stored list. One finished bundle sets the flag on
// all five records, but only the sheet asked for is stored, so after a request for 3 a sheet 2
// that was never asked for still shows as not downloaded.
bool worksheetController::isWorksheetBundleDownloaded(int WorksheetID) const {
    const Worksheet* record = Find(WorksheetID);
    return record && record->isBundleDownloaded &&
           std::find(lstManuallyDownloaded.begin(), lstManuallyDownloaded.end(), std::to_string(WorksheetID)) !=
               lstManuallyDownloaded.end();
}

bool worksheetController::isWorksheetBundleDownloading(int WorksheetID) const {
    const Worksheet* record = Find(WorksheetID);
    return record && record->isStartBundleDownload;
}

std::string worksheetController::getWorksheetName(int WorksheetID) const {
    const Worksheet* record = Find(WorksheetID);
    return record ? record->WorksheetType : std::string();
}

void worksheetController::DownloadAssetFromServer(int assetBundleId) {
    Worksheet* record = Find(assetBundleId);
    if (!record) {
        engine::Log::Error(kLabel, "no worksheet", assetBundleId, "to download");
        return;
    }
    // The id is noted before the bundle is queued, because the bundle's result does not say which
    // sheet was wanted; OnDownloadedAssetBundle reads it from here.
    assetBundleId_last = assetBundleId;
    record->isStartBundleDownload = true;
    QueueBundle();
}

void worksheetController::OnDownloadedAssetBundle(const std::shared_ptr<AssetInfo>& info) {
    if (!info || info->Category() != AssetCategory::Worksheets)
        return;
    // Only a worksheet request settles the worksheet asked for last: a banner or speech bundle ending meanwhile
    // leaves it waiting.
    isAnyDownloading = false;
    Worksheet* record = Find(assetBundleId_last);
    // The id is copied and the field reset before any event is raised, so a handler can ask for
    // another sheet without having its request wiped. If no sheet was waiting, record is null and
    // no event goes out.
    const int id = assetBundleId_last;
    assetBundleId_last = -1;
    if (info->Status == MyAssetBundleStatus::Downloaded) {
        for (Worksheet& each : lstWorksheets) {
            each.isBundleDownloaded = true;
            each.isStartBundleDownload = false;
        }
        if (record) {
            // Stored before the event, so that a handler asking isWorksheetBundleDownloaded
            // already gets true.
            addValueInPref(id);
            OnWorksheetDownloadCompleted.Invoke(id, true);
        }
        return;
    }
    // Any other status counts as a failure and touches only the sheet asked for; the other records
    // keep their state.
    if (record) {
        record->isBundleDownloaded = false;
        record->isStartBundleDownload = false;
        OnWorksheetDownloadCompleted.Invoke(id, false);
    }
}

// Gives the art path of a sheet's picture. Free sheets use the art folder, as in
// "Art/Worksheets/worksheet_1", and need no bundle; the others come from the bundle under their
// bare name, as in "worksheet_3". On failure the reason is logged and the picture is returned
// without a path.
worksheetController::Picture worksheetController::getSpriteFromDownloadAsset(int CurrentWorksheetId) const {
    Picture picture;
    const Worksheet* record = Find(CurrentWorksheetId);
    if (!record) {
        engine::Log::Error(kLabel, "no worksheet", CurrentWorksheetId);
        return picture;
    }
    engine::Log::Info(kLabel, "Current Sprite: " + record->assetBundleName);
    if (std::find(freeWorksheetNumber.begin(), freeWorksheetNumber.end(), CurrentWorksheetId) !=
        freeWorksheetNumber.end()) {
        picture.artPath = "Art/Worksheets/" + record->assetBundleName;
        return picture;
    }
    AssetBundleManager* bundles = AssetBundleManager::Instance.get();
    std::shared_ptr<const engine::Bundle> bundle = bundles ? bundles->GetAssetBundle(kBundleName) : nullptr;
    if (!bundle) {
        engine::Log::Error(kLabel, "the worksheet bundle is not loaded; no picture for", record->assetBundleName);
        return picture;
    }
    // The bundle's line art ("worksheet_N.svg"), drawn by the art service at the size it is shown.
    if (engine::BundleArt::SvgOf(*bundle, record->assetBundleName + ".svg")) {
        // The bundle is added to BundleArt before the bare name is handed out, since that name
        // refers to art inside the bundle.
        engine::BundleArt::Instance().Add(bundle);
        picture.artPath = record->assetBundleName;
        return picture;
    }
    engine::Log::Error(kLabel, "the worksheet bundle has no picture", record->assetBundleName);
    return picture;
}
