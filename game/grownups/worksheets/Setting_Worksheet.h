// The worksheets page (the settings panel's Worksheets tab): five slots "WorkSheet_1".."WorkSheet_5" with their
// picture, download button and progress, the slot grid laid out by screen shape, and the printables site. A
// finished download opens its worksheet in the zoom popup.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class AssetInfo;

class Setting_Worksheet : public engine::Component {
  public:
    std::string currentActive = "WorkSheet";
    bool isCalledWorkSheetFromPopup = false;
    engine::Ref<engine::GameObject> tran_WorkSheet;  // the slots' container (the "WorkSheet" section)
    std::vector<engine::Ref<engine::GameObject>> lstWorkSheetObject;
    std::string downloadingworksheetName;
    engine::Ref<engine::Text> worksheetBundlePercentageText;
    engine::Ref<engine::GameObject> currentDownloadWorksheetObj;
    engine::Ref<engine::GameObject> currentDownloadButtontransform;
    std::string pageUrl;

    // A slot's worksheet id: the second item of its name split at "_"; 0 when it has none.
    static int SlotId(const engine::GameObject& slot);
    // The slot grid of a screen shape: columns, cell width and height.
    struct Grid {
        int columns;
        float cellWidth, cellHeight;
    };
    static Grid GridFor(bool tallScreen);

    void onTopPanelButtonClick(engine::GameObject* button);
    void onWorkSheetButtonClick(engine::GameObject* button);
    void onPintrestButtonClick(engine::GameObject* button);
    void onDownloadButtonClick(engine::GameObject* button);
    void onZoomButtonClick(engine::GameObject* button);
    void onCloseClick(engine::GameObject* button);
    void OpenCloseTabSelectionDetails(const std::string& currentScreen, bool isOpen, bool isEnableCanvas);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void startDownloadworksheet(engine::GameObject* button);
    void OnCompleted(int id, bool ok);
    void OnProgress(const std::shared_ptr<AssetInfo>& info);
    void SetWorkSheetForScreens();
    void Feedback();
    engine::GameObject* Part(engine::GameObject* slot, const std::string& path) const;
    engine::GameObject* SlotOf(engine::GameObject* button) const;
    int downloadingId_ = 0;
    engine::Subscription completed_, progress_;
};
