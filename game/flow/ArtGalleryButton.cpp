/*
 * Handles a press in two stages: the press handler checks the gate, ends the one-time hint and
 * gives the feedback, and a delayed call then opens the gallery popup. The stored help flag
 * decides whether a press counts as the first one. The gate stays closed for 0.5 s, longer than
 * the 0.2 s before the popup opens, so further presses are turned away during the wait.
 */
#include "game/flow/ArtGalleryButton.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Preferences.h"
#include "game/canvas/GamePlayUI.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/keyboard/nextbuttonHiglight.h"
#include "game/core/screens/StackManager.h"
#include "game/core/ui/ScreenPress.h"
#include "game/flow/PreferenceKeys.h"

using game::ScreenPress;

using engine::PlayerPrefs;

void ArtGalleryButton::RestartParticle() {
    if (engine::GameObject* particle = ClickedParticle.get()) {
        particle->SetActive(false);
        particle->SetActive(true);
    }
}

engine::GameObject* ArtGalleryButton::GameplayClosePanel() {
    GamePlayUI* gameplay = GamePlayUI::Instance.get();
    engine::GameObject* close = gameplay ? gameplay->gameplayCloseTransform.get() : nullptr;
    engine::Transform* parent = close ? close->transform().parent() : nullptr;
    // The panel sits two levels above the close control; a missing link on the way ends the search
    // with null.
    engine::Transform* panel = parent ? parent->parent() : nullptr;
    // Only a panel inside the gameplay screen: never the screen itself or what holds it.
    if (!panel || panel == &gameplay->transform() || !panel->IsChildOf(gameplay->transform()))
        return nullptr;
    return &panel->gameObject();
}

void ArtGalleryButton::OnArtGalleryButtonPressed(engine::GameObject* PressedButton) {
    StackManager* stack = StackManager::Instance.get();
    if (stack)
        stack->ReleaseAllMemeory();
    const bool firstPress = PlayerPrefs::GetInt(game::prefs::kArtGalleryHelp, 0) == 0;
    engine::Transform* hint = transform().Find(kHint);
    // The gate is bypassed only when the flag is unset and this very button carries the hint. A
    // button without the hint obeys the gate even on the first press.
    if (!ScreenPress::GateOpen() && !(firstPress && hint))
        return;
    if (firstPress) {
        if (stack && ScreenPress::Top() == "LevelComplete")
            if (engine::GameObject* top = stack->PeekScreen())
                if (engine::Transform* dim = top->transform().Find("Black_Bg"))
                    dim->gameObject().SetActive(false);
        if (engine::GameObject* closePanel = GameplayClosePanel())
            closePanel->SetActive(true);
        if (hint)
            engine::Destroy(&hint->gameObject());
        // Stored whether or not a hint was found, so from the next press on the gate decides
        // alone.
        PlayerPrefs::SetInt(game::prefs::kArtGalleryHelp, 1);
    }
    ScreenPress::CloseGate(0.5f);
    RestartParticle();
    if (PressedButton && PressedButton->activeInHierarchy())
        if (auto* animator = PressedButton->GetComponent<engine::Animator>())
            animator->SetTrigger("Pressed");
    if (engine::AudioSource* sound = audioSource.get();
        sound && AudioManager::Instance && AudioManager::Instance->isSoundEnabled())
        sound->Play();
    if (ScreenPress::KeyboardMode())
        if (GamePlayUI* gameplay = GamePlayUI::Instance.get())
            if (engine::GameObject* board = gameplay->ArtGalleryButton.get())
                if (auto* focus = board->GetComponent<nextbuttonHiglight>())
                    focus->SetEnabled(false);
    // The reference is checked again when the delay ends, so a button that is gone by then does
    // nothing.
    engine::Ref<ArtGalleryButton> self = this;
    Invoke("OnArtGalleryButton", 0.2f, [self] {
        if (ArtGalleryButton* button = self.get())
            button->OnArtGalleryButton();
    });
}

void ArtGalleryButton::OnArtGalleryButton() {
    StackManager* stack = StackManager::Instance.get();
    // The stack is looked at afresh, because another screen may have opened during the 0.2 s.
    if (!stack || ScreenPress::Top() == "ArtGalleryPopup")
        return;
    if (GamePlayUI* gameplay = GamePlayUI::Instance.get())
        if (engine::GameObject* lion = gameplay->LionCanvas.get())
            lion->SetActive(false);
    if (!ScreenPress::Open("ArtGalleryPopup"))
        return;
    // The other screens turn transparent only after the popup exists; if it failed to open they
    // stay visible.
    stack->SetAlphaOfTheOtherScreen(0);
}
