/*
 * Runs the ride on two strands that meet in one flag. EnterState scrolls the garden to the car,
 * takes the character and calls CarActivityFun, which seats it in a copy of the car and starts
 * MoveContent. While that coroutine slides the content, the table's chain repeats the driving
 * animation; once the coroutine sets iScarActivityEnd, the chain goes on to JumpOut and then
 * CarHandBack. CarHandBack and ResetActivity both leave the copy to DestroyCar, which also reopens
 * the drop area and the input after its last wait.
 */
#include "game/garden/toys/CarActivity.h"

#include <algorithm>

#include "engine/content/BundleTemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/core/input/InputController.h"
#include "game/garden/AudioControlNewCC.h"
#include "game/garden/BackGroundMoving.h"

namespace game::garden {
namespace {

constexpr const char* kLabel = "CarActivity";

// The cast is unchecked, so the lambdas of CarTable may only run on a CarActivity; its constructor
// is what installs the table.
CarActivity& Of(ToyActivity& toy) {
    return static_cast<CarActivity&>(toy);
}
bool Ended(const ToyActivity& toy) {
    return static_cast<const CarActivity&>(toy).iScarActivityEnd;
}

}  // namespace

ToyTable CarTable() {
    using A = ToyStep::Action;
    const std::string drive = "Toy_Garden/Zu_Car_Drive", driveEB = "Toy_Garden/Zu_Car_Drive_EB";
    ToyTable t;
    t.status = Status::CarActivity;
    t.enterOrderOffset = 0;
    // The two driveEB rows carry opposite conditions, so just one of them fits when that animation
    // ends: it repeats until iScarActivityEnd is set, then leads to JumpOut.
    t.chain = {
        {drive, A::Next, driveEB, "", "", nullptr, nullptr, true},
        {driveEB, A::Next, driveEB, "", "", [](const ToyActivity& c) { return !Ended(c); },
         [](ToyActivity& c) {
             // CarHandBack and ResetActivity put AnimCounter back to 0, which lets the next ride
             // reach 3 and speak again.
             if (c.AnimCounter == 3)
                 c.Say("Car_Horn_1", "TK_Whoa This car is amazing");
         },
         true},
        {driveEB, A::Special, "", "", "", Ended, [](ToyActivity& c) { Of(c).JumpOut(); }},
        {"Toy_Garden/Happy_Jumping_Half_2", A::Special, "", "", "", nullptr,
         [](ToyActivity& c) { Of(c).CarHandBack(); }},
    };
    t.afterOrder = 25;
    return t;
}

void CarActivity::Start() {
    ToyActivity::Start();
    engine::GameObject* car = _Car.get();
    // This looks at the car in the scene only. The copy comes from carTemplate, so CarActivityFun
    // looks for the seat again and does without it if it is absent.
    if (!car || !car->transform().Find("CarZumpoPos")) {
        engine::Log::Error(kLabel, gameObject().name(), ": the car has no \"CarZumpoPos\"; the ride stays closed");
        usable_ = false;
        IsActivityFree = false;
    }
}

void CarActivity::SetDropArea(bool on) {
    if (auto* area = gameObject().GetComponent<engine::BoxCollider2D>())
        area->SetEnabled(on);
}

// Centring comes before CarActivityFun, because the copy is pinned to the viewport at the toy's
// position of that moment and no longer follows the scroll. Take comes before it too, as
// CarActivityFun uses _character without a null check.
void CarActivity::EnterState(ICharacter& character) {
    if (!usable_)
        return;
    engine::Log::Debug(kLabel, "EnterState of CarActivity");
    InputController::Instance()->DisableInputForDelay(15);
    CentreContentOnCar();
    Take(character);
    Subscribe(character);
    CarActivityFun();
    SetCharacterPerformingActivityStatus(true);
}

void CarActivity::CentreContentOnCar() {
    // The ride starts with the car in the middle of the screen (the garden scrolls no further than its ends).
    engine::RectTransform* content = _Content.get() ? _Content->gameObject().rectTransform() : nullptr;
    engine::RectTransform* viewport = _Viewport.get() ? _Viewport->gameObject().rectTransform() : nullptr;
    engine::RectTransform* own = gameObject().rectTransform();
    if (!content || !viewport || !own)
        return;
    // The furthest left the content may go. The min with 0 keeps the lower bound of the clamp from
    // exceeding the upper one when the content is narrower than the viewport.
    const float far = std::min(0.0f, viewport->rect().width - content->rect().width);
    // With a viewport of 1000, content of 4000 and the car at 1800, x is 500 - 1800 = -1300,
    // inside [-3000, 0]. A car at 300 would give 200, which is clamped to 0.
    const float x = std::clamp(viewport->rect().width / 2 - own->anchoredPosition().x, far, 0.0f);
    content->SetAnchoredPosition({x, content->anchoredPosition().y});
}

// Null when the bundle or the viewport is absent or the template can't be instantiated; the ride
// then runs on without a copy.
engine::GameObject* CarActivity::MakeCopy() {
    engine::Transform* viewport = _Viewport.get();
    if (!carBundle || !viewport)
        return nullptr;
    auto made = engine::BundleTemplateRegistry::Instance().Instantiate(carBundle, carTemplate, viewport);
    if (!made) {
        engine::Log::Error(kLabel, "no copy of the car:", made.error());
        return nullptr;
    }
    return made.value();
}

void CarActivity::CarActivityFun() {
    ICharacter* character = _character;
    iScarActivityEnd = false;
    engine::GameObject* copy = MakeCopy();
    // Stays null if no copy was made, and CarHandBack then has nothing to destroy.
    TempCar = copy;
    SetDropArea(false);
    if (engine::GameObject* car = _Car.get())
        car->SetActive(false);
    if (copy) {
        engine::Transform* seat = copy->transform().Find("CarZumpoPos");
        if (engine::Transform* t = character->CharacterTransform()) {
            // The character is hung under the copy before the copy is moved and scaled, so both
            // steps carry it along and it stays in the seat.
            t->SetParent(&copy->transform(), true);
            t->SetLocalScale({1, 1, 1});
            if (seat)
                t->SetPosition(seat->position());
            // Taking over the seat's world position can bring a depth with it; a local z of 0 puts
            // the character back in the copy's plane.
            const engine::Vector3 local = t->localPosition();
            t->SetLocalPosition({local.x, local.y, 0});
        }
        copy->transform().SetPosition(transform().position());
        if (engine::RectTransform* rect = copy->rectTransform())
            rect->SetAnchoredPosition(rect->anchoredPosition() + engine::Vector2{0, 15});
        const float s = _zumpoActivityScale;
        // The character has local scale 1 under the copy, so it shrinks with the car to
        // _zumpoActivityScale.
        copy->transform().SetLocalScale({s, s, s});
        if (auto* canvas = copy->GetComponent<engine::Canvas>()) {
            canvas->SetOverrideSorting(true);
            canvas->SetSortingOrder(25);
        }
        // One below the copy's 25, so the car is drawn over its driver until JumpOut raises the
        // character to 25.
        character->SetCanvasOrder(24);
    }
    BackGroundMoving::EnableDisbaleScrollHandle(false);
    move_ = StartCoroutine(MoveContent());
    AudioControlNewCC::Play("Car_Start");
    AudioControlNewCC::Play("Car_Engine_loop", character->characterName(), 1.5f);  // the driver's loop
    character->SetCurrentStatus(Status::CarActivity);
}

// Works without a copy as well: the wheels then get no tween, but the content still glides and the
// flag is still set, so the chain can end.
engine::Routine CarActivity::MoveContent() {
    engine::GameObject* copy = TempCar.get();
    // Half a turn in 0.5 s, a full turn each second. Incremental loops go on from the angle
    // reached instead of jumping back, and -1 repeats them without end, so the tweens run until
    // they are killed.
    auto spin = [this](engine::Transform* tire) {
        if (!tire)
            return engine::Tween{};
        const engine::Vector3 e = tire->localEulerAngles();
        return engine::tween::LocalRotate(*tire, {e.x, e.y, e.z - 180}, 0.5f, engine::RotateMode::FastBeyond360)
            .SetDelay(0.8f)
            .SetEase(LineareaseType)
            .SetLoops(-1, engine::LoopType::Incremental);
    };
    Tire1Tweener = spin(copy ? copy->transform().Find("Tire") : nullptr);
    Tire2Tweener = spin(copy ? copy->transform().Find("Tire1") : nullptr);
    engine::RectTransform* content = _Content.get() ? _Content->gameObject().rectTransform() : nullptr;
    engine::RectTransform* viewport = _Viewport.get() ? _Viewport->gameObject().rectTransform() : nullptr;
    // The width hidden beyond the viewport; -Diff is the content position that shows its far end.
    Diff = content && viewport ? content->rect().width - viewport->rect().width : 0;
    if (engine::RectTransform* rect = copy ? copy->rectTransform() : nullptr)
        EndVlaue = rect->anchoredPosition().x - rect->rect().width / 2;
    engine::Log::Error(kLabel, "TimeForContent|", Diff / 500, "::", EndVlaue / 200);
    Play("Toy_Garden/Zu_Car_Drive");
    // As long as the delay of the wheel tweens, so the wheels and the garden start moving
    // together.
    co_await engine::WaitForSeconds(0.8f);
    timeElapsed = 0;
    // _carAnimDuaration ends the ride, while duration only stretches the curve: with 8 and 500, t
    // gets no further than about 0.016.
    while (timeElapsed < _carAnimDuaration) {
        timeElapsed += engine::Time::deltaTime();
        const float t = std::clamp(timeElapsed / duration, 0.0f, 1.0f);
        const float a = std::clamp(curve.Evaluate(t), 0.0f, 1.0f);
        if (content) {
            const engine::Vector2 at = content->anchoredPosition();
            // The factor a is the share of the remaining gap closed in this frame, not of the
            // whole way: at -1000 with Diff 3000 and a = 0.1, the step is -200, to -1200.
            content->SetAnchoredPosition({at.x + a * (-Diff - at.x), at.y});
        }
        co_await engine::WaitForEndOfFrame{};
    }
    move_ = 0;
    // Set before the driving animation is played once more, so that its end finds the Ended row
    // and not the repeating one.
    iScarActivityEnd = true;
    Tire1Tweener.Kill();
    Tire2Tweener.Kill();
    if (engine::GameObject* car = _Car.get())
        car->SetActive(true);
    Play("Toy_Garden/Zu_Car_Drive_EB");
}

void CarActivity::JumpOut() {
    ICharacter* character = _character;
    Play("Toy_Garden/Happy_Jumping_Half_2");
    character->SetCanvasOrder(25);
    engine::Log::Debug(kLabel, "CarActivity: Happy_Jumping_Half_2");
    if (engine::RectTransform* rect = character->CharRectTransform()) {
        // The tween can outlive the toy; the callback touches the character's transform only while
        // the toy still exists.
        engine::Ref<engine::GameObject> self = &gameObject();
        engine::Transform* t = character->CharacterTransform();
        engine::tween::AnchorPosY(*rect, -157, 0.2f).SetEase(LineareaseType).OnComplete([self, t] {
            if (self.get())
                t->SetLocalScale({1, 1, 1});
        });
    }
}

// Reached from the chain when the hop ends. The character is kept in a local, and ray casts on it
// stay off until its status is Idle again.
void CarActivity::CarHandBack() {
    ICharacter* character = _character;
    engine::Log::Debug(kLabel, "CarActivity: Happy_Jumping_Half_2");
    ExitState();
    character->SetRayCastStatus(false);
    AnimCounter = 0;
    BackGroundMoving::EnableDisbaleScrollHandle(true);
    character->UpdateChacterTimeStatus();
    engine::Log::Debug(kLabel, "CarActivity: Idle");
    Play("Idle");
    character->SetCurrentStatus(Status::Idle);
    character->SetRayCastStatus(true);
    // Takes the character out of the copy before DestroyCar removes the copy with everything under
    // it.
    SetAltrnateParent(true, character);
    if (engine::Transform* t = character->CharacterTransform())
        t->SetLocalScale({1, 1, 1});  // out of the smaller copy, at its own size again
    AudioControlNewCC::StopAudioloop(character->characterName());
    if (TempCar)
        StartCoroutine(DestroyCar(TempCar));
    else
        engine::Log::Debug(kLabel, "CarActivity: TempCar is null");
}

// Holds its own reference to the copy across the waits, since TempCar may change meanwhile. The
// copy goes after 0.8 s, and the toy reopens after 1.8 s in all.
engine::Routine CarActivity::DestroyCar(engine::Ref<engine::GameObject> Tempcar) {
    co_await engine::WaitForSeconds(0.5f);
    engine::Ref<engine::GameObject> puff;
    if (engine::GameObject* copy = Tempcar.get()) {
        if (engine::Transform* particle = copy->transform().Find("CarParticle")) {
            // The particle moves up to the copy's parent, or it would be destroyed with the copy
            // before its last second has passed.
            particle->SetParent(copy->transform().parent(), true);
            particle->gameObject().SetActive(true);
            puff = &particle->gameObject();
            AudioControlNewCC::Play("Car_Change");
        }
    }
    co_await engine::WaitForSeconds(0.3f);
    if (engine::GameObject* copy = Tempcar.get()) {
        // A character picked up off the ride still hangs under the copy: it stays in the garden.
        if (CharacterAlive() && _character->CharacterTransform() &&
            _character->CharacterTransform()->IsChildOf(copy->transform()))
            SetAltrnateParent(true, _character);
        engine::Destroy(copy);
    }
    // Cleared only if it still refers to this copy, so a newer one is not forgotten.
    if (TempCar.get() == Tempcar.get())
        TempCar = nullptr;
    co_await engine::WaitForSeconds(1.0f);
    if (engine::GameObject* p = puff.get())
        engine::Destroy(p);
    if (engine::GameObject* car = _Car.get())
        car->SetActive(true);
    BackGroundMoving::EnableDisbaleScrollHandle(true);
    // A character being dragged is left alone; its ray cast status is not this routine's to
    // change.
    if (CharacterAlive() && !_character->IsCharacterDragging())
        _character->SetRayCastStatus(true);
    SetDropArea(true);
    InputController::Instance()->EnableInput();
}

void CarActivity::ResetActivity() {
    engine::Log::Debug(kLabel, "ReSetActivity of Car");
    // MoveContent sets move_ to 0 when it finishes, so only a ride still gliding is stopped here.
    if (move_) {
        StopCoroutine(move_);
        move_ = 0;
    }
    if (_character)
        AudioControlNewCC::StopAudioloop(_character->characterName());
    AnimCounter = 0;
    BackGroundMoving::EnableDisbaleScrollHandle(true);
    // With a copy present, DestroyCar shows the real car again after the puff; without one it can
    // show at once.
    if (TempCar)
        StartCoroutine(DestroyCar(TempCar));
    else if (engine::GameObject* car = _Car.get())
        car->SetActive(true);
    iScarActivityEnd = true;
    Tire1Tweener.Kill();
    Tire2Tweener.Kill();
}

}  // namespace game::garden
