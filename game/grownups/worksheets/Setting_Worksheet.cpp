/*
 * Runs the worksheets page: it shows per slot whether its sheet is downloaded, loading or still to
 * fetch, and starts downloads through worksheetController. A press leads to
 * startDownloadworksheet, which remembers the slot and its id; progress events then update that
 * slot's percentage, and OnCompleted restores the slot and opens the zoom popup on success. One
 * download runs at a time, guarded by the static worksheetController::isAnyDownloading. OnEnable
 * rebuilds the slot states and subscribes to the events, and OnDisable drops the subscriptions.
 * Slots are known by object name, from which SlotId reads the worksheet id.
 */
#include "game/grownups/worksheets/Setting_Worksheet.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/content/AssetInfo.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/content/rtl/ArabicLanguageController.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/device/ResolutionDetector.h"
#include "game/core/input/InputController.h"
#include "game/core/screens/StackManager.h"
#include "game/core/ui/ScreenPress.h"
#include "game/grownups/Setting_Panel_New.h"
#include "game/grownups/ShopController.h"
#include "game/grownups/worksheets/worksheetController.h"

using game::ScreenPress;

namespace {

constexpr const char* kLabel = "Setting_Worksheet";

// Accepts null, so the result of Part can be passed straight in: a slot that lacks the part is
// left as it is.
void Show(engine::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// Does nothing when the object is null or has no Button.
void SetClickable(engine::GameObject* object, bool on) {
    if (object)
        if (auto* button = object->GetComponent<engine::Button>())
            button->SetInteractable(on);
}

// Without a resolution detector the answer is false, which selects the single-row grid.
bool TallScreen() {
    ResolutionDetector* screen = ResolutionDetector::Instance.get();
    return screen && (screen->screenType == ScreenType::ExtraTall || screen->screenType == ScreenType::Tall);
}

}  // namespace

// "WorkSheet_3" and "WorkSheet_3_x" both give 3. The item must be a number to its last character,
// so "WorkSheet_3a" and "WorkSheet_" give 0, an id for which worksheetController has no record.
int Setting_Worksheet::SlotId(const engine::GameObject& slot) {
    const std::string& name = slot.name();
    const auto first = name.find('_');
    if (first == std::string::npos)
        return 0;
    const auto second = name.find('_', first + 1);
    const std::string item =
        name.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    int id = 0;
    auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), id);
    return error == std::errc() && end == item.data() + item.size() ? id : 0;
}

// SetWorkSheetForScreens takes the first value as the number of rows: 1 means one row of five
// slots, 2 means two rows of up to three. The other two values are the cell's width and height
// before scaling.
Setting_Worksheet::Grid Setting_Worksheet::GridFor(bool tallScreen) {
    return tallScreen ? Grid{2, 195, 240} : Grid{1, 224, 276};
}

// Finds a part by its path below the slot, such as "DownlodingProgress/DownloadPer". The names are
// lookup keys, spelling included: one that doesn't match gives null, and Show and SetClickable
// then pass over it without a log line.
engine::GameObject* Setting_Worksheet::Part(engine::GameObject* slot, const std::string& path) const {
    if (!slot)
        return nullptr;
    engine::Transform* found = slot->transform().Find(path);
    return found ? &found->gameObject() : nullptr;
}

// Goes up exactly one level, so a button has to be a direct child of its slot for the slot's name
// to be read.
engine::GameObject* Setting_Worksheet::SlotOf(engine::GameObject* button) const {
    engine::Transform* parent = button ? button->transform().parent() : nullptr;
    return parent ? &parent->gameObject() : nullptr;
}

