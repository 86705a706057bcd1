#include "game/flow/rewards/goodjob.h"

#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/canvas/GamePlayUI.h"
#include "game/canvas/mascot/LionSpineAnimationController.h"
#include "game/flow/rewards/PreferenceKeys.h"
#include "game/flow/rewards/RewardScreen.h"

void goodjob::OnEnable() {
    GamePlayUI::OnGameStartEvent.Subscribe([this] { OnGameStart(); }, this);
    rewards::ListenForRewardMusic(this, true);
}

void goodjob::OnDisable() {
    rewards::RewardScreenHidden(this);
}

void goodjob::OnGameStart() {
    if (started_)
        return;
    started_ = true;
    StartCoroutine(Celebrate());
}

engine::Routine goodjob::Celebrate() {
    helpShowCount = engine::PlayerPrefs::GetInt(game::prefs::kGoodjobHandAnimaCount, 0) + 1;
    engine::PlayerPrefs::SetInt(game::prefs::kGoodjobHandAnimaCount, helpShowCount);
    if (engine::GameObject* sign = GoodJob.get()) {
        sign->SetActive(true);
        sign->transform().SetLocalScale({0.2f, 0.2f, 1});
        engine::tween::Scale(sign->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
    }
    if (LionSpineAnimationController* mascot = LionSpineAnimationController::Instance.get())
        mascot->GoodJobAnimation();
    co_await engine::WaitForSeconds(1.4f);
    rewards::VoiceLine("Good Job", true);
    co_await engine::WaitForSeconds(1.0f);
    if (engine::GameObject* confetti = Confettii.get()) {
        confetti->SetActive(true);
        engine::tween::LocalMoveY(confetti->transform(), confetti->transform().localPosition().y - 40, 1.6f);
    }
    co_await engine::WaitForSeconds(1.0f);
    rewards::ShowGameplayNext();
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
    if (!button || !button->interactable())
        return;
    button->SetInteractable(false);
    if (auto* image = balloon->GetComponent<engine::Image>())
        image->SetRaycastTarget(false);
    engine::Transform* group = balloon->transform().parent();
    int live = 0;
    if (group)
        for (int i = 0; i < group->childCount(); ++i)
            if (auto* other = group->GetChild(i)->gameObject().GetComponent<engine::Button>();
                other && other->interactable())
                ++live;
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
    engine::PlayerPrefs::SetInt(game::prefs::kIsShownHandAnimationGoodjob, 1);
    if (helpShowCount == 2)
        engine::PlayerPrefs::SetInt(game::prefs::kIsPopBalloonInSecondShow, 1);
}
