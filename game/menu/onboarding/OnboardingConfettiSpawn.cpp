/*
 * Awake registers the handler under the name that the confetti clip's event carries; when the
 * event fires, the handler shows the confetti and plays its sound.
 */
#include "game/menu/onboarding/OnboardingConfettiSpawn.h"

#include "engine/core/GameObject.h"
#include "game/core/audio/BackgroundMusicController.h"

void OnboardingConfettiSpawn::Awake() {
    RegisterMessage("ConfettiAnimationEvent", [this] { ConfettiAnimationEvent(); });
}

void OnboardingConfettiSpawn::ConfettiAnimationEvent() {
    if (engine::GameObject* confetti = Confetti.get())
        confetti->SetActive(true);
    // Without a controller or a clip the confetti appears silently.
    if (BackgroundMusicController* music = BackgroundMusicController::Instance.get(); music && audioClip)
        music->StartCoroutine(music->PlayClip(audioClip, 0, SoundType::sfx));
}