// Brings the slots in line with worksheetController each time the page is shown. A slot is in one
// of three states: downloaded, downloading or waiting for a press.
void Setting_Worksheet::OnEnable() {
    currentDownloadButtontransform = nullptr;
    worksheetController* sheets = worksheetController::Instance.get();
    for (const auto& ref : lstWorkSheetObject) {
        engine::GameObject* slot = ref.get();
        if (!slot || !sheets)
            continue;
        const int id = SlotId(*slot);
        engine::GameObject* image = Part(slot, "worksheetImage");
        if (sheets->isWorksheetBundleDownloaded(id)) {
            SetClickable(image, true);
            Show(Part(slot, "DownlodingProgress"), false);
            Show(Part(slot, "Btn_Download"), false);
            if (image)
                if (auto* picture = image->GetComponent<engine::Image>())
                    picture->SetColor(engine::Color::white());
        } else if (sheets->isWorksheetBundleDownloading(id)) {
            // The sheet was asked for earlier and has not been settled. The slot, percentage text
            // and id are taken up again so that OnProgress and OnCompleted act on this slot, and
            // the request is sent to the controller once more.
            Show(Part(slot, "Btn_Download"), false);
            Show(Part(slot, "DownlodingProgress"), true);
            worksheetController::isAnyDownloading = true;
            currentDownloadWorksheetObj = slot;
            currentDownloadButtontransform = Part(slot, "Btn_Download");
            if (engine::GameObject* per = Part(slot, "DownlodingProgress/DownloadPer"))
                worksheetBundlePercentageText = per->GetComponent<engine::Text>();
            downloadingId_ = id;
            sheets->DownloadAssetFromServer(id);
        } else {
            Show(Part(slot, "Btn_Download"), true);
            Show(Part(slot, "DownlodingProgress"), false);
        }
    }
    // Opens the section again that OnDisable may have hidden.
    OpenCloseTabSelectionDetails(currentActive, true, false);
    // Both callbacks capture this, so the subscriptions are kept in members and released in
    // OnDisable.
    completed_ = engine::Subscription(worksheetController::OnWorksheetDownloadCompleted,
                                      [this](int id, bool ok) { OnCompleted(id, ok); });
    progress_ = engine::Subscription(AssetBundleDownloader::AssetDownloadProgress,
                                     [this](const std::shared_ptr<AssetInfo>& info) { OnProgress(info); });
    SetWorkSheetForScreens();
}

void Setting_Worksheet::OnDisable() {
    completed_.reset();
    progress_.reset();
    if (!isCalledWorkSheetFromPopup)
        OpenCloseTabSelectionDetails("WorkSheet", false, false);
}

// "WorkSheet" is the one name with a section behind it; for other names the call changes nothing.
void Setting_Worksheet::OpenCloseTabSelectionDetails(const std::string& currentScreen, bool isOpen, bool) {
    if (currentScreen == "WorkSheet")
        Show(tran_WorkSheet.get(), isOpen);
}

void Setting_Worksheet::SetWorkSheetForScreens() {
    engine::GameObject* container = tran_WorkSheet.get();
    if (!container)
        return;
    const bool tall = TallScreen();
    const Grid grid = GridFor(tall);
    ArabicLanguageController* direction = ArabicLanguageController::Instance.get();
    const float flip = direction && direction->IsArabicLanguage ? -1.0f : 1.0f;
    // The cells are scaled to the page's width, keeping the grid's shape.
    const int perRow = grid.columns == 1 ? 5 : 3;
    // For one row, 5 * (224 + 8) = 1160 is wider than 980, so the scale is about 0.845 and a cell
    // becomes about 189 by 233. For two rows, 3 * (195 + 8) = 609 fits, and the cap of 1 keeps the
    // cells from growing.
    const float scale = std::min(1.0f, 980.0f / (static_cast<float>(perRow) * (grid.cellWidth + 8)));
    const float w = grid.cellWidth * scale, h = grid.cellHeight * scale;
    int index = 0;
    for (const auto& ref : lstWorkSheetObject) {
        engine::GameObject* slot = ref.get();
        if (!slot || !slot->activeSelf())
            continue;
        const int row = index / perRow, column = index % perRow;
        // The last row may be shorter and is centred by its own count: five slots with three to a
        // row leave 5 - 3 = 2 for row 1.
        const int inRow = std::min(perRow, static_cast<int>(lstWorkSheetObject.size()) - row * perRow);
        // Columns are spread evenly around 0. With cells 195 wide the step is 203, so a row of
        // three sits at -203, 0 and 203 and a row of two at -101.5 and 101.5. Arabic flips the
        // sign, which puts the first slot on the right.
        const float x = (static_cast<float>(column) - (static_cast<float>(inRow) - 1) / 2) * (w + 8) * flip;
        const float rows = grid.columns == 1 ? 1.0f : 2.0f;
        // Two rows of height 240 lie at 124 and -124; a single row lies at 0.
        const float y = ((rows - 1) / 2 - static_cast<float>(row)) * (h + 8);
        if (auto* rect = slot->rectTransform()) {
            rect->SetSizeDelta({w, h});
            rect->SetAnchoredPosition({x, y});
        }
        ++index;
    }
}

