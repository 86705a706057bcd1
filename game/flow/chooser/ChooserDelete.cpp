// The chooser's delete mode for own drawings: the hold (or, in keyboard mode, the press) that opens the delete
// bar, ticking cards, select all, the confirmation and the deletion of the ticked drawings one by one.
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/canvas/pinselo/PictureSource.h"
#include "game/content/locales/LocaleText_uGUI.h"
#include "game/core/animation/DotweenObjectKill.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/ui/HoldLoading.h"
#include "game/core/ui/ScreenPress.h"
#include "game/flow/ClaerGalleryConfirmationPopup.h"
#include "game/flow/SelectPicturePopup.h"

using game::ScreenPress;

namespace {

constexpr const char* kLabel = "SelectPicturePopup";
// The bar's anchored y when open and when slid out of view.
constexpr float kBarShown = 0;
constexpr float kBarAway = -450;

engine::GameObject* Tick(engine::GameObject& card) {
    engine::Transform* tick = card.transform().Find("Image/btn-green");
    return tick ? &tick->gameObject() : nullptr;
}

// Moves the bar to y in 0.2 s and keeps its x. Tweens already on the bar are killed first, so an
// opening and a closing slide do not pull against each other. A bar without a rect transform does
// not move, and `done` is not called.
void SlideBar(engine::GameObject& bar, float y, std::function<void()> done = {}) {
    auto* rect = bar.rectTransform();
    if (!rect)
        return;
    DotweenObjectKill::On(bar);
    auto tween = engine::tween::AnchorPos(*rect, {rect->anchoredPosition().x, y}, 0.2f);
    if (done)
        tween.OnComplete(std::move(done));
}

// Changes the text by its locale id, not by its string. A text without the locale component stays
// as it is.
void SetTextId(engine::Text* text, const std::string& id) {
    if (!text)
        return;
    if (auto* locale = text->GetComponent<LocaleText_uGUI>()) {
        locale->txtID = id;
        locale->SetEnabled(false);  // re-applied in the language in force
        locale->SetEnabled(true);
    }
}

}  // namespace

bool SelectPicturePopup::DeleteBarShown() const {
    return DeleteContent && DeleteContent->activeSelf();
}

// Counts the visible ticks in the grid, so the number cannot drift from what the child sees. The
// two template cards are children of the same grid and are left out.
int SelectPicturePopup::TickedCount() const {
    int count = 0;
    if (!ScrollContent)
        return 0;
    engine::Transform& grid = ScrollContent->transform();
    for (int i = 0; i < grid.childCount(); ++i) {
        engine::GameObject& child = grid.GetChild(i)->gameObject();
        if (&child == Template.get() || &child == Template_other.get())
            continue;
        if (engine::GameObject* tick = Tick(child); tick && tick->activeSelf())
            ++count;
    }
    return count;
}

// The plus card has no drawing behind it and takes no tick.
void SelectPicturePopup::ToggleTick(engine::GameObject& card) {
    engine::GameObject* tick = card.name() == "PlusObj" ? nullptr : Tick(card);
    if (!tick)
        return;
    tick->SetActive(!tick->activeSelf());
    // One tick taken away ends select all, so cards built later are not ticked by
    // TickIfSelectingAll.
    if (!tick->activeSelf())
        selectingAll_ = false;
    // The count is what the ticks show; select all stays ticked only while every drawing is.
    deleteImgSelectedCount = TickedCount();
    // Compared with the whole list, not with the cards built so far. With 20 drawings and 12 cards
    // built, ticking all 12 leaves the select-all tick off.
    const int drawings = static_cast<int>(_MainDataList.size());
    if (engine::GameObject* all = selectAllButton.get())
        all->SetActive(drawings > 0 && deleteImgSelectedCount == drawings);
}

// Changes the ticks alone; callers set selectingAll_ and deleteImgSelectedCount themselves.
void SelectPicturePopup::SetAllTicks(bool shown) {
    if (!ScrollContent)
        return;
    engine::Transform& grid = ScrollContent->transform();
    for (int i = 0; i < grid.childCount(); ++i) {
        engine::GameObject& child = grid.GetChild(i)->gameObject();
        if (&child == Template.get() || &child == Template_other.get() || child.name() == "PlusObj")
            continue;
        if (engine::GameObject* tick = Tick(child))
            tick->SetActive(shown);
    }
}

// For a card built while select all is in force: it gets its tick at once and the count follows.
// Otherwise nothing changes.
void SelectPicturePopup::TickIfSelectingAll(engine::GameObject& card) {
    if (selectingAll_ && DeleteBarShown() && card.name() != "PlusObj")
        if (engine::GameObject* tick = Tick(card)) {
            tick->SetActive(true);
            deleteImgSelectedCount = TickedCount();
        }
}

