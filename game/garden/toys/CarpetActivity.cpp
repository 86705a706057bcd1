/*
 * Supplies the table that drives the paper plane act and the hooks that switch between two plane
 * objects. HidePlane takes the lying plane away as the throw begins, the release event shows the
 * flying one, and OnHandBack swaps them back. ResetActivity restores the lying plane and hides the
 * flying one when the act is reset.
 */
#include "game/garden/toys/CarpetActivity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/skeletal/TrackEntry.h"
#include "engine/tween/Tweens.h"
#include "game/garden/AudioControlNewCC.h"
#include "game/garden/ToyEffects.h"

namespace game::garden {

ToyTable CarpetTable() {
    using A = ToyStep::Action;
    ToyTable t;
    t.status = Status::CarpetActivity;
    t.activityScale = 0.96f;
    t.enterOrderOffset = 1;
    t.placement = ToyTable::Placement::UnderToy;
    t.first = "Toy_Garden/Zu_Hanging_R";
    t.chain = {
        {"Toy_Garden/Zu_Hanging_R", A::Next, "Toy_Garden/Zu_Throw_Plane2", "", "", nullptr,
         [](ToyActivity& toy) { static_cast<CarpetActivity&>(toy).HidePlane(); }},
        {"Toy_Garden/Zu_Throw_Plane2", A::JumpOff, "Toy_Garden/Happy_Jumping"},
        {"Toy_Garden/Happy_Jumping", A::HandBack},
    };
    t.jumpOffY = -45;
    t.jumpOffYFromToy = false;
    // Opposite signs send the two characters off to opposite sides.
    t.jumpOffZumpoDx = -200;
    t.jumpOffTikoDx = 200;
    t.jumpOffSeconds = 0.2f;
    t.jumpOffDelay = 0.3f;
    t.afterOrder = 1;
    t.afterOrderFromBase = true;
    return t;
}

void CarpetActivity::EnterState(ICharacter& character) {
    // The position has to be in the table before the base EnterState runs. Without a "CarpetPos"
    // child the table keeps the value it had.
    if (engine::Transform* pos = transform().Find("CarpetPos"))
        if (engine::RectTransform* rect = pos->gameObject().rectTransform())
            table.placeAt = rect->anchoredPosition();
    ToyActivity::EnterState(character);
}

void CarpetActivity::HidePlane() {
    if (engine::GameObject* plane = prop.get())
        plane->SetActive(false);  // the character holds it now
}

void CarpetActivity::OnHandBack() {
    ToyEffects::OnActivityStart(_character->CurrentStatus(), prop.get(), false);
    AudioControlNewCC::Play("Ball_Appear_1");
    if (engine::GameObject* plane = prop.get()) {
        // Shrunk to nothing before it is activated, so the plane never flashes up at full size
        // ahead of the 0.3 s growth.
        plane->transform().SetLocalScale({0, 0, 0});
        plane->SetActive(true);
        engine::tween::Scale(plane->transform(), 1.0f, 0.3f).SetEase(LineareaseType);
    }
    if (engine::GameObject* flying = _planeAnimator.get())
        flying->SetActive(false);
}

void CarpetActivity::ResetActivity() {
    // The 1 matches the scale that OnHandBack grows the plane to; change the two together.
    ReSpawnObjects(Status::CarpetActivity, prop.get(), 1);
    if (engine::GameObject* flying = _planeAnimator.get())
        flying->SetActive(false);
}

// Sounds and the flying plane follow the animation's own events, so they keep time with it; names
// not listed here are ignored.
void CarpetActivity::ZumpoEventCallBack(engine::TrackEntry&, const engine::SkeletonEvent& event) {
    if (!_character)
        return;
    const std::string& name = event.name();
    if (name == "Hummmm") {
        AudioControlNewCC::Play("Hummmm");
    } else if (name == "Paper_plain_Release") {
        if (engine::GameObject* flying = _planeAnimator.get())
            flying->SetActive(true);
        AudioControlNewCC::Play("Paper_plain_Release");
    } else if (name == "Paper_Plane_woohhoooo") {
        Say("Paper_Plane_woohhoooo", "TK_Paper_Plane_woohhoooo");
    } else if (name == "Zumpo_Jump") {
        Say("Zumpo_Jump", "TK_Jump");
    }
}

}  // namespace game::garden