// Opened as a popup, the page uses the general click; inside the settings panel it uses the
// panel's own particle and sound, and stays silent if there is no panel.
void Setting_Worksheet::Feedback() {
    if (isCalledWorkSheetFromPopup) {
        ScreenPress::Click();
        return;
    }
    if (Setting_Panel_New* panel = Setting_Panel_New::Instance.get()) {
        panel->BtnClickRingParticle();
        panel->onButtonClickSoundForSetting();
    }
}

// The button's object name doubles as the section name. Pressing the current tab still gives
// feedback and pauses input, but switches nothing.
void Setting_Worksheet::onTopPanelButtonClick(engine::GameObject* button) {
    if (!button || !InputController::canInput())
        return;
    Feedback();
    InputController::Instance()->DisableInputForDelay(0.5f);
    if (button->name() == currentActive)
        return;
    // The old section has to be closed before currentActive is overwritten, since that field is
    // what names it.
    OpenCloseTabSelectionDetails(currentActive, false, true);
    currentActive = button->name();
    OpenCloseTabSelectionDetails(currentActive, true, true);
}

void Setting_Worksheet::onWorkSheetButtonClick(engine::GameObject* button) {
    if (!InputController::canInput())
        return;
    Feedback();
    InputController::Instance()->DisableInputForDelay(0.5f);
    ScreenPress::Bounce(button);
}

void Setting_Worksheet::onPintrestButtonClick(engine::GameObject* button) {
    if (!InputController::canInput())
        return;
    ScreenPress::Click();
    // Input stays off for 0.7 seconds, longer than the 0.5 second wait below, so a second press
    // can't queue the redirect again. The connection is checked when the wait ends, not at the
    // press.
    InputController::Instance()->DisableInputForDelay(0.7f);
    ScreenPress::Bounce(button);
    Invoke("RedirectToPintrestSite", 0.5f, [this] {
        if (ScreenPress::Online())
            ShopController::OpenExternalURL(pageUrl);
        else
            ScreenPress::Open("NoInternetConnectionErrorPopup");
    });
}

void Setting_Worksheet::onDownloadButtonClick(engine::GameObject* button) {
    if (!button || !InputController::canInput())
        return;
    // The connection is tested before the running download, so an offline press shows the error
    // popup even while another sheet is loading. With a download running and the device online,
    // the press is ignored without feedback.
    if (!ScreenPress::Online()) {
        ScreenPress::Open("NoInternetConnectionErrorPopup");
        return;
    }
    if (worksheetController::isAnyDownloading)
        return;
    Feedback();
    currentDownloadButtontransform = button;
    startDownloadworksheet(button);
}

void Setting_Worksheet::startDownloadworksheet(engine::GameObject* button) {
    worksheetController* sheets = worksheetController::Instance.get();
    engine::GameObject* slot = SlotOf(button);
    if (!sheets || !slot || !ScreenPress::Online() || worksheetController::isAnyDownloading)
        return;
    // The flag, slot, text and id are all set before the request goes out, because OnProgress
    // ignores events while currentDownloadWorksheetObj is null and OnCompleted needs the slot to
    // restore.
    worksheetController::isAnyDownloading = true;
    Show(Part(slot, "Btn_Download"), false);
    Show(Part(slot, "DownlodingProgress"), true);
    if (engine::GameObject* per = Part(slot, "DownlodingProgress/DownloadPer"))
        if (auto* text = per->GetComponent<engine::Text>()) {
            worksheetBundlePercentageText = text;
            text->SetText("0%");
        }
    currentDownloadWorksheetObj = slot;
    downloadingworksheetName = slot->name();
    engine::Log::Info(kLabel, "currentDownloadWorksheetObj=" + downloadingworksheetName);
    downloadingId_ = SlotId(*slot);
    sheets->DownloadAssetFromServer(downloadingId_);
}

