/*
 * Runs the rating popup from its opening pause to its close. Opening switches the UI event system
 * off for two seconds, and meanwhile Update reveals the pointing check mark. The rate button marks
 * the flow as done and goes on to the rating page or to the parents' popup, while the cross only
 * closes. OnDestroy restores the input and stores a count that depends on that mark.
 */
#include "game/grownups/review/RatebyBtnClick.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/EventSystem.h"
#include "game/content/rtl/ArabicLanguageController.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/screens/StackManager.h"
#include "game/grownups/review/PreferenceKeys.h"

void RatebyBtnClick::OnEnable() {
    SpawnTime = engine::Time::timeAsDouble() + 1.0;
    // Kept by reference: a switched-off event system is no longer the current one.
    pausedEvents_ = engine::EventSystem::current();
    if (engine::EventSystem* events = pausedEvents_.get())
        events->SetEnabled(false);
    Invoke("EnableUIInput", kInputPause, [this] { ResumeUIInput(); });
}

void RatebyBtnClick::OnDestroy() {
    // Closed within the pause (a back key): the scene's UI input must not stay off for good.
    ResumeUIInput();
    // Stores 0 after a press on the rate button and 6 when the popup went away without one.
    engine::PlayerPrefs::SetInt(game::prefs::kNextAutoStarPopUpLaunchCount, _ISRateUsFlowDone ? 0 : 6);
}

void RatebyBtnClick::ResumeUIInput() {
    if (engine::EventSystem* events = pausedEvents_.get())
        events->SetEnabled(true);
    // Dropping the reference makes a second call harmless: the timer and OnDestroy can both come
    // here.
    pausedEvents_ = nullptr;
}

void RatebyBtnClick::Update() {
    // Nothing happens in the first second; then count falls by one each frame from 5, and the
    // fifth frame shows the hint. At 0 this line ends every later frame early.
    if (engine::Time::timeAsDouble() < SpawnTime || count <= 0)
        return;
    if (--count > 0)
        return;
    StackManager* stack = StackManager::Instance.get();
    if (stack && stack->GetPeekScreenName() == "RateForGame_IOS")
        return;
    if (engine::GameObject* hint = checkmarkHint.get()) {
        const bool rtl = ArabicLanguageController::Instance && ArabicLanguageController::Instance->IsArabicLanguage;
        // Mirrors the hint to the button's left side for Arabic.
        if (auto* rect = hint->rectTransform())
            rect->SetAnchoredPosition({rtl ? -138.0f : 138.0f, -8});
        hint->SetActive(true);
    }
}

void RatebyBtnClick::OnRateButton(engine::GameObject* button) {
    if (!InputController::canInput())
        return;
    InputController::Instance()->DisableInputForDelay(0.5f);
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->PlayButtonClickSound();
    GameUIController* central = GameUIController::Instance.get();
    if (!central)
        return;
    central->Object_Scale_Animation(button, 0);
    // The popup may be destroyed during the 0.4 s wait, so the callback holds a reference and
    // gives up when it is gone.
    engine::Ref<RatebyBtnClick> self = this;
    central->Popup_Open_Delay(button, 0.4f, [self](bool) {
        RatebyBtnClick* popup = self.get();
        StackManager* stack = StackManager::Instance.get();
        if (!popup || !stack)
            return;
        // Must be set before the popup is closed below, because OnDestroy reads it.
        popup->_ISRateUsFlowDone = true;
        if (popup->gameObject().name() == "RateForGame_IOS") {
            popup->_isOpenFromAboutUs = true;
            if (GameUIController* c = GameUIController::Instance.get())
                c->NextOpen_ParentShareScreen = GameUIController::NEXTOPEN_PARENTSHARESCREEN::AboutUsReview;
            stack->SpawnUIScreen("ParentSectionPopUp", false, true);
            return;
        }
        // Goes back only while this popup is on top; otherwise the call would close some other
        // screen.
        if (stack->GetPeekScreenName() == kScreenName)
            stack->OnBackButtonPressed(true);
        stack->OpenRateUS();
    });
}

void RatebyBtnClick::OnCloseButtonPressed(engine::GameObject* button) {
    InputController::Instance()->DisableInputForDelay(0.5f);
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->PlayButtonClickSound();
    if (GameUIController* central = GameUIController::Instance.get())
        central->Object_Scale_Animation(button, 0);
    // Hides the content at once, while the popup itself stays for another 0.5 s, as long as the
    // input is locked.
    if (engine::Transform* main = transform().Find("WindowContent/MainContent"))
        main->gameObject().SetActive(false);
    Invoke("Close", 0.5f, [] {
        StackManager* stack = StackManager::Instance.get();
        if (stack && stack->GetPeekScreenName() == kScreenName)
            stack->OnBackButtonPressed(true);
    });
}
