/*
 * Runs the celebration from the game-start event to the rabbit's exit. OnGameStart starts two
 * strands: the timed routine Celebrate, which ends up calling Dance, and the rabbit's completion
 * callback, which picks her next animation whenever one ends. The Next event later sends her into
 * the exit animation through the same callback. `started_` separates the first showing from a
 * later re-enabling, and `helpShowCount` with two stored flags links Celebrate and PopBalloon in
 * deciding when the pointing hand appears.
 */
#include "game/flow/rewards/goodjob.h"

#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/canvas/GamePlayUI.h"
#include "game/canvas/mascot/LionSpineAnimationController.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/device/ResolutionDetector.h"
#include "game/flow/rewards/PreferenceKeys.h"
#include "game/flow/rewards/RewardScreen.h"

namespace {

// Without a detector the ratio counts as 1.775, which lies between the narrow limit 1.45 and the
// wide limit 2.1, so the callers take their middle case.
float AspectRatio() {
    const ResolutionDetector* detector = ResolutionDetector::Instance.get();
    return detector ? detector->AspectRatio : 1.775f;
}

}  // namespace

void goodjob::OnEnable() {
    // Once the celebration has started the rabbit keeps her state, so showing the screen again
    // does not hide her in mid-dance.
    if (engine::SkeletonGraphic* rabbit = RabbitSpineSkeletonAnimation.get(); rabbit && !started_)
        rabbit->SetEnabled(false);
    GamePlayUI::OnGameStartEvent.Subscribe([this] { OnGameStart(); }, this);
    game::rewards::ListenForRewardMusic(this, true);
    ResolutionDetector::OnResolutionChangedEvent.Subscribe([this](engine::Vector2 size) { OnResolutionChanged(size); },
                                                           this);
    // OnGameStart returns early once `started_` is set, so these two subscriptions have to be
    // renewed here. Celebrate is not started a second time.
    if (started_) {
        // Shown again mid-celebration: the listeners the hiding dropped come back.
        rabbit_.Start(RabbitSpineSkeletonAnimation.get(), *this, &goodjob::OnRabbitComplete);
        GamePlayUI::OnNextClickedEvent.Subscribe([this] { OnNextPressed(); }, this);
    }
}

// `started_` stays set on purpose of the next OnEnable, which reads it to tell a return from a
// first showing.
void goodjob::OnDisable() {
    rabbit_.Stop();
    ResolutionDetector::OnResolutionChangedEvent.UnsubscribeOwner(this);
    game::rewards::RewardScreenHidden(this);
}

void goodjob::OnGameStart() {
    if (started_)
        return;
    // Set before the routine starts, so a repeated event can neither run a second celebration nor
    // raise the stored show count again.
    started_ = true;
    StartCoroutine(Celebrate());
    rabbit_.Start(RabbitSpineSkeletonAnimation.get(), *this, &goodjob::OnRabbitComplete);
    GamePlayUI::OnNextClickedEvent.Subscribe([this] { OnNextPressed(); }, this);
}

float goodjob::DanceX(bool notch, float aspect) {
    if (!notch)
        return -150;
    if (aspect > 2.1f)
        return -240;
    return aspect <= 1.45f ? -250 : -150;
}

void goodjob::Dance() {
    engine::SkeletonGraphic* rabbit = RabbitSpineSkeletonAnimation.get();
    if (!rabbit)
        return;
    game::rewards::MoveRabbit(rabbit, {DanceX(GameUIController::isNotchDevice, AspectRatio()), 25, 0}, 1.0f);
    rabbit->SetEnabled(true);
    // First link of the chain: when "Dance_P" ends, OnRabbitCompleted takes over and chooses what
    // follows.
    game::rewards::PlayRabbit(rabbit, "Dance_P");
}

void goodjob::OnRabbitComplete(engine::TrackEntry& entry) {
    OnRabbitCompleted(entry.animationName());
}

// From a count of 0, the end of "Dance_P" starts "Dance" (count 1), its end starts "Dance" again
// (2), and the next end starts "Dance_EB" and resets the count to 0. The end of "Dance_EB" then
// starts "Dance" with count 1, and the cycle repeats.
void goodjob::OnRabbitCompleted(std::string_view completed) {
    engine::SkeletonGraphic* rabbit = RabbitSpineSkeletonAnimation.get();
    // The exit is tested before the count, so it works at any point of the cycle. "Lion_Passing"
    // is not among the dance names below, so its end starts nothing new.
    if (completed == "Dance_R") {
        game::rewards::PlayRabbit(rabbit, "Lion_Passing");
        return;
    }
    const bool dance = completed == "Dance_P" || completed == "Dance_EB" || completed == "Dance";
    if (rabbitdance < 2) {
        if (dance)
            game::rewards::PlayRabbit(rabbit, "Dance");
        ++rabbitdance;
    } else if (completed == "Dance") {
        game::rewards::PlayRabbit(rabbit, "Dance_EB", true);
        rabbitdance = 0;
    }
}

void goodjob::OnNextPressed() {
    // The rabbit is looked up when the 0.8 seconds are over, not when Next is pressed.
    Invoke("DanceOff", 0.8f, [this] { game::rewards::PlayRabbit(RabbitSpineSkeletonAnimation.get(), "Dance_R"); });
}

