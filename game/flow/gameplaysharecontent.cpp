/*
 * Slides a strip of edit, delete, print and share buttons over the open drawing and removes it
 * again after a delay. Delete, share and print are reached either by holding the button, where
 * HoldPress reports the outcome, or in keyboard mode by a press that opens the grown-ups gate,
 * after which the AfterPassword methods act. Starting one of these cancels the auto-hide, and an
 * abandoned hold schedules it anew. FilePath must be taken from DrawingPath before Share or Print
 * runs. Every hide ends in DisableContent, which destroys the panel.
 */
#include "game/flow/gameplaysharecontent.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/GamePlayUI.h"
#include "game/canvas/pinselo/PictureSource.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/device/AndroidAutoDetection.h"
#include "game/core/input/InputController.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"
#include "game/core/keyboard/FocusKeys.h"
#include "game/core/screens/StackManager.h"
#include "game/core/ui/ScreenPress.h"
#include "game/flow/ClaerGalleryConfirmationPopup.h"
#include "game/flow/CloseRingEnds.h"
#include "game/flow/hold/HoldPress.h"
#include "game/grownups/NativeShareController.h"

using game::FindCloseRingEnds;
using game::FocusKeys;
using game::HoldPress;
using game::ScreenPress;

namespace fs = std::filesystem;

namespace {
constexpr const char* kLabel = "gameplaysharecontent";
using Pending = GameUIController::NEXTOPEN_PARENTSHARESCREEN;

// A missing button or one without a rect is passed over, so the layout can be adjusted without
// checking each one.
void Place(engine::GameObject* object, engine::Vector2 at) {
    if (object && object->rectTransform())
        object->rectTransform()->SetAnchoredPosition(at);
}

engine::Selectable* SelectableOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::Selectable>() : nullptr;
}

// Creates the service on a fresh object when no instance exists, so callers always get one to use.
NativeShareController& ShareService() {
    if (NativeShareController* service = NativeShareController::Instance.get())
        return *service;
    return engine::GameObject::Create("NativeShareController").AddComponent<NativeShareController>();
}

// Over the drawing: under the close panel's grandparent, at its origin, full size.
void PlaceOverGameplay(engine::GameObject& popup, engine::Transform* host) {
    // The parent comes first because the position and scale below are local to it. Without a host
    // the popup stays where it was spawned and only its own values are reset.
    if (host)
        popup.transform().SetParent(host, false);
    popup.transform().SetLocalPosition(engine::Vector3::zero());
    popup.transform().SetLocalScale(engine::Vector3::one());
    if (engine::RectTransform* rect = popup.rectTransform())
        rect->SetSizeDelta({0, 0});
}
}  // namespace

// Climbs two levels from the close control. Any missing link gives null, which PlaceOverGameplay
// accepts.
engine::Transform* gameplaysharecontent::GameplayHost() {
    GamePlayUI* gameplay = GamePlayUI::Instance.get();
    engine::GameObject* close = gameplay ? gameplay->gameplayCloseTransform.get() : nullptr;
    engine::Transform* parent = close ? close->transform().parent() : nullptr;
    return parent ? parent->parent() : nullptr;
}

// The file is the selected image's PNG in the mode's folder under the data path. The result is
// empty when the canvas is gone or either name is no plain file name, which keeps the path inside
// that folder; Share and Print treat an empty path as a missing file.
std::string gameplaysharecontent::DrawingPath() const {
    const CanvasController* canvas = Canvas.get();
    if (!canvas || !game::pinselo::IsPlainFileName(DirName) ||
        !game::pinselo::IsPlainFileName(canvas->SelectedImageName))
        return {};
    return (fs::path(GameUIController::PersistentPath()) / DirName / (canvas->SelectedImageName + ".png")).string();
}

