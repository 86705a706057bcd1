/*
 * Moves its object along an arc in a set time while a picture copy shrinks, then presses the
 * gallery button's board, plays a sound and destroys the copy. startAnimation stores the inputs in
 * members and starts MoveToPosition, which calls OnStartAnim once, PositionAt on each frame and
 * OnCompleteAnim at the end.
 */
#include "game/flow/Slerp_PicturetoartGallery.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/flow/ArtGalleryButton.h"

void Slerp_PicturetoartGallery::startAnimation(engine::Vector3 start, engine::Vector3 end, engine::GameObject* copy,
                                               engine::GameObject* alpha, engine::GameObject* button,
                                               std::shared_ptr<const engine::AudioClip> glitter, float time) {
    startPos = start;
    endPos = end;
    // The flight takes charge of this copy: OnCompleteAnim destroys it.
    obj_PictureCompleted = copy;
    Alpha_Obj = alpha;
    ArtGalleryButton = button;
    GlitterSound = std::move(glitter);
    timeToTravel = time;
    StartCoroutine(MoveToPosition());
}

engine::Vector3 Slerp_PicturetoartGallery::PositionAt(float s) const {
    engine::Vector3 current = startPosition + (endPosition - startPosition) * s;
    // Half a sine wave: about 0 at both ends and 1 midway. Flying from y = 0 to y = 10 with a bend
    // of 1.5 passes y = 6.5 at s = 0.5.
    const float lift = std::sin(s * std::numbers::pi_v<float>);
    current.x += bending.x * lift;
    current.y += bending.y * lift;
    return current;
}

engine::Routine Slerp_PicturetoartGallery::MoveToPosition() {
    co_await engine::NextFrame{};
    startPosition = startPos;
    endPosition = endPos;
    bending = {0, 1.5f, 0};
    // Taken after the wait, so that frame does not count as flight time.
    const float t0 = engine::Time::time();
    OnStartAnim();
    for (;;) {
        // A travel time of 2 with 0.5 elapsed gives 0.25; a late frame is held at 1. Zero or
        // negative time skips the division and ends the flight at once.
        const float s = timeToTravel > 0 ? std::clamp((engine::Time::time() - t0) / timeToTravel, 0.0f, 1.0f) : 1.0f;
        transform().SetPosition(PositionAt(s));
        // The flight ends when its time is up: float positions in pixel units may never come closer to the end
        // than a squared distance of 1e-10.
        if (s >= 1)
            break;
        co_await engine::NextFrame{};
    }
    OnCompleteAnim();
}

void Slerp_PicturetoartGallery::OnStartAnim() {
    engine::GameObject* copy = obj_PictureCompleted.get();
    if (!copy)
        return;
    engine::Ref<Slerp_PicturetoartGallery> self = this;
    // The shrinking runs for kShrinkSeconds, independent of timeToTravel, so its callback checks
    // that flight and button still exist.
    engine::tween::Scale(copy->transform(), engine::Vector3{0.1f, 0.1f, 0.1f}, kShrinkSeconds).OnComplete([self] {
        Slerp_PicturetoartGallery* flight = self.get();
        engine::GameObject* button = flight ? flight->ArtGalleryButton.get() : nullptr;
        // The leading colons name the class, which the member ArtGalleryButton would otherwise
        // hide.
        if (auto* gallery = button ? button->GetComponent<::ArtGalleryButton>() : nullptr)
            gallery->RestartParticle();
    });
}

void Slerp_PicturetoartGallery::OnCompleteAnim() {
    // Each step checks its own objects, so a missing or hidden button still lets the sound play
    // and the copy be destroyed.
    if (engine::GameObject* button = ArtGalleryButton.get(); button && button->activeInHierarchy())
        if (engine::Transform* board = button->transform().Find("board"))
            if (auto* animator = board->gameObject().GetComponent<engine::Animator>())
                animator->SetTrigger("Pressed");
    if (AudioManager* audio = AudioManager::Instance.get(); audio && GlitterSound)
        audio->PlayColorFillSound(GlitterSound);
    if (engine::GameObject* copy = obj_PictureCompleted.get())
        engine::Destroy(copy);
}
