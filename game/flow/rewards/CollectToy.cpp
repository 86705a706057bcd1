/*
 * Runs the gift-box screen from the opening wait to the move on to the next gameplay. Start
 * launches Opening, which draws the toy, slides the title in, shows the hint and finally sets
 * isGiftShowTital. A tap or the AutoOpen timer then enters OpenBox, which starts Skate and
 * RevealToy side by side and records the toy; RevealToy ends the screen. Meanwhile the rabbit's
 * callbacks chain her animations and throw the confetti. toyNumber must be drawn before OpenBox
 * saves it, which the isGiftShowTital gate ensures.
 */
#include "game/flow/rewards/CollectToy.h"

#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "game/canvas/GamePlayUI.h"
#include "game/canvas/mascot/LionSpineAnimationController.h"
#include "game/core/audio/OneShotClips.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/flow/rewards/PreferenceKeys.h"
#include "game/flow/rewards/RewardRules.h"

void CollectToy::OnEnable() {
    counter_.Take();
    game::rewards::ListenForRewardMusic(this, false);
    TikkoMovePos = GameUIController::isNotchDevice ? -900 : -720;
    // On the first enable listenDue_ is still false, and Opening begins the listening itself. A
    // later enable has to start it again, because OnDisable stopped it.
    if (listenDue_)
        rabbit_.Start(RabbitSpineSkeletonAnimation.get(), *this, &CollectToy::OnRabbitComplete,
                      &CollectToy::OnRabbitEvent);
}

void CollectToy::OnDisable() {
    rabbit_.Stop();
    game::rewards::RewardScreenHidden(this);
}

void CollectToy::OnRabbitComplete(engine::TrackEntry& entry) {
    OnRabbitCompleted(entry.animationName());
}

// Picks the follow-up to the animation that just ended. An unlisted name, such as the starting
// "Idle", leaves her as she is.
void CollectToy::OnRabbitCompleted(std::string_view completed) {
    const char* next = nullptr;
    if (completed == "Sketboard_Loop") {
        next = "Throw_Confetti";
    } else if (completed == "Throw_Confetti") {
        next = "Sketboard_Kick";
    } else if (completed == "Sketboard_Kick") {
        // The count is read before it is raised: the first kick ends at 0, so she kicks again and
        // it becomes 1; the second ends at 1 and returns to the loop. The count isn't reset here,
        // so later rounds have a single kick.
        next = Sketboard_KickCount <= 0 ? "Sketboard_Kick" : "Sketboard_Loop";
        if (Sketboard_KickCount <= 0)
            ++Sketboard_KickCount;
    }
    if (next)
        game::rewards::PlayRabbit(RabbitSpineSkeletonAnimation.get(), next);
}

void CollectToy::OnRabbitEvent(const engine::SkeletonEvent& event) {
    engine::SkeletonGraphic* rabbit = RabbitSpineSkeletonAnimation.get();
    // The throw animation comes round again with each cycle, so isCalled limits the confetti to
    // the first event.
    if (event.name() != "Confetti_Start" || isCalled || !rabbit)
        return;
    isCalled = true;
    for (float x : {225.0f, -225.0f})
        if (engine::GameObject* confetti =
                game::rewards::SpawnEffect("rabbit_throw_confetti", rabbit->transform(), {x, 400, 0}))
            game::rewards::DespawnEffect(*confetti, 2.0f);
}

// The two sounds are timed from this call, not from the animation's events, and the slide starts
// 0.1 s in. She is looked up again after the wait, as she may be gone by then.
engine::Routine CollectToy::Skate() {
    engine::SkeletonGraphic* rabbit = RabbitSpineSkeletonAnimation.get();
    game::rewards::PlayRabbit(rabbit, "Sketboard_Loop");
    Invoke("ConfettiSound", 2.1f, [this] { game::audio::PlayOneShot(audioSource.get(), GiftConfitteSound); });
    Invoke("HappySound", 2.4f, [this] { game::audio::PlayOneShot(audioSource.get(), GiftHappySound); });
    co_await engine::WaitForSeconds(0.1f);
    if (engine::SkeletonGraphic* skater = RabbitSpineSkeletonAnimation.get()) {
        // The slide outlasts this routine by 6 s, so its callback holds a Ref and checks it
        // instead of keeping a raw pointer.
        engine::Ref<engine::GameObject> object = &skater->gameObject();
        engine::tween::LocalMoveX(skater->transform(), TikkoMovePos, 6.0f)
            .SetTarget(skater->transform())
            .OnComplete([object] {
                if (engine::GameObject* gone = object.get())
                    gone->SetActive(false);
            });
    }
}

