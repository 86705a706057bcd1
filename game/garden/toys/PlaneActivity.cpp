/*
 * Seats the character on the swing plane, lets one of two rides play and then moves it to the
 * ground. EnterState writes the drawn ride into the table before the base class starts it, and the
 * end of either ride leads to StartJump. From there the hop animation and a coroutine's tween run
 * side by side: the chain returns the character to Idle, while the tween's callback puts it back
 * in the garden. The spring plane and the dummy plane take turns being visible through these
 * steps.
 */
#include "game/garden/toys/PlaneActivity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/skeletal/TrackEntry.h"
#include "engine/tween/Tweens.h"
#include "game/garden/AudioControlNewCC.h"

namespace game::garden {
namespace {

// An unchecked cast, valid because PlaneTable is installed by the PlaneActivity constructor.
PlaneActivity& Of(ToyActivity& toy) {
    return static_cast<PlaneActivity&>(toy);
}

}  // namespace

ToyTable PlaneTable() {
    using A = ToyStep::Action;
    ToyTable t;
    t.status = Status::PlaneActivity;
    t.scaleOn = ToyTable::ScaleOn::None;
    t.bandBeforeBase = true;
    t.enterOrderOffset = 1;
    t.placement = ToyTable::Placement::UnderToy;
    t.placeUnder = "Base";
    t.chain = {
        {"swing- plane1/Zu_N_Plane_Fast", A::Special, "", "", "", nullptr, [](ToyActivity& p) { Of(p).StartJump(); }},
        {"swing- plane1/Zu_N_Plane_Slow", A::Special, "", "", "", nullptr, [](ToyActivity& p) { Of(p).StartJump(); }},
        {"Toy_Garden/Happy_Jumping_Half_2", A::Special, "", "", "", nullptr,
         [](ToyActivity& p) {
             // Held in a local so that the steps after ExitState don't depend on _character.
             // Parent, scale and ray casts are left to the landing callback.
             ICharacter* c = p._character;
             p.ExitState();
             c->UpdateChacterTimeStatus();
             p.Play("Idle");
             c->SetCurrentStatus(Status::Idle);
         }},
    };
    return t;
}

void PlaneActivity::Start() {
    ToyActivity::Start();
    if (!transform().Find("Base")) {
        engine::Log::Error("Garden", gameObject().name(), ": the plane has no \"Base\"; it stays closed");
        usable_ = false;
        IsActivityFree = false;
    }
}

int PlaneActivity::DrawRide() {
    return engine::Random::Range(0, 2);
}

void PlaneActivity::EnterState(ICharacter& character) {
    if (!usable_)
        return;
    PlaneAnim_Name1 = GetActivityWithPrefix(character.characterName(), "swing- plane1/Zu_N_Plane_Fast");
    PlaneAnim_Name2 = GetActivityWithPrefix(character.characterName(), "swing- plane1/Zu_N_Plane_Slow");
    if (engine::GameObject* spring = _springPlane.get())
        spring->SetActive(false);
    // Both table entries are written anew on each entry and must precede the base call, which
    // works from the table. A changed _planePosition therefore counts from the next ride.
    table.placeAt = _planePosition;
    table.first = DrawRide() == 0 ? "swing- plane1/Zu_N_Plane_Fast" : "swing- plane1/Zu_N_Plane_Slow";
    ToyActivity::EnterState(character);
    // The table has ScaleOn::None, so the riding scale is set here, once the base class has taken
    // the character.
    if (engine::Transform* t = character.CharacterTransform())
        t->SetLocalScale({_planeScale, _planeScale, _planeScale});
}

// Ray casts stay off from here until the landing callback turns them on, so the character can't be
// hit in mid-jump.
void PlaneActivity::StartJump() {
    _character->SetRayCastStatus(false);
    Play("Toy_Garden/Happy_Jumping_Half_2");
    StartCoroutine(SetJumpFromPlaneAnimation());
}

engine::Routine PlaneActivity::SetJumpFromPlaneAnimation() {
    co_await engine::WaitForEndOfFrame{};
    ICharacter* character = _character;
    // The character may have been released during the frame just waited, so _character is read and
    // checked only now.
    if (!character)
        co_return;
    if (engine::GameObject* dummy = _dummyPlane.get())
        dummy->SetActive(true);
    if (engine::Transform* t = character->CharacterTransform())
        t->SetLocalScale({5, 5, 5});
    engine::RectTransform* rect = character->CharRectTransform();
    if (!rect)
        co_return;
    // The jump starts from a fixed point, wherever the swing left the character.
    rect->SetAnchoredPosition(_beforeJumpFromplane);
    float x = _beforeJumpFromplane.x;
    // From x = 165, Tiko lands at 665 and any other character at -335, both at
    // _planeDownMovingYValue.
    if (Who() == CharacterName::Tiko) {
        x += 500;
    } else {
        x -= 500;
        engine::Log::Debug("Garden", "posx updated for zumpo");
    }
    character->SetCanvasOrder(19);
    engine::Ref<engine::GameObject> self = &gameObject();
    // The callback uses the captured character and not _character, because the chain's ExitState
    // may run before the 0.3 s are over. The self reference stops it from touching members of a
    // toy that is gone.
    engine::tween::AnchorPos(*rect, {x, _planeDownMovingYValue}, 0.3f)
        .SetEase(LineareaseType)
        .OnComplete([this, self, character] {
            if (!self.get())
                return;
            if (engine::GameObject* spring = _springPlane.get())
                spring->SetActive(true);
            if (engine::GameObject* dummy = _dummyPlane.get())
                dummy->SetActive(false);
            // Out of the plane first, then the ground scale: 0.98 is meant relative to the garden
            // parent, as 5 was to the plane.
            SetAltrnateParent(true, character);
            character->SetCanvasOrder(17);
            if (engine::Transform* t = character->CharacterTransform())
                t->SetLocalScale({0.98f, 0.98f, 0.98f});
            character->SetRayCastStatus(true);
        });
}

void PlaneActivity::ResetActivity() {
    if (_character)
        AudioControlNewCC::StopAudioloop(_character->characterName());
    SetAltrnateParent(true, _character);
    // The same end state as a landing, for a ride cut short before its callback could swap the
    // planes.
    if (engine::GameObject* spring = _springPlane.get())
        spring->SetActive(true);
    if (engine::GameObject* dummy = _dummyPlane.get())
        dummy->SetActive(false);
}

void PlaneActivity::ZumpoEventCallBack(engine::TrackEntry&, const engine::SkeletonEvent& event) {
    if (!_character)
        return;
    engine::Log::Error("Garden", "Set specific music");
    const std::string& name = event.name();
    if (name == "Plane_Music" || name == "Play_Audio") {
        // Played under the character's name, the key by which ResetActivity stops the loop.
        AudioControlNewCC::Play("Plane_Music", _character->characterName());
        engine::Log::Error("Garden", "Plane_Music");
    } else if (name == "wooohhhh") {
        Say("wooohhhh", "TK_wooohhhh");
    } else if (name == "Zu_Laugh_3") {
        Say("Zu_Laugh_3", "TK_Laugh_3");
    } else if (name == "Zumpo_Jump") {
        Say("Zumpo_Jump", "TK_Jump");
    }
}

}  // namespace game::garden