void gameplaysharecontent::OnEnable() {
    // In a car the print and share buttons are hidden, the remaining two are moved to fixed places
    // and the background is sized to fit them.
    if (AndroidAutoDetection::isRunningOnAndroidAuto || AndroidAutoDetection::isRunningOnAutomotiveOS) {
        for (engine::GameObject* hidden : {Btn_Print.get(), Btn_Share.get()})
            if (hidden)
                hidden->SetActive(false);
        Place(Btn_Delete.get(), {66, -50});
        Place(Btn_Edit.get(), {188, -50});
        if (engine::GameObject* back = black_bg.get(); back && back->rectTransform()) {
            back->rectTransform()->SetSizeDelta({267, 118});
            back->rectTransform()->SetAnchoredPosition({80, -4});
        }
    }
    if (engine::GameObject* strip = Content.get(); strip && strip->rectTransform())
        engine::tween::AnchorPosY(*strip->rectTransform(), 0, 0.2f).SetDelay(0.2f);
    GameUIController* central = GameUIController::Instance.get();
    if (central) {
        // DrawingPath needs both the canvas and the folder set here. A mode other than these two
        // leaves DirName and the background art as they were.
        Canvas = central->PinseloCanvas;
        if (central->CurrentModeType == GameUIController::glowDirectoryname) {
            DirName = GameUIController::glowDirectoryname;
            if (engine::Image* bg = Obj_Bg.get())
                bg->SetArt(Glowmode);
        } else if (central->CurrentModeType == GameUIController::blankSheetDirectoryname) {
            DirName = GameUIController::blankSheetDirectoryname;
            if (engine::Image* bg = Obj_Bg.get())
                bg->SetArt(Blanksheet);
        }
    }
    engine::Ref<gameplaysharecontent> self = this;
    // The name is the handle by which the delete, share and print steps cancel this timer. The Ref
    // makes a late call harmless after the panel has been destroyed.
    Invoke("NewDisableContent", kAutoHide, [self] {
        if (gameplaysharecontent* panel = self.get())
            panel->NewDisableContent();
    });
    if (ScreenPress::KeyboardMode())
        JoinFocusRing();
}

// Runs however the panel goes, by timer, button or a closing screen, so input is enabled again in
// each case.
void gameplaysharecontent::OnDestroy() {
    if (InputController* gate = InputController::Existing())
        gate->EnableInput();
}

// Links the strip's buttons into the close control's keyboard list. Without that control or its
// navigator nothing is joined, and the empty reference makes LeaveFocusRing return at once.
void gameplaysharecontent::JoinFocusRing() {
    GameUIController* central = GameUIController::Instance.get();
    engine::GameObject* close = central ? central->gameplayCloseTransform_UI.get() : nullptr;
    auto* navigator = close ? close->GetComponent<ExplicitKeyboardNavigation>() : nullptr;
    objExplicitKeyboardNavigation = navigator;
    if (!navigator)
        return;
    const auto [undo, next] = FindCloseRingEnds(*navigator);
    // Edit is placed between print on its left and undo on its right, and undo gets edit on its
    // left and keeps `next` on its right. Up and down lead back to the button itself, so focus
    // does not leave the row that way.
    engine::Selectable *edit = SelectableOf(Btn_Edit.get()), *print = SelectableOf(Btn_Print.get());
    if (edit)
        edit->SetNavigation(engine::Navigation::Explicit(edit, edit, print, undo));
    if (undo)
        undo->SetNavigation(engine::Navigation::Explicit(undo, undo, edit, next));
    for (engine::GameObject* button : {Btn_Delete.get(), Btn_Share.get(), Btn_Print.get(), Btn_Edit.get()})
        if (engine::Selectable* s = SelectableOf(button))
            navigator->lstOfExplicitSelectables.push_back({s, button});
}

// Undoes the list entries of JoinFocusRing. It has to run before the panel is destroyed, while the
// buttons can still be recognised.
void gameplaysharecontent::LeaveFocusRing() {
    ExplicitKeyboardNavigation* navigator = objExplicitKeyboardNavigation.get();
    if (!navigator)
        return;
    // Entries are matched by object name, so the four buttons must keep exactly these names or
    // they would stay in the list. Entries whose selectable no longer exists are dropped as well.
    std::erase_if(navigator->lstOfExplicitSelectables, [](const Explicit_Selectable& entry) {
        const engine::Selectable* s = entry.selectableObject.get();
        if (!s)
            return true;
        const std::string& name = s->gameObject().name();
        return name == "Delete" || name == "Share" || name == "Print" || name == "Edit";
    });
    FocusKeys::HideHighlight();
    if (!navigator->lstOfDefaultSelectables.empty()) {
        // Cleared before a new selection is made, so the navigator does not hold on to a strip
        // button that is about to go.
        navigator->LastSelected = nullptr;
        navigator->SelectFirstSelectable();
    }
}

void gameplaysharecontent::NewDisableContent() {
    engine::Log::Info(kLabel, "hide the panel");
    DisableContent(0.2f);
}

// Slides the strip out over `Delay` seconds and then destroys the panel. With 0 or less, or
// without a strip to move, both happen within the call.
void gameplaysharecontent::DisableContent(float Delay) {
    engine::GameObject* strip = Content.get();
    engine::Ref<gameplaysharecontent> self = this;
    // Shared by the immediate and the animated way out. The panel may already be gone when the
    // tween completes, hence the Ref. The focus list is left before Destroy, as it refers to the
    // panel's buttons.
    auto gone = [self] {
        gameplaysharecontent* panel = self.get();
        if (!panel)
            return;
        if (ScreenPress::KeyboardMode())
            panel->LeaveFocusRing();
        engine::Destroy(&panel->gameObject());
    };
    if (!strip || !strip->rectTransform() || Delay <= 0) {
        if (strip && strip->rectTransform())
            strip->rectTransform()->SetAnchoredPosition({strip->rectTransform()->anchoredPosition().x, kHiddenY});
        gone();
        return;
    }
    engine::tween::AnchorPosY(*strip->rectTransform(), kHiddenY, Delay).OnComplete(gone);
}