// The touch way to the bar; keyboard mode uses OnMainDeleteButtonPressed. It does nothing while
// the bar is open or the hold display is still showing.
void SelectPicturePopup::OnDeletePointerDown() {
    if (ScreenPress::KeyboardMode() || !ScreenPress::GateOpen() || DeleteBarShown())
        return;
    engine::GameObject* hold = HoldContent.get();
    if (hold && hold->activeSelf())
        return;
    ScreenPress::Click();
    ScreenPress::Bounce(DeleteButton.get());
    if (hold) {
        if (auto* group = hold->GetComponent<engine::CanvasGroup>())
            group->SetAlpha(1);
        hold->SetActive(true);
    }
    if (HoldLoading* control = HoldLoading::Instance.get()) {
        if (InputController* gate = InputController::Existing())
            gate->DisableInput();  // the hold opens it again
        control->OnDownEvent(false);
    }
    // One waiting routine serves repeated holds. Without this test, each broken-off hold would
    // leave another one waiting.
    if (!barRoutine_)
        StartCoroutine(EnableDeleteContent());
}

// No gate test here: the press has disabled input itself, and the release must still reach the
// hold.
void SelectPicturePopup::OnDeletePointerUp() {
    if (HoldLoading* control = HoldLoading::Instance.get())
        control->OnUpEvent(false);
}

engine::Routine SelectPicturePopup::EnableDeleteContent() {
    if (!HoldLoading::Instance)
        co_return;
    barRoutine_ = true;
    // An incomplete hold leaves this waiting: the bar opens at the next completed hold.
    co_await engine::WaitUntil([] {
        HoldLoading* control = HoldLoading::Instance.get();
        return !control || control->IsHoldDone;
    });
    // Cleared before the early exit below, so that a later press can start a new wait on either
    // path.
    barRoutine_ = false;
    HoldLoading* control = HoldLoading::Instance.get();
    if (!control)
        co_return;
    // The completed hold is used up here. Left set, it would let the next press open the bar
    // without a full hold.
    control->IsHoldDone = false;
    ShowDeleteBar();
}

// Shared by the touch hold and the keyboard press. The larger bottom padding makes room in the
// list for the bar.
void SelectPicturePopup::ShowDeleteBar() {
    engine::GameObject* bar = DeleteContent.get();
    if (!bar)
        return;
    ScreenPress::Click();
    bar->SetActive(true);
    SetBottomPadding(100);
    SlideBar(*bar, kBarShown);
}

// Acts in keyboard mode alone, where OnDeletePointerDown returns at once, so one press cannot take
// both ways.
void SelectPicturePopup::OnMainDeleteButtonPressed(engine::GameObject* /*button*/) {
    if (!ScreenPress::KeyboardMode() || !ScreenPress::GateOpen())
        return;
    ShowDeleteBar();
}

void SelectPicturePopup::OnSelectAllButtonPressed(engine::GameObject* /*tick*/) {
    ScreenPress::Click();
    engine::GameObject* all = selectAllButton.get();
    // The button's own tick decides the direction: if it shows, this press clears everything.
    if (all && all->activeSelf()) {
        selectingAll_ = false;
        all->SetActive(false);
        SetAllTicks(false);
        deleteImgSelectedCount = 0;
        return;
    }
    if (all)
        all->SetActive(true);
    // Set before the remaining cards are built, because TickIfSelectingAll reads it. The count
    // taken below covers the cards present now; each card ticked later renews it.
    selectingAll_ = true;
    SetAllTicks(true);
    deleteImgSelectedCount = TickedCount();
    // Drawings on pages not built yet are built now, ticked, so that what is deleted is what the child sees.
    if (paging.currentstartcount < static_cast<int>(_MainDataList.size()))
        StartCoroutine(FillPictureListData({}, false, _MainisOtherMode, /*allRemaining=*/true));
}

void SelectPicturePopup::OnDeleteImgButtonPressed(engine::GameObject* button) {
    // Counted afresh, so the test below and the wording of the confirmation rest on the ticks as
    // they are now.
    deleteImgSelectedCount = TickedCount();
    if (!ScreenPress::GateOpen() || deleteImgSelectedCount <= 0)
        return;
    ScreenPress::Bounce(button);
    ScreenPress::Click();
    // The gate stays closed for 0.5 s, longer than the 0.3 s before OnDeleteImg runs, so a second
    // press cannot queue another dialog. The delay gives the bounce time to show.
    ScreenPress::CloseGate(0.5f);
    Invoke("OnDeleteImg", 0.3f, [this] { OnDeleteImg(); });
}

void SelectPicturePopup::OnDeleteImg() {
    // Picks the wording: one ticked drawing uses "txt_deletepicture", three use
    // "txt_deletepicture1".
    const bool one = deleteImgSelectedCount < 2;
    engine::GameObject* opened = ScreenPress::Open("ConfirmationPopup");
    auto* popup = opened ? opened->GetComponent<ClaerGalleryConfirmationPopup>() : nullptr;
    if (!popup) {
        engine::Log::Error(kLabel, "the delete confirmation did not open: nothing is deleted");
        return;
    }
    // The popup keeps this object so that its answer can find its way back to the chooser.
    popup->Obj = &gameObject();
    SetTextId(popup->txt_header.get(), one ? "txt_deletepicture" : "txt_deletepicture1");
    SetTextId(popup->txt_desc.get(), one ? "txt_suredelete" : "txt_suredelete1");
    IsDeleteDialogOpen = true;
}

