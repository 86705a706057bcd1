/*
 * Runs the hand hints as a small state machine driven by Update. A first visit goes from looking
 * for a drop, through a short wait, to the hand being shown with the spawner paused; a drop tap,
 * or finding no drop, ends it and leads to the idle phase. From then on an idle timer brings the
 * hand back, and OnAnyDropClicked hides it and restarts the timer. The spawner must sit on the
 * same object, as its drops and board edges decide where the hand may point.
 */
#include "game/modes/colorrain/ColorRainHandHelp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "game/modes/PreferenceKeys.h"
#include "game/modes/ShapeColorManager.h"
#include "game/modes/colorrain/ColorRainAudio.h"
#include "game/modes/colorrain/ColorRainSpawner.h"

namespace ShapeColor {

ColorRainSpawner* ColorRainHandHelp::Spawner() const {
    return gameObject().GetComponent<ColorRainSpawner>();
}

// Searches from the manager's object when there is one, since the input component may sit outside
// this object's children; inactive ones are included.
void ColorRainHandHelp::SetPainting(bool allow) {
    ShapeColorManager* manager = ShapeColorManager::Instance.get();
    engine::GameObject& root = manager ? manager->gameObject() : gameObject();
    if (PlayerInput* input = root.GetComponentInChildren<PlayerInput>(true))
        input->AllowPainting(allow);
}

void ColorRainHandHelp::Awake() {
    firstTimeHelpDone = engine::PlayerPrefs::GetInt(game::prefs::kColorRainFirstHandHelp, 0) == 1;
}

void ColorRainHandHelp::OnEnable() {
    if (!firstTimeHelpDone) {
        phase_ = Phase::FirstLooking;
        framesUntilGate_ = 1;
        lookFor_ = 5;
    } else {
        StartIdleTimer();
    }
}

void ColorRainHandHelp::OnDisable() {
    // The hand must leave its drop here, because Update no longer runs to notice that the drop has
    // gone.
    idleRunning_ = false;
    HideHand();
}

bool ColorRainHandHelp::IsDropOnScreen(const ColorRainDrop& drop) const {
    ColorRainSpawner* spawner = Spawner();
    const engine::RectTransform* rect = drop.gameObject().rectTransform();
    if (!spawner || !rect || !drop.gameObject().activeInHierarchy() || drop.gameObject().pendingDestroy())
        return false;
    const float y = rect->anchoredPosition().y;
    // The margins are uneven: with a board from -400 to 400, a drop counts from -450 up to 500.
    return y >= spawner->BoardBottom() - 50 && y <= spawner->BoardTop() + 100;
}

ColorRainDrop* ColorRainHandHelp::GetFirstOnScreenDrop() const {
    ColorRainSpawner* spawner = Spawner();
    if (!spawner)
        return nullptr;
    // Takes the first match in the spawner's own order, not the lowest or nearest drop.
    for (const auto& drop : spawner->drops())
        if (drop && IsDropOnScreen(*drop))
            return drop.get();
    return nullptr;
}

bool ColorRainHandHelp::handShown() const {
    return handInstance && handInstance->activeSelf();
}

void ColorRainHandHelp::HideHand() {
    if (engine::GameObject* hand = handInstance.get()) {
        // Back under the hint, so it is not destroyed with its drop.
        hand->transform().SetParent(&transform(), false);
        hand->SetActive(false);
    }
    currentTargetDrop = nullptr;
}

void ColorRainHandHelp::AttachHandToDrop(ColorRainDrop& drop) {
    // Made on first use and then reused; should the hand be destroyed after all, the Ref is empty
    // and a new one is made.
    if (!handInstance) {
        engine::GameObject& hand = engine::GameObject::CreateUI("Hand", &transform());
        hand.AddComponent<engine::Image>().SetArt(handArt);
        hand.rectTransform()->SetSizeDelta({90, 105});
        handInstance = &hand;
    }
    engine::GameObject& hand = *handInstance;
    hand.transform().SetParent(&drop.transform(), false);
    hand.transform().SetLocalScale({1, 1, 1});
    hand.rectTransform()->SetAnchoredPosition({27, -50});
    hand.SetActive(true);
    currentTargetDrop = &drop;
}

void ColorRainHandHelp::AttachHandToOnScreenDrop() {
    if (ColorRainDrop* drop = GetFirstOnScreenDrop()) {
        AttachHandToDrop(*drop);
    } else {
        HideHand();
        StartIdleTimer();
    }
}

void ColorRainHandHelp::StartIdleTimer() {
    idleTimer = 0;
    idleRunning_ = true;
}

// Reached by a drop tap and also when no drop could be found. Both save the flag, so the
// first-visit hint does not return, and both release the spawner and the painting gate.
void ColorRainHandHelp::EndFirstHelp() {
    firstTimeHelpDone = true;
    isFirstTimeHelpActive = false;
    phase_ = Phase::Idle;
    engine::PlayerPrefs::SetInt(game::prefs::kColorRainFirstHandHelp, 1);
    if (ColorRainSpawner* spawner = Spawner()) {
        spawner->isPaused = false;
        spawner->isFallingPaused = false;
    }
    SetPainting(true);
}

// A tap during any first-visit phase ends that hint, even before the hand has appeared.
void ColorRainHandHelp::OnAnyDropClicked() {
    if (!firstTimeHelpDone)
        EndFirstHelp();
    HideHand();
    StartIdleTimer();
}

void ColorRainHandHelp::Update() {
    const float dt = engine::Time::deltaTime();
    switch (phase_) {
        case Phase::FirstLooking:
            // Starting at 1, the counter lets one Update pass, closes the gate on the second and
            // rests at -1, so the gate closes at most once per look.
            if (framesUntilGate_ >= 0 && framesUntilGate_-- == 0)
                SetPainting(false);
            if (ColorRainDrop* drop = GetFirstOnScreenDrop()) {
                isFirstTimeHelpActive = true;
                currentTargetDrop = drop;
                phase_ = Phase::FirstWaiting;
                waitFor_ = 3;
            } else if ((lookFor_ -= dt) <= 0) {
                EndFirstHelp();
                StartIdleTimer();
            }
            return;
        case Phase::FirstWaiting:
            if ((waitFor_ -= dt) > 0)
                return;
            // The drop may have fallen away while the hint waited: take another on the board, or end the hint
            // so spawning and falling never stay paused with nothing left to tap.
            if (!currentTargetDrop || !IsDropOnScreen(*currentTargetDrop))
                currentTargetDrop = GetFirstOnScreenDrop();
            if (!currentTargetDrop) {
                EndFirstHelp();
                StartIdleTimer();
                return;
            }
            // Falling stops before the hand is attached, so the drop it points at cannot leave the
            // board while the hint waits for a tap.
            if (ColorRainSpawner* spawner = Spawner()) {
                spawner->isPaused = true;
                spawner->isFallingPaused = true;
            }
            AttachHandToDrop(*currentTargetDrop);
            SetPainting(true);
            phase_ = Phase::FirstShown;
            return;
        // Nothing here times out: the spawner stays paused until OnAnyDropClicked calls
        // EndFirstHelp.
        case Phase::FirstShown:
            return;
        case Phase::Idle:
            break;
    }
    // The target may have been destroyed or have fallen off the board. The hand then moves to
    // another drop, or hides and the timer starts again.
    if (handShown() && (!currentTargetDrop || !IsDropOnScreen(*currentTargetDrop)))
        AttachHandToOnScreenDrop();
    // The timer stops while the hand is shown. If no drop is visible at 15 s,
    // AttachHandToOnScreenDrop restarts it, so the next try comes at 30 s.
    if (idleRunning_ && (idleTimer += dt) >= idleTimeout) {
        idleRunning_ = false;
        AttachHandToOnScreenDrop();
    }
}

}  // namespace ShapeColor