// --- Edit ---------------------------------------------------------------------------------------------------------

void gameplaysharecontent::OnEditButtonPressed(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Click();
    ScreenPress::Bounce(button);
    ScreenPress::CloseGate(0.5f);
    engine::Ref<gameplaysharecontent> self = this;
    // Edit only takes the strip away and leaves the drawing open. The hide starts 0.3 s after the
    // press and slides for another 0.2 s.
    Invoke("EditHide", 0.3f, [self] {
        if (gameplaysharecontent* panel = self.get())
            panel->DisableContent(0.2f);
    });
}

// --- Delete -------------------------------------------------------------------------------------------------------

void gameplaysharecontent::OnDeleteButtonPressed(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Bounce(button);
    ScreenPress::Click();
    ScreenPress::CloseGate(0.5f);
    DeleteStep();
}

// The auto-hide is stopped so the panel cannot vanish under a held finger. A completed hold goes
// straight to the confirmation without the gate; a broken one gives the user 2 s before the strip
// hides.
void gameplaysharecontent::OnDeleteDownEvent() {
    CancelInvoke("NewDisableContent");
    engine::Ref<gameplaysharecontent> self = this;
    HoldPress::Down(*this, HoldContent.get(), Btn_Delete.get(), [self](bool done) {
        if (gameplaysharecontent* panel = self.get()) {
            if (done)
                panel->OpenConfirmation();
            else
                panel->Invoke("NewDisableContent", 2.0f, [self] {
                    if (gameplaysharecontent* p = self.get())
                        p->NewDisableContent();
                });
        }
    });
}

// The panel keeps no state of the hold; HoldPress tracks it and reports through the callback given
// on the way down.
void gameplaysharecontent::OnDeleteUpEvent() {
    HoldPress::Up();
}

// Only keyboard mode goes on to the gate from here. Otherwise the press just stops the auto-hide,
// and the confirmation is reached through the hold.
void gameplaysharecontent::DeleteStep() {
    CancelInvoke("NewDisableContent");
    if (ScreenPress::KeyboardMode())
        OpenGate(static_cast<int>(Pending::GamePlayShareContent_Delete));
}

void gameplaysharecontent::OnDeleteButtonAfterPassword() {
    engine::Log::Info(kLabel, "delete after the gate");
    OpenConfirmation();
}

void gameplaysharecontent::OpenConfirmation() {
    // A delay of 0 hands the panel to Destroy at once instead of sliding it out. The rest of this
    // method therefore works through the singletons and the popup, and reads none of the panel's
    // fields.
    DisableContent(0);
    StackManager* stack = StackManager::Instance.get();
    engine::GameObject* popup = stack ? stack->SpawnUIScreen("ConfirmationPopup", false, false) : nullptr;
    if (!popup) {
        engine::Log::Error(kLabel, "the delete confirmation cannot be opened");
        return;
    }
    PlaceOverGameplay(*popup, GameplayHost());
    if (GameUIController* central = GameUIController::Instance.get())
        if (CanvasController* canvas = central->PinseloCanvas.get())
            canvas->CancelLionAnimInvoking(false);
    if (auto* confirm = popup->GetComponent<ClaerGalleryConfirmationPopup>()) {
        confirm->Obj = nullptr;  // no caller: Yes deletes the open drawing
        confirm->SetTexts("txt_deletepicture", "txt_suredelete");
    }
}

// --- Share and print ----------------------------------------------------------------------------------------------

void gameplaysharecontent::Share() {
    std::error_code ec;
    // The error_code form of exists does not throw; a path that cannot be examined counts as
    // missing and ends here with the log entry.
    if (FilePath.empty() || !fs::exists(FilePath, ec)) {
        engine::Log::Error(kLabel, "nothing to share: the drawing's file is gone:", FilePath);
        return;
    }
    ShareService().onNativeShare("General", NativeShareController::nativeSharePlace::other, FilePath, true);
}

void gameplaysharecontent::Print() {
    std::error_code ec;
    if (FilePath.empty() || !fs::exists(FilePath, ec)) {
        engine::Log::Error(kLabel, "nothing to print: the drawing's file is gone:", FilePath);
        return;
    }
    ShareService().PrintButtonClicked("LandScape", "", FilePath);
}

