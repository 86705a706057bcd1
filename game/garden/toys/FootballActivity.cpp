/*
 * Supplies the table for the kick and swaps the real ball for the one drawn by the animation.
 * OnEntered hides the ball, OnHandBack lets it grow back, and ZumpoEventCallBack picks the ball
 * sounds with a counter that outlasts a single act.
 */
#include "game/garden/toys/FootballActivity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/skeletal/TrackEntry.h"
#include "engine/tween/Tweens.h"
#include "game/garden/AudioControlNewCC.h"
#include "game/garden/ToyEffects.h"

namespace game::garden {

ToyTable FootballTable() {
    using A = ToyStep::Action;
    ToyTable t;
    t.status = Status::FootBallActivity;
    t.activityScale = 1;
    t.bandBeforeBase = true;
    t.enterOrderOffset = 1;
    t.enterOrderTikoExtra = 1;
    t.placement = ToyTable::Placement::BesideToy;
    t.placeAt = {-150, -20};
    t.first = "Toy_Garden/Zu_Football_Kick";
    t.chain = {
        {"Toy_Garden/Zu_Football_Kick", A::JumpOff, "Toy_Garden/Happy_Jumping"},
        {"Toy_Garden/Happy_Jumping", A::HandBack},
    };
    t.jumpOffKeepY = true;
    t.jumpOffY = 0;
    t.jumpOffZumpoDx = -100;  // 200 - 3 x the jump-off distance
    t.jumpOffTikoDx = 200;
    t.jumpOffSeconds = 0.2f;
    t.jumpOffDelay = 0.3f;
    t.jumpOffHitAreas = false;
    t.afterOrder = 1;
    t.afterOrderFromBase = true;
    t.handBackHitAreas = false;
    return t;
}

void FootballActivity::Awake() {
    ToyActivity::Awake();
    // Read after the base Awake, so a value set there is the one copied.
    thisSortingOrder = thisActivitiesCanvasSortingOrder;
    // If there is no "FootBall" child, prop keeps its earlier value; OnEntered and OnHandBack
    // check it for null before use.
    if (engine::Transform* ball = transform().Find("FootBall"))
        prop = &ball->gameObject();
}

void FootballActivity::OnEntered() {
    if (engine::GameObject* ball = prop.get())
        ball->SetActive(false);  // the kick draws the ball
}

void FootballActivity::OnHandBack() {
    ToyEffects::OnActivityStart(_character->CurrentStatus(), prop.get(), false);
    AudioControlNewCC::Play("Ball_Appear_1");
    if (engine::GameObject* ball = prop.get()) {
        // Zero scale comes before activation, so the ball starts from nothing and not at its old
        // size.
        ball->transform().SetLocalScale({0, 0, 0});
        ball->SetActive(true);
        engine::tween::Scale(ball->transform(), 0.85f, 0.3f).SetEase(LineareaseType);
    }
}

void FootballActivity::ResetActivity() {
    _counter = 0;
    // The same 0.85 that OnHandBack grows the ball to; the two must agree or the ball's size would
    // depend on how the act ended.
    ReSpawnObjects(Status::FootBallActivity, prop.get(), 0.85f);
}

void FootballActivity::ZumpoEventCallBack(engine::TrackEntry&, const engine::SkeletonEvent& event) {
    if (!_character)
        return;
    const std::string& name = event.name();
    if (name == "Play_Audio") {
        // Counts 0, 1 and 2 bounce and move on to 3; the fourth event kicks and returns to 0. Only
        // this and ResetActivity set it back, so a new act may start in mid-sequence.
        if (_counter <= 2) {
            AudioControlNewCC::Play("Ball_Bounce");
            ++_counter;
        } else {
            AudioControlNewCC::Play("Ball_Kick");
            _counter = 0;
        }
    } else if (name == "Trampoline_Jumping_Happy2") {
        AudioControlNewCC::Play("Trampoline_Jumping_Happy2");
    } else if (name == "Zu_Football_Kick_Laugh") {
        Say("Zu_Football_Kick_Laugh", "TK_Football_Kick_Laugh");
    }
}

}  // namespace game::garden
