/*
 * Carries out the answer of a delete confirmation. A pressed button passes the input gate in
 * Answer and runs its handler 0.3 s later; Yes then picks what to delete by the name of the caller
 * in Obj, and both answers end with a Back. Deleting the open drawing depends on DirName and
 * canvas, which Start fills in, and leaves IsYesButtonCliked set for OnBackButton to read. Central
 * controller, canvas and delayed targets are held as Refs and tested before use, since each may be
 * gone by then.
 */
#include "game/flow/ClaerGalleryConfirmationPopup.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/CommonMode.h"
#include "game/canvas/GamePlayUI.h"
#include "game/content/locales/LocaleText_uGUI.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"
#include "game/core/ui/ScreenPress.h"
#include "game/flow/MainMenuUnderCanvas.h"
#include "game/flow/SelectPicturePopup.h"
#include "game/grownups/Setting_Panel_New.h"
#include "game/menu/MainScreen.h"

using game::LeaveForMainMenu;
using game::ScreenPress;

namespace fs = std::filesystem;

namespace {
constexpr const char* kLabel = "ConfirmationPopup";

// Null when the central controller, its close button or the navigation component is absent;
// callers then leave the keyboard alone.
ExplicitKeyboardNavigation* GameplayCloseNavigation() {
    GameUIController* central = GameUIController::Instance.get();
    engine::GameObject* close = central ? central->gameplayCloseTransform_UI.get() : nullptr;
    return close ? close->GetComponent<ExplicitKeyboardNavigation>() : nullptr;
}

void SetTextId(engine::Text* text, const std::string& id) {
    // A text without a LocaleText_uGUI keeps what it shows, as there is no id to change.
    if (!text)
        return;
    if (auto* localised = text->gameObject().GetComponent<LocaleText_uGUI>()) {
        localised->txtID = id;
        // Switching the label off and on makes it read its new id in the language in force.
        const bool on = text->gameObject().activeSelf();
        // The earlier state is put back, so a label that was off stays off.
        text->gameObject().SetActive(false);
        text->gameObject().SetActive(on);
    }
}
}  // namespace

void ClaerGalleryConfirmationPopup::SetTexts(const std::string& headerId, const std::string& questionId) {
    SetTextId(txt_header.get(), headerId);
    SetTextId(txt_desc.get(), questionId);
}

// With the settings panel present the backdrop turns black at about 86% opacity (220 of 255).
void ClaerGalleryConfirmationPopup::Start() {
    if (Setting_Panel_New::Instance)
        if (engine::Image* back = backBg.get())
            back->SetColor({0, 0, 0, 220 / 255.0f});
    if (GameUIController* central = GameUIController::Instance.get())
        canvas = central->PinseloCanvas;
    engine::Ref<ClaerGalleryConfirmationPopup> self = this;
    // Only the two drawing modes set DirName. In any other mode it keeps its value, empty by
    // default, and DeleteOpenDrawing refuses an empty one.
    Invoke("TakeMode", 0.2f, [self] {
        ClaerGalleryConfirmationPopup* popup = self.get();
        GameUIController* central = GameUIController::Instance.get();
        if (!popup || !central)
            return;
        if (central->CurrentModeType == GameUIController::blankSheetDirectoryname ||
            central->CurrentModeType == GameUIController::glowDirectoryname)
            popup->DirName = central->CurrentModeType;
    });
}

// With a keyboard, the gameplay close panel's navigation is off while the popup is up; OnDisable
// must turn it on again, or the panel would stay without it.
void ClaerGalleryConfirmationPopup::OnEnable() {
    if (ScreenPress::KeyboardMode())
        if (ExplicitKeyboardNavigation* close = GameplayCloseNavigation())
            close->SetEnabled(false);
}

void ClaerGalleryConfirmationPopup::OnDisable() {
    if (CommonMode::Instance)
        if (CanvasController* painting = canvas.get())
            painting->StopStartLionAnimation();
    if (ScreenPress::KeyboardMode())
        if (ExplicitKeyboardNavigation* close = GameplayCloseNavigation())
            close->SetEnabled(true);
}

// Shared by both buttons; `method` names the delayed call and `answer` is the member it runs.
void ClaerGalleryConfirmationPopup::Answer(engine::GameObject* button, const char* method,
                                           void (ClaerGalleryConfirmationPopup::*answer)()) {
    if (!ScreenPress::GateOpen())
        return;
    // The gate is closed for 0.5 s, longer than the 0.3 s wait below, so a second press cannot
    // queue another answer before the first has run.
    ScreenPress::CloseGate(0.5f);
    ScreenPress::Click();
    ScreenPress::Bounce(button);
    engine::Ref<ClaerGalleryConfirmationPopup> self = this;
    Invoke(method, 0.3f, [self, answer] {
        if (ClaerGalleryConfirmationPopup* popup = self.get())
            (popup->*answer)();
    });
}

void ClaerGalleryConfirmationPopup::onYesButtonClicked(engine::GameObject* button) {
    Answer(button, "onYesButton", &ClaerGalleryConfirmationPopup::onYesButton);
}

void ClaerGalleryConfirmationPopup::onNoButtonClicked(engine::GameObject* button) {
    Answer(button, "onNoButton", &ClaerGalleryConfirmationPopup::onNoButton);
}

