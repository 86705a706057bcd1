#include "game/core/ui/HoldLoading.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/input/InputController.h"

void HoldLoading::Awake() {
    if (!Instance)
        Instance = this;
}

void HoldLoading::OnEnable() {
    canvasgroup = GetComponent<engine::CanvasGroup>();
}

void HoldLoading::OnDisable() {
    // Its routines stop with the object; a caller waiting on the fill must not wait for ever.
    fill_ = countdown_ = reset_ = fade_ = 0;
    if (engine::Text* text = DigitText())
        engine::tween::KillObject(text->gameObject());
}

void HoldLoading::OnDestroy() {
    OnDisable();
}

void HoldLoading::OpenGate() {
    if (InputController* gate = InputController::Existing())
        gate->EnableInput();
}

engine::Text* HoldLoading::DigitText() const {
    engine::Image* ring = Loading2.get();
    engine::Transform* text = ring ? ring->transform().Find("Text") : nullptr;
    return text ? text->gameObject().GetComponent<engine::Text>() : nullptr;
}

std::string HoldLoading::digit() const {
    engine::Text* text = DigitText();
    return text ? text->text() : std::string{};
}

void HoldLoading::OnDownEvent(bool NeedToDestroy) {
    IsdoNeedToDestroy = NeedToDestroy;
    gameObject().SetActive(true);
    StopAllCoroutines();  // a pending reset or fade belongs to the last hold
    fill_ = countdown_ = reset_ = fade_ = 0;
    IsHoldDone = false;
    fillEndDone_ = false;
    ++press_;
    if (engine::CanvasGroup* group = canvasgroup.get())
        group->SetAlpha(1);
    FreezeDigit(0);
    if (engine::GameObject* back = Loading1.get())
        back->SetActive(true);
    if (engine::Image* ring = Loading2.get()) {
        ring->gameObject().SetActive(true);
        ring->SetFillAmount(0);
    }
    countdown_ = StartCoroutine(Countdown());
    fill_ = StartCoroutine(Fill());
}

void HoldLoading::OnUpEvent(bool NeedToDestroy) {
    IsHoldDone = false;
    IsdoNeedToDestroy = NeedToDestroy;
    if (reset_ != 0 || !gameObject().activeInHierarchy())
        return;
    if (countdown_ != 0)
        StopCoroutine(countdown_);
    countdown_ = 0;
    FreezeDigit(1);
    if (fill_ != 0) {
        // The ring goes on filling: a release while "1" shows still confirms at the fill end.
        reset_ = StartCoroutine(Reset());
        return;
    }
    // After the fill end nothing is left to reset: the gate is open again and a lock set since must hold.
    if (engine::Image* ring = Loading2.get())
        ring->SetFillAmount(0);
    if (fade_ != 0)
        StopCoroutine(fade_);
    fade_ = StartCoroutine(FadeOutAndEnd(kResetFade));
}

engine::Routine HoldLoading::Countdown() {
    if (engine::Text* text = DigitText())
        text->SetText("3");
    co_await engine::WaitForSeconds(kCountdownStart);
    for (const char* d : {"3", "2", "1"}) {
        if (engine::Text* text = DigitText())
            text->SetText(d);
        PopDigit();
        co_await engine::WaitForSeconds(delay1);
    }
    countdown_ = 0;
}

void HoldLoading::PopDigit() {
    engine::Text* text = DigitText();
    if (!text)
        return;
    engine::Transform& digit = text->transform();
    engine::tween::KillObject(text->gameObject());
    digit.SetLocalScale(engine::Vector3::zero());
    engine::Ref<engine::GameObject> target = &text->gameObject();
    engine::tween::Scale(digit, 1.0f, kPopIn).SetEase(engine::Ease::OutBack).OnComplete([target] {
        if (engine::GameObject* o = target.get())
            engine::tween::Scale(o->transform(), 0.0f, kPopOut).SetEase(engine::Ease::Linear).SetDelay(kPopStay);
    });
}

void HoldLoading::FreezeDigit(float scale) {
    if (engine::Text* text = DigitText()) {
        engine::tween::KillObject(text->gameObject());
        text->transform().SetLocalScale(engine::Vector3::one() * scale);
    }
}

engine::Routine HoldLoading::Fill() {
    engine::Image* ring = Loading2.get();
    for (float elapsed = 0; elapsed < Delay;) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
        if ((ring = Loading2.get()))
            ring->SetFillAmount(std::min(1.0f, elapsed / Delay));
    }
    // The fill end.
    fill_ = 0;
    OpenGate();
    IsHoldDone = digit() == "1";
    fillEndResult_ = IsHoldDone;
    fillEndDone_ = true;
    // A reset scheduled by a release would reopen the gate later and cut a lock its caller has set since.
    if (reset_ != 0)
        StopCoroutine(reset_);
    reset_ = 0;
    if ((ring = Loading2.get())) {
        ring->SetFillAmount(0);
        ring->gameObject().SetActive(false);
    }
    if (engine::GameObject* back = Loading1.get())
        back->SetActive(false);
    fade_ = StartCoroutine(FadeOutAndEnd(kDoneFade));
}

engine::Routine HoldLoading::Reset() {
    co_await engine::WaitForSeconds(kResetDelay);
    reset_ = 0;
    if (countdown_ != 0)
        StopCoroutine(countdown_);
    if (fill_ != 0)
        StopCoroutine(fill_);
    countdown_ = fill_ = 0;
    if (engine::Image* ring = Loading2.get()) {
        ring->SetFillAmount(0);
        ring->gameObject().SetActive(false);
    }
    if (engine::GameObject* back = Loading1.get())
        back->SetActive(false);
    if (engine::Text* text = DigitText()) {
        text->SetText("");
        FreezeDigit(0);
    }
    fillEndResult_ = false;
    fillEndDone_ = true;
    OpenGate();
    fade_ = StartCoroutine(FadeOutAndEnd(kResetFade));
}

engine::Routine HoldLoading::FadeOutAndEnd(float seconds) {
    engine::CanvasGroup* group = canvasgroup.get();
    const float from = group ? group->alpha() : 1;
    for (float t = 0; group && t < seconds;) {
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
        if ((group = canvasgroup.get()))
            group->SetAlpha(from * (1 - std::min(1.0f, t / seconds)));
    }
    fade_ = 0;
    End();
}

void HoldLoading::End() {
    if (IsdoNeedToDestroy)
        engine::Destroy(&gameObject());
    else
        gameObject().SetActive(false);
    // The fill end or the reset opened the gate already; opening it again here would cut a lock a caller set since
    // (the rainbow after a confirmed delete).
    if (!fillEndDone_)
        OpenGate();
}

engine::Routine HoldLoading::AwaitResult(std::function<void(bool done)> then) {
    HoldLoading* hold = Instance.get();
    const float delay = hold ? hold->Delay : 3.5f;
    co_await engine::WaitForSeconds(delay);
    // The ring's own clock may end its fill a frame after this wait: the answer is read after that fill end.
    co_await engine::WaitUntil([] {
        HoldLoading* h = Instance.get();
        return !h || !h->gameObject().activeInHierarchy() || h->fill_ == 0;
    });
    hold = Instance.get();
    then(hold && hold->fillEndDone_ && hold->fillEndResult_);
}
