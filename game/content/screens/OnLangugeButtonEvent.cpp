/*
 * Runs a press-and-hold on a language button. A press puts up the hold overlay, closes the input
 * gate, then starts a waiting routine together with the shared hold control; a release reports to
 * that control and stops the routine. Only a routine that is still running after the hold, and
 * finds it done, opens the language list. wait_ links the two halves: it keeps the routine's id
 * from press to release, and 0 means that none is pending.
 */
#include "game/content/screens/OnLangugeButtonEvent.h"

#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIPlacement.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/ui/HoldLoading.h"
#include "game/core/ui/ScreenPress.h"
#include "game/menu/MainScreen.h"

using game::ScreenPress;

void OnLangugeButtonEvent::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    OnLanguageButtoneDownEvent();
}

void OnLangugeButtonEvent::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    OnLanguageButtonUpEvent();
}

void OnLangugeButtonEvent::LoadHoldContent() {
    GameUIController* central = GameUIController::Instance.get();
    engine::GameObject* canvas = central ? central->UICanvas.get() : nullptr;
    if (!canvas) {
        engine::Log::Warning("OnLangugeButtonEvent", "no UI canvas for the hold overlay");
        return;
    }
    // An overlay already under the canvas, made by this button or by another, is taken as it
    // stands; the layer is set here only on one that this call makes.
    if (engine::Transform* existing = canvas->transform().Find(kOverlayName)) {
        HoldContent = &existing->gameObject();
    } else if (engine::GameObject* made =
                   engine::TemplateRegistry::Instantiate(HoldContent_Template, &canvas->transform())) {
        made->SetName(kOverlayName);
        engine::Place(*made, engine::Placement::Stretch());
        made->transform().SetLocalScale(engine::Vector3::one());
        // Shown only when a hold starts.
        made->SetActive(false);
        HoldContent = made;
        if (IsFromMainScreen)
            SetLayer();
    }
    if (engine::GameObject* overlay = HoldContent.get())
        holdcanvasgroup = overlay->GetComponent<engine::CanvasGroup>();
    if (engine::Transform* hint = transform().Find("ChangeLanguageHere"))
        hint->gameObject().SetActive(false);
}

void OnLangugeButtonEvent::SetLayer() {
    engine::GameObject* overlay = HoldContent.get();
    if (!IsFromMainScreen || !overlay)
        return;
    // With a canvas of its own and overridden sorting, the overlay is drawn by its order, 3, and
    // not by its place in the hierarchy.
    engine::Canvas& canvas = overlay->GetOrAddComponent<engine::Canvas>();
    canvas.SetPixelPerfect(false);
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(3);
}

void OnLangugeButtonEvent::OnLanguageButtoneDownEvent() {
    if (ScreenPress::KeyboardMode())
        return;
    // Comes before the gate test, so a press that is then refused has still made the overlay and
    // hidden the hint.
    LoadHoldContent();
    engine::GameObject* overlay = HoldContent.get();
    // An overlay that is still active belongs to an earlier hold, so a further press starts
    // nothing.
    if (!ScreenPress::GateOpen() || !overlay || overlay->activeSelf())
        return;
    ScreenPress::Click();
    if (IsFromMainScreen)
        if (MainScreen* menu = MainScreen::Instance.get())
            ScreenPress::Bounce(menu->btn_Language.get());
    if (engine::CanvasGroup* group = holdcanvasgroup.get())
        group->SetAlpha(1);
    overlay->SetActive(true);
    if (HoldLoading* hold = HoldLoading::Instance.get()) {
        // The hold control opens the gate again when it completes or is cancelled.
        if (InputController* gate = InputController::Existing())
            gate->DisableInput();
        wait_ = StartCoroutine(OnLangaugeButton());
        hold->OnDownEvent(true);
    }
}

void OnLangugeButtonEvent::OnLanguageButtonUpEvent() {
    if (ScreenPress::KeyboardMode())
        return;
    if (HoldLoading* hold = HoldLoading::Instance.get())
        hold->OnUpEvent(true);
    // A release before the routine has ended stops it, and the list stays shut. Once the waits are
    // over the routine has set wait_ to 0 itself, and there is nothing to stop.
    if (wait_ != 0)
        StopCoroutine(wait_);
    wait_ = 0;
}

engine::Routine OnLangugeButtonEvent::OnLangaugeButton() {
    HoldLoading* hold = HoldLoading::Instance.get();
    co_await engine::WaitForSeconds(hold ? hold->Delay : 3.5f);
    // The ring started with this wait may complete a frame later; its report is read once it has.
    co_await engine::WaitUntil([] {
        HoldLoading* h = HoldLoading::Instance.get();
        return !h || !h->isHolding();
    });
    wait_ = 0;
    // Looked up again, because the control may have gone while the routine was waiting.
    hold = HoldLoading::Instance.get();
    if (!hold || !hold->IsHoldDone)
        co_return;
    // Away from the main menu the screen on top is asked to go back first, so the list does not
    // open over it.
    if (!IsFromMainScreen)
        ScreenPress::Back();
    ScreenPress::Open("SelectLanguagePopup");
}
