/*
 * Stages one of two character scenes, chosen by videoId, and reports its end to the loading
 * controller. StartVideoAnimations() hooks the lion's track, then a coroutine sets the sound,
 * places and scales the characters, and starts their clips after a short wait. The lion is the
 * lead: its completion on track 0 is the signal. Disabling the object removes the hooks.
 */
#include "game/menu/startup/Intro_Video_Friends.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "game/menu/LoadingScreen.h"

namespace {

// The parent changes without keeping the world position, then the offset is zeroed, so the
// character stands exactly on the anchor.
void PlaceUnder(engine::SkeletonGraphic* character, engine::Transform* anchor) {
    if (!character || !anchor)
        return;
    character->transform().SetParent(anchor, false);
    if (engine::RectTransform* rect = character->rectTransform())
        rect->SetAnchoredPosition3D({0, 0, 0});
}

void Scale(engine::SkeletonGraphic* character, float scale) {
    if (character)
        character->transform().SetLocalScale({scale, scale, scale});
}

}  // namespace

void Intro_Video_Friends::StartVideoAnimations() {
    // The object must be active before its coroutine is started below.
    gameObject().SetActive(true);
    if (engine::SkeletonGraphic* lion = _SpineLion.get()) {
        // The lion's skeleton events carry nothing for the intro; its track's end tells the controller.
        Unsubscribe();
        // The subscribed lion is remembered apart from _SpineLion, so Unsubscribe() reaches the
        // right skeleton even if that field changes.
        subscribedLead_ = lion;
        leadEvents_ = lion->state().onEvent.Subscribe([](engine::TrackEntry&, const engine::SkeletonEvent&) {});
        // The callback holds a handle instead of a bare pointer, so it does nothing once the intro
        // is destroyed.
        engine::Ref<Intro_Video_Friends> self = this;
        leadCompletion_ = lion->state().onComplete.Subscribe([self](engine::TrackEntry& entry) {
            Intro_Video_Friends* intro = self.get();
            if (!intro || entry.trackIndex() != 0)
                return;
            if (LoadingScreen* controller = intro->_LoadingScreen.get())
                controller->OnAnimationCompletes();
        });
    }
    StartCoroutine(PlayIntro());
}

engine::Routine Intro_Video_Friends::PlayIntro() {
    // Any value but 2 gets the first layout and sound, yet the animation names still end in the
    // actual videoId.
    const bool second = videoId == 2;
    if (engine::AudioSource* source = audioSource.get())
        source->SetClip(second ? Intro_Video_WomboMiri : Intro_Video_ZumpoTiko);
    if (second) {
        PlaceUnder(_SpineTiko.get(), Char_1.get());
        PlaceUnder(_SpineMiri.get(), Char_2.get());
        PlaceUnder(_SpineWombo.get(), Char_3.get());
        PlaceUnder(_SpineLion.get(), Char_4.get());
        const std::string* art[] = {&obj1, &obj2, &obj3};
        engine::Image* images[] = {image1.get(), image2.get(), image3.get()};
        // A picture without an art path stays transparent, as it was built.
        for (int k = 0; k < 3; ++k)
            if (images[k] && !art[k]->empty()) {
                images[k]->SetArt(*art[k]);
                images[k]->SetColor(engine::Color::white());
            }
    }
    // Scales are set in both variants. They multiply with the parent's scale: under a parent at
    // 1.8, 0.37 draws at about 0.67.
    Scale(_SpineMiri.get(), second ? 0.37f : 0.3f);
    Scale(_SpineWombo.get(), second ? 0.37f : 0.3f);
    Scale(_SpineTiko.get(), second ? 0.32f : 0.37f);
    Scale(_SpineLion.get(), second ? 0.35f : 0.37f);
    if (engine::AudioSource* source = audioSource.get())
        source->Play();
    // Sound starts first and the four animations follow 0.1 s later, together.
    co_await engine::WaitForSeconds(0.1f);
    Play(_SpineMiri.get(), "New_Intro/Mi_Intro_N");
    Play(_SpineWombo.get(), "New_Intro/W1_Intro_N");
    Play(_SpineLion.get(), "New_Intro/Zu_Intro_N");
    Play(_SpineTiko.get(), "New_Intro/TK_Intro_N");
}

// Builds the full name from prefix and variant, so "New_Intro/Zu_Intro_N" with videoId 2 plays
// "New_Intro/Zu_Intro_N2". A missing character or animation is logged and skipped, so the others
// still play.
void Intro_Video_Friends::Play(engine::SkeletonGraphic* character, const std::string& prefix) {
    const std::string name = IntroAnimation(prefix, videoId);
    if (!character) {
        engine::Log::Error("Intro_Video_Friends", "no character for", name);
        return;
    }
    // Clearing comes before the lookup, so a character without the animation also stops what it
    // was playing.
    character->state().ClearTracks();
    if (!character->state().FindAnimation(name)) {
        engine::Log::Error("Intro_Video_Friends", "the skeleton has no animation", name, "; skipped");
        return;
    }
    // Track 0 is the one the completion callback listens to, and the clip doesn't loop.
    character->state().SetAnimation(0, name, false);
}

void Intro_Video_Friends::OnDisable() {
    Unsubscribe();
}

// Can be called repeatedly: after the first call the handle is empty and both IDs are 0.
// StartVideoAnimations() relies on this to avoid a double subscription.
void Intro_Video_Friends::Unsubscribe() {
    if (engine::SkeletonGraphic* lion = subscribedLead_.get()) {
        lion->state().onEvent.Unsubscribe(leadEvents_);
        lion->state().onComplete.Unsubscribe(leadCompletion_);
    }
    subscribedLead_ = nullptr;
    leadEvents_ = leadCompletion_ = 0;
}
