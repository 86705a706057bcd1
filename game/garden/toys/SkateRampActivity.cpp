/*
 * Runs one skateboard ride as a table of animation steps handed to ToyActivity: hang, start,
 * slide, end, happy jump, hand-back. Awake closes the ramp if it has no "SkateRamp" child, and
 * EnterState works out where the rider hangs before the base class takes over. The table calls
 * back into EndRide once the slide passes are done. AnimCounter is the state the steps share; it
 * is zeroed on the way in and again in EndRide.
 */
#include "game/garden/toys/SkateRampActivity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/skeletal/TrackEntry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/garden/AudioControlNewCC.h"

namespace game::garden {

ToyTable SkateRampTable() {
    using A = ToyStep::Action;
    const std::string start = "Toy_Garden/Zu_Skateboard_Slide_Left_To_Right_Start",
                      slide = "Toy_Garden/Zu_Skateboard_Slide_Left_To_Right",
                      end = "Toy_Garden/Zu_Skateboard_Slide_Left_To_Right_End";
    ToyTable t;
    t.status = Status::SkateRampActivity;
    t.scaleOn = ToyTable::ScaleOn::None;
    t.bandBeforeBase = true;
    t.enterOrderOffset = 1;
    t.placement = ToyTable::Placement::UnderToy;
    t.placeUnder = "SkateRamp";
    t.first = "Toy_Garden/Zu_Hanging_R";
    // The two slide rows work as a pair: the guarded one repeats the slide while AnimCounter is
    // below 2, and the unguarded one behind it ends the ride. The cast needs the table to sit in a
    // SkateRampActivity, whose constructor installs it.
    t.chain = {
        {"Toy_Garden/Zu_Hanging_R", A::Next, start, "", "", nullptr, [](ToyActivity& r) { r.AnimCounter = 0; }},
        {start, A::Next, slide, "", "", nullptr, nullptr, true},
        {slide, A::Next, slide, "", "", [](const ToyActivity& r) { return r.AnimCounter < 2; }, nullptr, true},
        {slide, A::Special, "", "", "", nullptr, [](ToyActivity& r) { static_cast<SkateRampActivity&>(r).EndRide(); }},
        {end, A::Next, "Toy_Garden/Happy_Jumping"},
        {"Toy_Garden/Happy_Jumping", A::HandBack},
    };
    t.afterOrder = 2;
    t.afterOrderFromBase = true;
    t.handBackHitAreas = false;
    return t;
}

void SkateRampActivity::Awake() {
    ToyActivity::Awake();
    if (!transform().Find("SkateRamp")) {
        engine::Log::Error("Garden", gameObject().name(), ": the skate ramp has no \"SkateRamp\"; it stays closed");
        // Both flags are needed: IsActivityFree shows the ramp as taken, and usable_ makes
        // EnterState return even if it is called anyway.
        usable_ = false;
        IsActivityFree = false;
        return;
    }
    // The ramp's front draws at the ramp's own order.
    if (!transform().children().empty())
        if (auto* canvas = transform().children().front()->gameObject().GetComponent<engine::Canvas>())
            canvas->SetSortingOrder(thisActivitiesCanvasSortingOrder);
}

void SkateRampActivity::EnterState(ICharacter& character) {
    if (!usable_)
        return;
    // Half the width across and a quarter of the height down: a 400 by 200 ramp gives (200, -50).
    // It is worked out on each entry, ahead of the base EnterState, so the placement follows the
    // ramp's current size.
    if (engine::Transform* ramp = transform().Find("SkateRamp"))
        if (engine::RectTransform* rect = ramp->gameObject().rectTransform())
            table.placeAt = {rect->rect().width * 0.5f, rect->rect().height * -0.25f};
    ToyActivity::EnterState(character);
}

// Needs a rider in _character. Tiko lands on the positive x side and anyone else on the negative
// side, by the same offset. The 0.3 s delay lets the end animation begin before the move.
void SkateRampActivity::EndRide() {
    if (engine::RectTransform* rect = _character->CharRectTransform()) {
        const engine::Vector2 at = rect->anchoredPosition();
        const float dx = Who() == CharacterName::Tiko ? characterActivityOffSet : -characterActivityOffSet;
        engine::tween::AnchorPos(*rect, {at.x + dx, -70}, 0.3f).SetDelay(0.3f).SetEase(LineareaseType);
    }
    AnimCounter = 0;
    Play("Toy_Garden/Zu_Skateboard_Slide_Left_To_Right_End");
}

void SkateRampActivity::ZumpoEventCallBack(engine::TrackEntry&, const engine::SkeletonEvent& event) {
    if (!_character || event.name() != "Play_Audio")
        return;
    AudioControlNewCC::PlayRandom(Who() == CharacterName::Zumpo ? "SkateRampActivity" : "TK_SkateBoardSounds");
}

}  // namespace game::garden