void goodjob::OnResolutionChanged(engine::Vector2 /*size*/) {
    // The event's size is ignored; the ratio is read from the detector, as Dance does.
    const bool narrow = AspectRatio() < 1.45f;
    const float scale = narrow ? 0.27f : 0.3f;
    const float x = narrow ? -250 : -180;
    engine::SkeletonGraphic* rabbit = RabbitSpineSkeletonAnimation.get();
    game::rewards::MoveRabbit(rabbit, {x, 25, 0}, 1.0f);
    // The rule's scales are the template's; 0.3 is the size both characters are drawn at.
    const float relative = scale / game::rewards::kTemplateRabbitScale;
    // With a template scale of 0.3, a narrow screen's 0.27 makes `relative` 0.9 and other screens
    // get 1. The rabbit multiplies this by her own kRabbitScale, while the lion below takes it
    // directly.
    if (rabbit)
        rabbit->transform().SetLocalScale(
            {relative * game::rewards::kRabbitScale, relative * game::rewards::kRabbitScale, 1});
    if (LionSpineAnimationController* mascot = LionSpineAnimationController::Instance.get())
        if (engine::SkeletonGraphic* lion = mascot->LionSpineSkeletonAnimation.get())
            lion->transform().SetLocalScale({relative, relative, 1});
}

// Counted from the start: sign and lion at 0 s, voice line at 1.4 s, dance and confetti at 2.4 s,
// Next button at 3.4 s and, when due, the hand at 5.7 s.
engine::Routine goodjob::Celebrate() {
    // The count is 1 in the first celebration and is stored at once, so a celebration left early
    // counts too.
    helpShowCount = engine::PlayerPrefs::GetInt(game::prefs::kGoodjobHandAnimaCount, 0) + 1;
    engine::PlayerPrefs::SetInt(game::prefs::kGoodjobHandAnimaCount, helpShowCount);
    if (engine::GameObject* sign = GoodJob.get()) {
        sign->SetActive(true);
        // Starts at a fifth of its size; OutBack overshoots full size a little before settling on
        // it.
        sign->transform().SetLocalScale({0.2f, 0.2f, 1});
        engine::tween::Scale(sign->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
    }
    if (LionSpineAnimationController* mascot = LionSpineAnimationController::Instance.get())
        mascot->GoodJobAnimation();
    co_await engine::WaitForSeconds(1.4f);
    game::rewards::VoiceLine("Good Job", true);
    co_await engine::WaitForSeconds(1.0f);
    Dance();
    if (engine::GameObject* confetti = Confettii.get()) {
        confetti->SetActive(true);
        engine::tween::LocalMoveY(confetti->transform(), confetti->transform().localPosition().y - 40, 1.6f);
    }
    co_await engine::WaitForSeconds(1.0f);
    game::rewards::ShowGameplayNext();
    // The hand is due as long as no balloon has ever been popped. It is due once more in the third
    // celebration if the second one passed without a pop, which PopBalloon records.
    const bool handDue =
        engine::PlayerPrefs::GetInt(game::prefs::kIsShownHandAnimationGoodjob, 0) == 0 ||
        (helpShowCount == 3 && engine::PlayerPrefs::GetInt(game::prefs::kIsPopBalloonInSecondShow, 0) == 0);
    if (handDue) {
        co_await engine::WaitForSeconds(2.3f);
        if (engine::GameObject* hand = handClickAnimation.get())
            hand->SetActive(true);
    }
}

void goodjob::PopBalloon(engine::GameObject* balloon) {
    if (!balloon)
        return;
    auto* button = balloon->GetComponent<engine::Button>();
    // `interactable` doubles as the mark of an unpopped balloon, so a second tap ends here.
    if (!button || !button->interactable())
        return;
    // Has to come before the count below, or this balloon would still be counted as live.
    button->SetInteractable(false);
    if (auto* image = balloon->GetComponent<engine::Image>())
        image->SetRaycastTarget(false);
    engine::Transform* group = balloon->transform().parent();
    // Counts the direct children of the group whose button can still be pressed. With three
    // balloons the first pop leaves 2, the second 1 and the third 0; only at 0 does the whole
    // group fade, including children without a button such as a rope.
    int live = 0;
    if (group)
        for (int i = 0; i < group->childCount(); ++i)
            if (auto* other = group->GetChild(i)->gameObject().GetComponent<engine::Button>();
                other && other->interactable())
                ++live;
    // Changes just the alpha and keeps the colour; objects without an image are left alone. The
    // tween holds a Ref, so an image destroyed during the fade is skipped.
    auto fade = [](engine::GameObject& object) {
        engine::Ref<engine::Image> image = object.GetComponent<engine::Image>();
        if (!image)
            return;
        const engine::Color start = image->color();
        engine::tween::Value(start.a, 0.0f, 0.1f, [image, start](float a) {
            if (engine::Image* i = image.get())
                i->SetColor({start.r, start.g, start.b, a});
        });
    };
    fade(*balloon);
    if (group && live == 0)
        for (int i = 0; i < group->childCount(); ++i)
            fade(group->GetChild(i)->gameObject());
    balloon->transform().SetLocalScale({1, 1, 1});
    engine::tween::Scale(balloon->transform(), 1.4f, 0.1f);
    if (engine::GameObject* hand = handClickAnimation.get())
        hand->SetActive(false);
    // Any pop settles the first condition for the hand; a pop in the second celebration also
    // cancels its return in the third.
    engine::PlayerPrefs::SetInt(game::prefs::kIsShownHandAnimationGoodjob, 1);
    if (helpShowCount == 2)
        engine::PlayerPrefs::SetInt(game::prefs::kIsPopBalloonInSecondShow, 1);
}