// Unlike delete and print, a press is ignored entirely outside keyboard mode; there sharing starts
// from the hold.
void gameplaysharecontent::OnShareButtonPressed(engine::GameObject* button) {
    if (!ScreenPress::KeyboardMode() || !ScreenPress::GateOpen())
        return;
    ScreenPress::Bounce(button);
    ScreenPress::Click();
    ScreenPress::CloseGate(0.5f);
    ShareStep();
}

void gameplaysharecontent::ShareStep() {
    CancelInvoke("NewDisableContent");
    FilePath = DrawingPath();
    if (ScreenPress::KeyboardMode())
        OpenGate(static_cast<int>(Pending::GamePlayShareContent_Share));
}

// The path is taken when the finger goes down, so a completed hold shares the drawing that was
// selected at that moment. A broken hold restarts the auto-hide with 2 s.
void gameplaysharecontent::OnPrintShareDownEvent() {
    CancelInvoke("NewDisableContent");
    FilePath = DrawingPath();
    engine::Ref<gameplaysharecontent> self = this;
    HoldPress::Down(*this, HoldContent.get(), Btn_Share.get(), [self](bool done) {
        gameplaysharecontent* panel = self.get();
        if (!panel)
            return;
        if (done) {
            panel->DisableContent(0.2f);
            panel->Share();
        } else {
            panel->Invoke("NewDisableContent", 2.0f, [self] {
                if (gameplaysharecontent* p = self.get())
                    p->NewDisableContent();
            });
        }
    });
}

void gameplaysharecontent::OnPrintShareUpEvent() {
    HoldPress::Up();
}

// The path is worked out again rather than reused from ShareStep, so it follows the canvas's
// selection as it stands after the gate.
void gameplaysharecontent::OnShareButtonAfterPassword() {
    engine::Log::Info(kLabel, "share after the gate");
    FilePath = DrawingPath();
    DisableContent(0.2f);
    Share();
}

void gameplaysharecontent::OnPrintButtonPressed(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Bounce(button);
    ScreenPress::Click();
    ScreenPress::CloseGate(0.5f);
    PrintStep();
}

// Stops the auto-hide so the panel is still there when the gate is passed. As with delete, a press
// outside keyboard mode opens nothing.
void gameplaysharecontent::PrintStep() {
    CancelInvoke("NewDisableContent");
    FilePath = DrawingPath();
    if (ScreenPress::KeyboardMode())
        OpenGate(static_cast<int>(Pending::GamePlayShareContent_Print));
}

// Same course as the share hold: a completed one slides the strip out and prints, a broken one
// leaves it up for 2 s more.
void gameplaysharecontent::OnPrintDownEvent() {
    CancelInvoke("NewDisableContent");
    FilePath = DrawingPath();
    engine::Ref<gameplaysharecontent> self = this;
    HoldPress::Down(*this, HoldContent.get(), Btn_Print.get(), [self](bool done) {
        gameplaysharecontent* panel = self.get();
        if (!panel)
            return;
        if (done) {
            panel->DisableContent(0.2f);
            panel->Print();
        } else {
            panel->Invoke("NewDisableContent", 2.0f, [self] {
                if (gameplaysharecontent* p = self.get())
                    p->NewDisableContent();
            });
        }
    });
}

void gameplaysharecontent::OnPrintUpEvent() {
    HoldPress::Up();
}

void gameplaysharecontent::OnPrintButtonAfterPassword() {
    engine::Log::Info(kLabel, "print after the gate");
    // The strip stays up (its auto-hide was cancelled) until Edit, the close slider or the tool panel removes it.
    FilePath = DrawingPath();
    Print();
}

// `pending` is a value of NEXTOPEN_PARENTSHARESCREEN passed as an int. It is stored on the
// controller before the gate is spawned, so the gate finds the waiting action from its first
// moment. Without a controller or a stack nothing is stored or opened.
void gameplaysharecontent::OpenGate(int pending) {
    GameUIController* central = GameUIController::Instance.get();
    StackManager* stack = StackManager::Instance.get();
    if (!central || !stack)
        return;
    central->NextOpen_ParentShareScreen = static_cast<Pending>(pending);
    engine::GameObject* gate = stack->SpawnUIScreen("ParentSectionPopUp", false, false);
    if (!gate) {
        engine::Log::Error(kLabel, "the grown-ups gate did not open");
        return;
    }
    PlaceOverGameplay(*gate, GameplayHost());
    // A gate that brings no canvas gets one here, so it can have a sorting order of its own over
    // the gameplay host it was just placed under.
    engine::Canvas& canvas = gate->GetOrAddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(12);
}