void SelectPicturePopup::OnDeleteImgYesButtonPressed() {
    GameUIController* central = GameUIController::Instance.get();
    if (!central || !ScrollContent)
        return;
    const std::string mode = central->CurrentModeType;
    // The record list of the current mode. Other modes have none, and the pointer stays null.
    std::vector<ImageData>* list = mode == "BlankSheet" ? &central->blanksheetImageDataList
                                   : mode == "GlowMode" ? &central->glowImageDataList
                                                        : nullptr;
    // The cards are gathered first and removed afterwards, so removing them cannot shift the child
    // indexes during the walk.
    std::vector<engine::GameObject*> ticked;
    engine::Transform& grid = ScrollContent->transform();
    for (int i = 0; i < grid.childCount(); ++i) {
        engine::GameObject& child = grid.GetChild(i)->gameObject();
        if (&child == Template.get() || &child == Template_other.get() || child.name() == "PlusObj")
            continue;
        if (engine::GameObject* tick = Tick(child); tick && tick->activeSelf())
            ticked.push_back(&child);
    }
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(GameUIController::PersistentPath()) / DirName;
    for (engine::GameObject* card : ticked) {
        const std::string name = card->name();
        // Both parts must pass as plain file names before a path is made from them. If either
        // fails, no file is touched.
        if (game::pinselo::IsPlainFileName(name) && game::pinselo::IsPlainFileName(DirName)) {
            std::error_code error;
            const fs::path file = folder / (name + ".png");
            if (fs::exists(file, error)) {
                // The error_code overloads report instead of throwing, so one failed file does not
                // stop the rest. A file that vanished since the test above gives no error and
                // counts as deleted.
                if (fs::remove(file, error); error)
                    engine::Log::Error(kLabel, "the drawing could not be deleted:", file.string(), error.message());
                else if (list) {
                    auto it = std::find_if(list->begin(), list->end(),
                                           [&](const ImageData& record) { return record.ImageName == name; });
                    if (it != list->end())
                        list->erase(it);
                }
            } else {
                engine::Log::Warning(kLabel, "no file for the ticked drawing", name);
            }
        }
        // The name also leaves the shared name list and this popup's own list, which ToggleTick
        // measures its count against.
        auto& names = central->PictureNameList;
        names.erase(std::remove(names.begin(), names.end(), name), names.end());
        _MainDataList.erase(std::remove_if(_MainDataList.begin(), _MainDataList.end(),
                                           [&](const ImageData& record) { return record.ImageName == name; }),
                            _MainDataList.end());
        // Without its name and inactive, the card can no longer be found by name or seen, even if
        // its destruction takes effect later.
        card->SetName("");
        card->SetActive(false);
        engine::Destroy(card);
    }
    deleteImgSelectedCount = 0;
    selectingAll_ = false;
    if (engine::GameObject* all = selectAllButton.get())
        all->SetActive(false);
    // With drawings left, the bar stays open for another round. With none left, or in a mode
    // without a list, the bar and the delete button go and the padding returns to bottomPadding.
    if (!list || list->empty()) {
        if (DeleteButton)
            DeleteButton->SetActive(false);
        if (DeleteContent)
            DeleteContent->SetActive(false);
        SetBottomPadding(bottomPadding);
    }
    // The removed cards must leave the keyboard navigation as well, so its list is made again
    // after a pause.
    if (ScreenPress::KeyboardMode())
        Invoke("AddSelectableInListForNavigation", 1.5f, [this] { AddSelectableInListForNavigation(); });
}

void SelectPicturePopup::OnDeleteImgNoButtonPressed(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Bounce(button);
    ScreenPress::Click();
    ScreenPress::CloseGate(0.5f);
    // The same timing as the delete press: 0.3 s for the bounce, under a gate closed for 0.5 s.
    Invoke("OnDeleteNoButtonPressed", 0.3f, [this] { OnDeleteNoButtonPressed(); });
}

void SelectPicturePopup::OnDeleteNoButtonPressed() {
    deleteImgSelectedCount = 0;
    selectingAll_ = false;
    // The ticks go at once, even when there is no bar to slide away.
    SetAllTicks(false);
    engine::GameObject* bar = DeleteContent.get();
    if (!bar)
        return;
    // The slide can outlive the chooser, so the callback holds a reference and tests it. The
    // select-all tick and the bar are hidden at the end of the slide; hidden sooner, the bar would
    // vanish instead of sliding out.
    engine::Ref<SelectPicturePopup> self = this;
    SlideBar(*bar, kBarAway, [self] {
        SelectPicturePopup* chooser = self.get();
        if (!chooser)
            return;
        if (chooser->selectAllButton)
            chooser->selectAllButton->SetActive(false);
        if (chooser->DeleteContent)
            chooser->DeleteContent->SetActive(false);
        chooser->SetBottomPadding(15);
    });
}