void CollectToy::Start() {
    opening_ = StartCoroutine(Opening());
}

// Waits add up from Start: toy drawn at 0.5 s, title at 3.0 s as the input block ends, mascot and
// hint at 3.7 s, opening allowed at 4.4 s. Changing one wait shifts all the later steps, but not
// the separate 6.5 s timer.
engine::Routine CollectToy::Opening() {
    InputController::Instance()->DisableInputForDelay(3.0f);
    Invoke("AutoOpen", 6.5f, [this] {
        if (InputController::canInput())
            OpenBox();
    });
    co_await engine::WaitForSeconds(0.5f);
    listenDue_ = true;
    rabbit_.Start(RabbitSpineSkeletonAnimation.get(), *this, &CollectToy::OnRabbitComplete, &CollectToy::OnRabbitEvent);
    int seen = engine::PlayerPrefs::GetInt(game::prefs::kIsToyEventGamePlay, 0);
    toyNumber = game::rewards::DrawToy(seen);
    engine::PlayerPrefs::SetInt(game::prefs::kIsToyEventGamePlay, seen);
    if (engine::Image* toy = ToyObj.get()) {
        toy->SetArt("Texture/Toys/" + std::to_string(toyNumber));
        // Scaled to nothing in x and y, so the drawn toy stays unseen until RevealToy grows it to
        // 1.
        toy->transform().SetLocalScale({0, 0, 1});
    }
    co_await engine::WaitForSeconds(2.5f);
    if (engine::GameObject* header = Header.get())
        if (engine::RectTransform* rect = header->rectTransform())
            engine::tween::AnchorPosY(*rect, -60, 0.7f, true).SetEase(engine::Ease::Linear);
    co_await engine::WaitForSeconds(0.7f);
    if (LionSpineAnimationController* mascot = LionSpineAnimationController::Instance.get())
        mascot->GiftBox_ShowingAlphabets();
    if (engine::GameObject* hint = ClickHint.get())
        hint->SetActive(engine::PlayerPrefs::GetInt(game::prefs::kGiftHint, 0) == 0);
    co_await engine::WaitForSeconds(0.7f);
    isGiftShowTital = true;
}

void CollectToy::OpenBox() {
    // canInput must be tested before the 0.5 s block below, which would otherwise refuse this very
    // call. opened_ keeps the toy from being recorded twice.
    if (opened_ || !InputController::canInput() || !isGiftShowTital)
        return;
    opened_ = true;
    InputController::Instance()->DisableInputForDelay(0.5f);
    CancelInvoke("AutoOpen");
    StopCoroutine(opening_);
    if (engine::Image* box = Box.get()) {
        box->SetArt("Art/Rewards/GiftBoxOpen");
        box->SetRaycastTarget(false);
    }
    if (engine::GameObject* header = Header.get())
        if (engine::RectTransform* rect = header->rectTransform())
            engine::tween::AnchorPosY(*rect, 200, 0.7f, true).SetEase(engine::Ease::Linear);
    StartCoroutine(Skate());
    StartCoroutine(RevealToy());
    counter_.Return();
    if (engine::GameObject* hint = ClickHint.get())
        engine::Destroy(hint);
    // Recorded at once rather than after the reveal, so leaving during the 4.2 s of RevealToy
    // doesn't lose the toy.
    if (MultiUserController* profiles = MultiUserController::Instance.get())
        profiles->OnWriteGiftData(std::to_string(toyNumber));
}

engine::Routine CollectToy::RevealToy() {
    game::rewards::VoiceLine("Wow", true);
    co_await engine::WaitForSeconds(0.7f);
    if (engine::Image* toy = ToyObj.get()) {
        engine::tween::Scale(toy->transform(), 1.0f, 0.6f).SetEase(engine::Ease::OutBack);
        engine::tween::AnchorPosY(*toy->rectTransform(), 150, 0.6f).SetEase(engine::Ease::OutBack);
    }
    if (LionSpineAnimationController* mascot = LionSpineAnimationController::Instance.get())
        mascot->GiftCollect();
    co_await engine::WaitForSeconds(3.5f);
    game::rewards::ShowGameplayNext();
}