// Progress of other asset categories is ignored, as is progress that arrives when no slot is
// waiting. The cast drops any fraction, so 42.9 shows as "42%".
void Setting_Worksheet::OnProgress(const std::shared_ptr<AssetInfo>& info) {
    if (!info || info->Category() != AssetCategory::Worksheets || !currentDownloadWorksheetObj)
        return;
    if (engine::Text* text = worksheetBundlePercentageText.get())
        text->SetText(std::to_string(static_cast<int>(info->Progress)) + "%");
    // A failure is settled here at once. If the controller reports the same failure afterwards,
    // OnCompleted finds no slot and leaves the display alone.
    if (info->Status == MyAssetBundleStatus::NetworkError || info->Status == MyAssetBundleStatus::Error)
        OnCompleted(downloadingId_, false);
}

void Setting_Worksheet::OnCompleted(int id, bool ok) {
    worksheetController::isAnyDownloading = false;
    engine::GameObject* slot = currentDownloadWorksheetObj.get();
    if (slot) {
        SetClickable(Part(slot, "worksheetImage"), true);
        Show(Part(slot, "DownlodingProgress"), false);
        // The download button comes back only after a failure, so that the sheet can be asked for
        // again.
        Show(Part(slot, "Btn_Download"), !ok);
        if (ok)
            if (engine::GameObject* image = Part(slot, "worksheetImage"))
                if (auto* picture = image->GetComponent<engine::Image>())
                    picture->SetColor(engine::Color::white());
    }
    currentDownloadButtontransform = nullptr;
    currentDownloadWorksheetObj = nullptr;
    engine::Log::Error(kLabel, "worksheet", id, ok ? "downloaded" : "failed");
    const std::string top = ScreenPress::Top();
    // The zoom popup is not opened over itself or over the Pintrest confirmation. In those cases
    // currentlyZoomWorksheet also keeps its value.
    if (ok && top != "worksheetZoomPopup" && top != "PintrestConformationPopup") {
        // The id must be stored before the popup opens, because WorksheetZoomPopup::Start reads it
        // to pick the picture.
        if (worksheetController* sheets = worksheetController::Instance.get())
            sheets->currentlyZoomWorksheet = id;
        ScreenPress::Open("worksheetZoomPopup");
    }
}

void Setting_Worksheet::onZoomButtonClick(engine::GameObject* button) {
    worksheetController* sheets = worksheetController::Instance.get();
    engine::GameObject* slot = SlotOf(button);
    if (!sheets || !slot)
        return;
    const int id = SlotId(*slot);
    if (sheets->isWorksheetBundleDownloaded(id)) {
        Feedback();
        sheets->currentlyZoomWorksheet = id;
        ScreenPress::Open("worksheetZoomPopup");
        return;
    }
    // A sheet not yet downloaded takes the same path as a press on its download button. A non-null
    // currentDownloadButtontransform means a download is pending, and the press is then ignored.
    if (!currentDownloadButtontransform)
        onDownloadButtonClick(Part(slot, "Btn_Download"));
}

void Setting_Worksheet::onCloseClick(engine::GameObject* button) {
    if (!InputController::canInput())
        return;
    Feedback();
    InputController::Instance()->DisableInputForDelay(0.2f);
    ScreenPress::Bounce(button);
    // Going back waits 0.4 seconds, which leaves time for the button's bounce.
    Invoke("onClose", 0.4f, [] { ScreenPress::Back(); });
}