void ClaerGalleryConfirmationPopup::onNoButton() {
    ScreenPress::Back();
}

// A missing caller, or one with any name other than the two tested here, means the drawing open on
// the gameplay screen.
void ClaerGalleryConfirmationPopup::onYesButton() {
    engine::GameObject* caller = Obj.get();
    if (caller && caller->name() == "SelectPicturePopup") {
        // The chooser's delete bar deletes what is ticked.
        if (auto* chooser = caller->GetComponent<SelectPicturePopup>())
            chooser->OnDeleteImgYesButtonPressed();
        else
            engine::Log::Error(kLabel, "the caller named SelectPicturePopup is not the chooser: nothing deleted");
    } else if (caller && caller->name() == "ClearArtGallery") {
        ClearGallery();
    } else {
        DeleteOpenDrawing();
    }
    // Back comes last because OnBackButton chooses its way out by the flag that DeleteOpenDrawing
    // may just have set.
    ScreenPress::Back();
}

void ClaerGalleryConfirmationPopup::ClearGallery() {
    // Only the gallery's own folder goes: colour pages, water reveals and free drawings stay.
    const fs::path folder =
        fs::path(GameUIController::PersistentPath()) / GameUIController::CompletedImageDirectoryname;
    // The error_code overloads report failure instead of throwing. A folder that does not exist
    // simply skips the removal, and the list and buttons below are still updated.
    std::error_code ec;
    if (fs::is_directory(folder, ec)) {
        fs::remove_all(folder, ec);
        if (ec)
            engine::Log::Error(kLabel, "the gallery folder could not be deleted whole:", ec.message());
    }
    if (GameUIController* central = GameUIController::Instance.get())
        central->completedImageData.clear();
    if (MainScreen* menu = MainScreen::Instance.get())
        if (engine::GameObject* button = menu->ArtGalleryButton.get())
            button->SetActive(false);
    // Here Obj is the settings row that opened the popup; it is hidden because no gallery remains
    // to clear.
    if (engine::GameObject* row = Obj.get())
        row->SetActive(false);
}

void ClaerGalleryConfirmationPopup::DeleteOpenDrawing() {
    CanvasController* painting = canvas.get();
    const fs::path folder = fs::path(GameUIController::PersistentPath()) / DirName;
    std::error_code ec;
    // Everything is checked before anything changes. An empty DirName must stop here, since joined
    // to the path it would name the persistent folder itself. After this return IsYesButtonCliked
    // is still false, so the popup just closes.
    if (!CommonMode::Instance || !painting || DirName.empty() || !fs::is_directory(folder, ec)) {
        engine::Log::Warning(kLabel, "no drawing folder", DirName, "or no open drawing: nothing deleted");
        return;
    }
    const std::string name = painting->SelectedImageName;
    const fs::path file = folder / (name + ".png");
    // The name becomes part of a path, so one holding a slash, which would point into another
    // folder, deletes no file. The record removal and the exit below still run, as they do when
    // the drawing was never saved.
    if (!name.empty() && name.find('/') == std::string::npos && fs::exists(file, ec)) {
        fs::remove(file, ec);
        if (ec)
            engine::Log::Error(kLabel, "the drawing could not be deleted:", file.string(), ec.message());
    }
    GameUIController* central = GameUIController::Instance.get();
    // Any DirName other than the blank sheet one counts as glow; the record goes from the list in
    // memory to match the folder.
    if (central)
        RemoveImageFromList(DirName == GameUIController::blankSheetDirectoryname ? central->blanksheetImageDataList
                                                                                 : central->glowImageDataList,
                            name);
    IsYesButtonCliked = true;
    if (GamePlayUI* gameplay = GamePlayUI::Instance.get()) {
        engine::Ref<GamePlayUI> later = gameplay;
        // The delayed call belongs to the gameplay screen, not to this popup, which is closed
        // right after and could not be relied on to run it one second later.
        gameplay->Invoke("SetParentOfPinselo", 1.0f, [later] {
            if (GamePlayUI* g = later.get())
                g->ReceiveMessage("SetParentOfPinselo");
        });
    }
    if (central) {
        central->IsFromWhichMode = DirName;
        engine::Ref<GameUIController> later = central;
        // Queued on the central controller for the same reason, 0.5 s ahead of the
        // SetParentOfPinselo call above.
        central->Invoke("SwitchOffOtherCamera", 0.5f, [later] {
            if (GameUIController* c = later.get())
                if (engine::GameObject* camera = c->OtherCamera.get())
                    camera->SetActive(false);
        });
    }
}

bool ClaerGalleryConfirmationPopup::OnBackButton() {
    if (!IsYesButtonCliked)
        return true;
    LeaveForMainMenu();
    return false;
}

void ClaerGalleryConfirmationPopup::RemoveImageFromList(std::vector<ImageData>& list, const std::string& name) {
    // Without a match the list is left as it is; of several records with the same name only the
    // first goes, and the others keep their order.
    auto it = std::find_if(list.begin(), list.end(), [&](const ImageData& d) { return d.ImageName == name; });
    if (it != list.end())
        list.erase(it);
}
