/*
 * Takes the character down the slide in three animations, with position tweens running beside
 * them. EnterState adopts the dropped character and moves it to the top. The end of that move
 * starts the first animation, and from there each animation's end calls the next step through the
 * table: SlideDown, Arrive, SlideHandBack. Until the first animation plays, Update watches for a
 * pick-up and LetGoOfCarried abandons the ride. IsActivityFree tells a ride in progress from a
 * finished or abandoned one.
 */
#include "game/garden/toys/SlideActivity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/garden/AudioControlNewCC.h"

namespace game::garden {
namespace {

// The table's callbacks receive the base type; the cast holds for toys that are SlideActivity
// objects, whose constructor installs this table.
SlideActivity& Of(ToyActivity& toy) {
    return static_cast<SlideActivity&>(toy);
}

}  // namespace

ToyTable SlideTable() {
    using A = ToyStep::Action;
    ToyTable t;
    t.status = Status::SlideActivity;
    t.activityScale = 1;
    t.bandBeforeBase = true;
    t.enterOrderOffset = 1;
    t.placement = ToyTable::Placement::UnderToy;
    t.keyedEvents = false;
    t.chain = {
        {"Sliding/Zu_N_Slidding_P", A::Special, "", "", "", nullptr, [](ToyActivity& toy) { Of(toy).SlideDown(); }},
        {"Sliding/Zu_N_Slidding", A::Special, "", "", "", nullptr, [](ToyActivity& toy) { Of(toy).Arrive(); }},
        {"Sliding/Zu_N_Slidding_R", A::Special, "", "", "", nullptr, [](ToyActivity& toy) { Of(toy).SlideHandBack(); }},
    };
    t.afterOrder = 17;
    return t;
}

void SlideActivity::Awake() {
    ToyActivity::Awake();
    thisSortingOrder = thisActivitiesCanvasSortingOrder;
}

void SlideActivity::SetFrontOverride(bool on) {
    if (engine::GameObject* front = _sliderFront.get())
        if (auto* canvas = front->GetComponent<engine::Canvas>())
            canvas->SetOverrideSorting(on);
}

void SlideActivity::EnterState(ICharacter& character) {
    const CharacterName who = character.characterName();
    Slide_Anim_1 = GetActivityWithPrefix(who, "Sliding/Zu_N_Slidding_P");
    Slide_Anim_2 = GetActivityWithPrefix(who, "Sliding/Zu_N_Slidding");
    Slide_Anim_3 = GetActivityWithPrefix(who, "Sliding/Zu_N_Slidding_R");
    // Under the slide where it was dropped; the move to the top places it.
    engine::RectTransform* rect = character.CharRectTransform();
    // Read again after the reparenting below, because an anchored position is relative to the
    // parent. This first value remains in use when there is no transform to reparent, and is zero
    // without a rect.
    table.placeAt = rect ? rect->anchoredPosition() : engine::Vector2{};
    if (rect && character.CharacterTransform()) {
        character.CharacterTransform()->SetParent(&transform(), true);
        table.placeAt = rect->anchoredPosition();
    }
    ToyActivity::EnterState(character);  // no first animation: the tracks stay empty until the top
    if (engine::SkeletonGraphic* skeleton = character.CharcterSkeleton(); skeleton && skeleton->valid())
        skeleton->state().ClearTracks();
    SetFrontOverride(true);
    if (rect) {
        // The completion handler tests this reference before it touches any member, since the
        // slide may be destroyed during the move.
        engine::Ref<engine::GameObject> self = &gameObject();
        toTop_ =
            engine::tween::AnchorPos(*rect, {195, 90}, 0.1f).SetEase(engine::Ease::Linear).OnComplete([this, self] {
                // A ride that has already been let go must not start its first animation.
                if (!self.get() || IsActivityFree || !_character)
                    return;
                // The move can finish before Update has noticed a pick-up, so the drag is tested
                // here as well.
                if (_character->IsCharacterDragging()) {
                    LetGoOfCarried();
                    return;
                }
                Play(Slide_Anim_1);
                engine::Log::Error("Garden", "Initial slide position set  3 : ", CharacterAt().x, CharacterAt().y);
            });
    }
    transform().SetLocalScale({1, 1, 1});
}

// Limited to the move to the top, which lasts 0.1 s; once toTop_ has ended this does nothing.
void SlideActivity::Update() {
    if (toTop_.IsActive() && !IsActivityFree && _character && _character->IsCharacterDragging())
        LetGoOfCarried();
}

// Kills the move first, so it stops pulling the character away from the drag. Unlike ExitState it
// leaves the parent and the canvas order alone, as the character is being carried.
void SlideActivity::LetGoOfCarried() {
    toTop_.Kill();
    IsActivityFree = true;
    SetCharacterPerformingActivityStatus(false);
    Unsubscribe();
}

// The move to the bottom lasts 0.53 s and runs beside the second animation. The animation's end,
// not the tween's, leads on to Arrive.
void SlideActivity::SlideDown() {
    if (engine::RectTransform* rect = _character->CharRectTransform())
        engine::tween::AnchorPos(*rect, {_slideAnimationEndPos.x, _slideAnimationEndPos.y}, 0.53f)
            .SetEase(LineareaseType);
    Play(Slide_Anim_2);
    SetSlideActivitySound();
}

void SlideActivity::Arrive() {
    engine::Log::Error("Garden", "Slide_Anim_2 completed: Current position = ", CharacterAt().x, CharacterAt().y);
    if (engine::RectTransform* rect = _character->CharRectTransform())
        engine::tween::AnchorPos(*rect, {_slideAnimationEndPos2.x, _slideAnimationEndPos2.y}, 0.1f)
            .SetEase(LineareaseType);
    Play(Slide_Anim_3);
}

void SlideActivity::SlideHandBack() {
    // Held locally so that the status change after ExitState does not depend on what _character
    // holds by then.
    ICharacter* character = _character;
    character->UpdateChacterTimeStatus();
    Play("Idle");
    // Comes after "Idle" has been started, because ExitState unsubscribes and frees the slide for
    // the next character.
    ExitState();
    character->SetCurrentStatus(Status::Idle);
    SetFrontOverride(false);
}

void SlideActivity::ExitState() {
    IsActivityFree = true;
    SetCharacterPerformingActivityStatus(false);
    SetAltrnateParent(true, _character);
    if (_character)
        _character->SetCanvasOrder(table.afterOrder);
    Unsubscribe();
}

// The counter starts at 0, so the first ride plays the "_2" sound and sets it to 1; the second
// plays "_1" and sets it back to 0. The counter belongs to the slide, so two characters taking
// turns share the alternation.
void SlideActivity::SetSlideActivitySound() {
    const bool first = alternateSoundForSlide == 1;
    const bool tiko = Who() == CharacterName::Tiko;
    const char* key = first ? (tiko ? "TK_Slide_1" : "Zu_Slide_1") : (tiko ? "TK_Slide_2" : "Zu_Slide_2");
    AudioControlNewCC::Play(key, Who());
    alternateSoundForSlide = first ? 0 : 1;
}

}  // namespace game::garden
