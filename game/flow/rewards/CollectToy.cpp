#include "game/flow/rewards/CollectToy.h"

#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "game/canvas/GamePlayUI.h"
#include "game/canvas/mascot/LionSpineAnimationController.h"
#include "game/core/input/InputController.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/flow/rewards/PreferenceKeys.h"
#include "game/flow/rewards/RewardRules.h"

void CollectToy::OnEnable() {
    counter_.Take();
    rewards::ListenForRewardMusic(this, false);
}

void CollectToy::OnDisable() {
    rewards::RewardScreenHidden(this);
}

void CollectToy::Start() {
    opening_ = StartCoroutine(Opening());
}

engine::Routine CollectToy::Opening() {
    InputController::Instance()->DisableInputForDelay(3.0f);
    Invoke("AutoOpen", 6.5f, [this] {
        if (InputController::canInput())
            OpenBox();
    });
    co_await engine::WaitForSeconds(0.5f);
    int seen = engine::PlayerPrefs::GetInt(game::prefs::kIsToyEventGamePlay, 0);
    toyNumber = rewards::DrawToy(seen);
    engine::PlayerPrefs::SetInt(game::prefs::kIsToyEventGamePlay, seen);
    if (engine::Image* toy = ToyObj.get()) {
        toy->SetArt("Texture/Toys/" + std::to_string(toyNumber));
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
    StartCoroutine(RevealToy());
    counter_.Return();
    if (engine::GameObject* hint = ClickHint.get())
        engine::Destroy(hint);
    if (MultiUserController* profiles = MultiUserController::Instance.get())
        profiles->OnWriteGiftData(std::to_string(toyNumber));
}

engine::Routine CollectToy::RevealToy() {
    rewards::VoiceLine("Wow", true);
    co_await engine::WaitForSeconds(0.7f);
    if (engine::Image* toy = ToyObj.get()) {
        engine::tween::Scale(toy->transform(), 1.0f, 0.6f).SetEase(engine::Ease::OutBack);
        engine::tween::AnchorPosY(*toy->rectTransform(), 150, 0.6f).SetEase(engine::Ease::OutBack);
    }
    if (LionSpineAnimationController* mascot = LionSpineAnimationController::Instance.get())
        mascot->GiftCollect();
    co_await engine::WaitForSeconds(3.5f);
    rewards::ShowGameplayNext();
}
