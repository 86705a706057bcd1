// The printable worksheets: five records (worksheet 1 built in, 2 to 5 from the bundle "worksheet_all"), the
// stored list of the ones the user has downloaded ("WorksheetBundleDownloadDataDetails", e.g. "1,4,2"), the bundle
// request, and the completion event the worksheets page listens to.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class AssetInfo;

class worksheetController : public engine::Component {
  public:
    struct Worksheet {
        int id = 0;
        std::string WorksheetType;    // "Worksheet 1" ...
        std::string assetBundleName;  // "worksheet_1" ...
        bool isBundleNewAvaiable = false;
        bool isBundleDownloaded = false;
        bool isStartBundleDownload = false;
    };

    static constexpr const char* kBundleName = "worksheet_all";
    static inline engine::Ref<worksheetController> Instance;
    static inline bool IsWorksheetModuleEnable = true;
    // A requested worksheet download ended: its id and whether it succeeded.
    static inline engine::Event<int, bool> OnWorksheetDownloadCompleted;
    static inline bool isAnyDownloading = false;

    std::vector<Worksheet> lstWorksheets;
    int currentlyZoomWorksheet = 0;
    std::vector<int> freeWorksheetNumber{1};
    int DefaultWorksheetBundle = 1;
    bool isFillWorksheetVerification = true;
    int assetBundleId_last = -1;
    std::vector<std::string> lstManuallyDownloaded;

    // The stored list normalised: split at ",", empty items and items that are no id 1 to 5 dropped (logged),
    // repeats dropped keeping the first, joined with ",".
    static std::string Normalise(const std::string& stored);

    bool isWorksheetBundleDownloaded(int WorksheetID) const;
    bool isWorksheetBundleDownloading(int WorksheetID) const;
    std::string getWorksheetName(int WorksheetID) const;
    static std::string GetWorksheetBundleName() { return kBundleName; }
    // The worksheet's picture as an art path: built in for a free id, else from the registered bundle. Empty
    // (logged) when it is missing.
    struct Picture {
        std::string artPath;
        bool empty() const { return artPath.empty(); }
    };
    Picture getSpriteFromDownloadAsset(int CurrentWorksheetId) const;
    void DownloadAssetFromServer(int assetBundleId);
    // Records an id (appended, then normalised); 0 or less only normalises.
    void addValueInPref(int Val);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The handler of the download queue's finished event.
    void OnDownloadedAssetBundle(const std::shared_ptr<AssetInfo>& info);

  private:
    Worksheet* Find(int id);
    const Worksheet* Find(int id) const;
    void StartupCheck();
    static void QueueBundle();
    engine::Subscription finished_;
};
