// The popup "worksheetZoomPopup": one worksheet shown large, with print and share buttons that capture the shown
// worksheet and hand the picture to the share and print service. Keyboard mode offers sharing only.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class WorksheetZoomPopup : public engine::Component {
  public:
    static constexpr const char* kScreenName = "worksheetZoomPopup";
    engine::Ref<engine::GameObject> zoomContent;  // holds the image "worksheet_Image"
    engine::Ref<engine::GameObject> btnShare, btnPrint;

    // Writes the worksheet drawn by `artPath` as a JPG on white ("Child_1.jpg" in the data folder) and gives its
    // path; empty (logged) when there is nothing to capture or the file cannot be written.
    static std::string CaptureWorksheet(const std::string& artPath);

    void onBackBtnClick(engine::GameObject* button);
    void onBtnPrintClick(engine::GameObject* button);
    void onBtnShareClick(engine::GameObject* button);

    void Start() override;
    void OnDisable() override;

  private:
    void callPrint();
    void callShare();
    // Input gate, click, press; false when the gate is closed.
    bool TakePress(engine::GameObject* button);
    std::string shownArt_;
};
