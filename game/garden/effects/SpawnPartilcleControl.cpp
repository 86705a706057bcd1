/*
 * Plays the garden's pooled effects and runs the balloon stand, the piano's note and the decor's
 * taps. Requests from ToyEffects pass through Play to the Place coroutine, which builds one object
 * per effect name and later moves and restarts it. On the stand, FirstBallonpopupAnimation opens a
 * round, PopBallons and CheckParent empty the ropes, and ReturnStand brings everything back. These
 * steps share popped_, DummyBallons, Ropes and SetRelaseimages, so their order matters. Much of
 * the work happens after a wait, so objects are held by Ref and tested again before use.
 */
#include "game/garden/effects/SpawnPartilcleControl.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/helpers/ExtentionMenthods.h"
#include "game/core/input/InputController.h"
#include "game/core/keyboard/KeyboardNavigationController.h"
#include "game/garden/AudioControlNewCC.h"
#include "game/garden/BallonActivity.h"
#include "game/garden/CharacterDragControl.h"
#include "game/garden/ToyEffects.h"

namespace game::garden {
namespace {

constexpr const char* kLabel = "GardenEffects";
// Goes on the note's own canvas with overridden sorting, so the note is layered by this number and
// not by its place in the hierarchy.
constexpr int kPianoNoteOrder = 18;

// Scales all four channels from 0-255 to 0-1; an alpha of 160 becomes about 0.63.
engine::Color ToColor(engine::Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

engine::GameObject* Child(engine::GameObject& object, const char* name) {
    engine::Transform* found = object.transform().Find(name);
    return found ? &found->gameObject() : nullptr;
}

// Switching off first makes the second call a real change even when the effect is already showing,
// so an effect that plays when enabled starts over.
void Restart(engine::GameObject& effect) {
    effect.SetActive(false);
    effect.SetActive(true);
}

// The random colour is turned off as well, so that the fixed colour is the one that counts. An
// object without a particle system is left alone.
void SetStartColor(engine::GameObject& effect, engine::Color color) {
    if (auto* system = effect.GetComponent<engine::ParticleSystem>()) {
        system->main.startColor = color;
        system->main.randomStartColor = false;
    }
}

}  // namespace

// The first controller to wake becomes the shared one, and a later one does not displace it. The
// components are taken from the objects set by the template, unless a reference has already been
// assigned.
void SpawnPartilcleControl::Awake() {
    if (!Instance.get())
        Instance = this;
    if (engine::GameObject* tree = treeShakeObject.get(); tree && !_treeShakeParticleTheme.get())
        _treeShakeParticleTheme = tree->GetComponent<engine::ParticleSystem>();
    if (engine::GameObject* fly = butterFlyObject.get(); fly && !_butterFlyAnimator.get())
        _butterFlyAnimator = fly->GetComponent<engine::Animator>();
}

// The flag keeps a second enable from subscribing twice, which would play each effect double.
// Passing this as the owner is what lets OnDisable remove both subscriptions.
void SpawnPartilcleControl::OnEnable() {
    ScaleAnimationHashState = engine::AnimatorStateHash("ScaleAnimation");
    if (!subscribed_) {
        // The callbacks hold a Ref instead of a bare pointer, so a call that arrives after the
        // controller has gone finds null and does nothing.
        engine::Ref<SpawnPartilcleControl> self = this;
        BallonActivity::AllBalloonPop.Subscribe(
            [self] {
                if (SpawnPartilcleControl* c = self.get())
                    c->PopAllTheBallons();
            },
            this);
        ToyEffects::requested.Subscribe(
            [self](const EffectRequest& request) {
                // Only the shared controller answers. With two enabled at once, each request would
                // otherwise be played by both.
                if (SpawnPartilcleControl* c = self.get(); c && Instance.get() == c)
                    c->Play(request);
            },
            this);
        subscribed_ = true;
    }
}

void SpawnPartilcleControl::Play(const EffectRequest& request) {
    switch (request.kind) {
        case EffectRequest::Kind::ActivityStart:
            OnActivityStart(request.status, request.object, request.flag);
            break;
        case EffectRequest::Kind::ActivityEnd:
            OnActivityEnd();
            break;
        case EffectRequest::Kind::Hide:
            SetInActiveParticle(request.name);
            break;
        case EffectRequest::Kind::FromPool:
            SpawningpartilcesFrompool(request.object, request.name, request.at.x, request.at.y, request.at.z,
                                      request.delay);
            break;
    }
}

// Undoes OnEnable and empties the pool, so effects are built anew after the next enable.
void SpawnPartilcleControl::OnDisable() {
    if (subscribed_) {
        BallonActivity::AllBalloonPop.UnsubscribeOwner(this);
        ToyEffects::requested.UnsubscribeOwner(this);
        subscribed_ = false;
    }
    for (auto& effect : pooledObjects)
        if (engine::GameObject* object = effect.get())
            engine::Destroy(object);
    // Objects and names are cleared together. A name left behind would make Place search the pool
    // for an object that is no longer there instead of building one.
    pooledObjects.clear();
    pooledObjectNames.clear();
}

// Gives up the shared slot only if this controller holds it; a spare one being destroyed must not
// unhook the one in use.
void SpawnPartilcleControl::OnDestroy() {
    if (Instance.get() == this)
        Instance = nullptr;
}

// --- the pool ------------------------------------------------------------------------------------------------------

void SpawnPartilcleControl::SpawningpartilcesFrompool(engine::GameObject* parent, const std::string& name, float x,
                                                      float y, float, float delay) {
    // The depth argument is accepted but not used. Place waits at least one frame, so the effect
    // does not exist yet when this returns, and a caller cannot rely on _SpawnedParticle straight
    // away.
    StartCoroutine(Place(parent, name, x, y, delay));
}

// The name is taken by value and the parent as a Ref because the coroutine outlives the call that
// started it; a reference to the caller's string could dangle after the first wait.
engine::Routine SpawnPartilcleControl::Place(engine::Ref<engine::GameObject> parent, std::string name, float x, float y,
                                             float delay) {
    if (delay > 0)
        co_await engine::WaitForSeconds(delay);
    else
        co_await engine::NextFrame{};
    // The parent may have been destroyed during the wait, or may have been null from the start;
    // either way nothing is placed.
    engine::GameObject* holder = parent.get();
    if (!holder)
        co_return;
    // The pool holds one object per name. Asking for an effect that is still playing elsewhere
    // therefore moves it to the new parent instead of adding a second copy.
    auto known = std::find(pooledObjectNames.begin(), pooledObjectNames.end(), name);
    if (known != pooledObjectNames.end()) {
        engine::Log::Debug(kLabel, "=========ExistingParticle|", name);
        _SpawnedParticle = nullptr;
        for (auto& pooled : pooledObjects)
            if (engine::GameObject* object = pooled.get(); object && object->name() == name) {
                _SpawnedParticle = object;
                break;
            }
        engine::GameObject* effect = _SpawnedParticle.get();
        if (!effect)
            co_return;
        // The radio gets its own reference, so OnActivityEnd can still switch it off after another
        // effect has taken over _SpawnedParticle.
        if (name == "Radio")
            RadioParticle = effect;
        // Parent first, then position, then restart: the anchored position is relative to the new
        // parent, and the effect should begin at its final place.
        effect->transform().SetParent(&holder->transform(), false);
        if (auto* rect = effect->rectTransform())
            rect->SetAnchoredPosition({x, y});
        Restart(*effect);
        co_return;
    }
    engine::Log::Debug(kLabel, "_partilceSpawnName|", name);
    if (!engine::TemplateRegistry::Has(name)) {
        _SpawnedParticle = nullptr;
        // An effect without a template is reported once per name, so repeated taps do not flood
        // the log. Pianopartilce keeps its missing note in the same list.
        if (std::find(missingLogged_.begin(), missingLogged_.end(), name) == missingLogged_.end()) {
            missingLogged_.push_back(name);
            engine::Log::Error(kLabel, "no effect template", name, "; nothing is placed");
        }
        co_return;
    }
    engine::GameObject* effect = engine::TemplateRegistry::Instantiate(name, &holder->transform());
    _SpawnedParticle = effect;
    if (!effect)
        co_return;
    if (name == "Radio")
        RadioParticle = effect;
    // The pool is searched by object name, here and in SetInActiveParticle, so the new object has
    // to carry exactly the name that was requested.
    effect->SetName(name);
    if (auto* rect = effect->rectTransform())
        rect->SetAnchoredPosition({x, y});
    // Recorded only once the object exists; a failed instantiation leaves the name unknown, and
    // the next request tries again.
    pooledObjectNames.push_back(name);
    pooledObjects.emplace_back(effect);
}

// Picks the effect from the activity, the object's name and, for the wobbling toy, the animation's
// turn. A name that an activity does not expect places nothing.
void SpawnPartilcleControl::OnActivityStart(Status status, engine::GameObject* object, bool IsFirstAnim) {
    if (!object)
        return;
    const std::string& who = object->name();
    engine::Log::Debug(kLabel, "===>Spawned OnActivityStart|", static_cast<int>(status), "|", who);
    // For an object at the top of the hierarchy this is null, and Place then returns without
    // placing anything.
    engine::GameObject* parent = object->transform().parent() ? &object->transform().parent()->gameObject() : nullptr;
    // Effects hung on the toy's parent need the toy's own position added; those hung on the object
    // itself use plain offsets. A WoobleToy at (200, 50) gets its first hit at (145, 110) after
    // 0.23 s and the later one at (165, 149) after 0.3 s.
    const engine::Vector2 at =
        object->rectTransform() ? object->rectTransform()->anchoredPosition() : engine::Vector2{};
    // Both characters share the same effects, including those with Zumpo in their name.
    const bool character = who == "Zumpo" || who == "Tiko";
    switch (status) {
        case Status::WoobleToyActivity:
            // The hit shows on the toy's flank the character faces, wherever the toy stands in the garden.
            if (who == "WoobleToy")
                SpawningpartilcesFrompool(parent, "Punch_Hit", at.x + (IsFirstAnim ? -55 : -35),
                                          at.y + (IsFirstAnim ? 60 : 99), 0, IsFirstAnim ? 0.23f : 0.3f);
            else if (character && IsFirstAnim)
                SpawningpartilcesFrompool(object, "Punch_Hit", 105, 230, 0, 0);
            else if (character)
                SpawningpartilcesFrompool(object, "ZumpoDizziness", 0, 270, 0, 0);
            break;
        case Status::FootBallActivity:
            if (who == "FootBall")
                SpawningpartilcesFrompool(parent, "TransitionParticle_FootBall", at.x + 60, at.y + 60, 0, 0);
            break;
        case Status::CarpetActivity:
            if (who == "PlaneShadow")
                SpawningpartilcesFrompool(parent, "TransitionParticle_Plane", at.x, at.y, 0, 0);
            break;
        case Status::BenchActivity:
            if (character)
                SpawningpartilcesFrompool(object, "Zumpo_Zzz", 0, 150, 0, 0);
            break;
        // The radio hangs on the table itself, so its offset is measured from the table and it
        // moves along with it.
        case Status::TableActivity:
            if (who == "Table")
                SpawningpartilcesFrompool(object, "Radio", -4, 21, 0, 0);
            break;
        case Status::HorseActivity:
            if (who == "Horse")
                SpawningpartilcesFrompool(parent, "TransitionParticle_Horse", at.x, at.y + 100, 0, 0);
            break;
        default:
            break;
    }
}

// Hides the radio and the effect placed last. Other pooled effects stay as they are; Hide requests
// deal with those by name.
void SpawnPartilcleControl::OnActivityEnd() {
    if (engine::GameObject* radio = RadioParticle.get())
        radio->SetActive(false);
    if (engine::GameObject* last = _SpawnedParticle.get())
        last->SetActive(false);
}

// A hidden effect stays in the pool, and the next request for it goes through Restart, which shows
// it again.
void SpawnPartilcleControl::SetInActiveParticle(const std::string& name) {
    for (auto& pooled : pooledObjects)
        if (engine::GameObject* object = pooled.get(); object && object->name() == name)
            object->SetActive(false);
}

// Hiding is all that is needed, because a pooled object stays in the list while it is in use.
void SpawnPartilcleControl::ReturnToPool(engine::GameObject* object) {
    if (object)
        object->SetActive(false);
}

// --- the balloon stand ---------------------------------------------------------------------------------------------

void SpawnPartilcleControl::SetBalloonHitTest(engine::GameObject& balloon, bool on) {
    // The two directions are not mirror images: switching on enables only the button, while
    // switching off also stops raycasts. SetBallonsAndRaycasting turns the raycasts on again
    // itself.
    if (auto* button = balloon.GetComponent<engine::Button>())
        button->SetInteractable(on);
    // A popped balloon takes no more hits: the one behind it gets the next tap.
    if (!on)
        if (auto* image = balloon.GetComponent<engine::Image>())
            image->SetRaycastTarget(false);
}

// Off from the start of a round until ReturnStand has put the balloons back.
void SpawnPartilcleControl::SetStandCollider(bool on) {
    if (engine::GameObject* stand = BalloonStand.get())
        if (auto* collider = stand->GetComponent<engine::BoxCollider2D>())
            collider->SetEnabled(on);
}

// Opens a round. The flags and popped_ are reset before any coroutine starts, since the pops that
// follow read them.
void SpawnPartilcleControl::FirstBallonpopupAnimation() {
    SetStandCollider(false);
    balloonCompleteAnimation = false;
    // Arms ReturnStand, which clears this flag on entry, so the stand comes back once per round.
    isAlredySpawning = true;
    ISAlredyPoping = false;
    popped_.clear();
    // DummyBallons holds the balloons still waiting to be popped; Ballons stays complete as the
    // reference for the final count.
    DummyBallons.insert(DummyBallons.end(), Ballons.begin(), Ballons.end());
    if (_FirstPopBallon.get()) {
        // Marked as popped now, although its pop plays 1.2 s later, so that a tap in between
        // cannot pop it a second time.
        popped_.insert(_FirstPopBallon.get());
        StartCoroutine(PopBallons(_FirstPopBallon, 1.2f));
    }
    // The other balloons open for taps at 1.5 s, 0.3 s after the first one bursts.
    Invoke("SetBallonsAndRaycasting", 1.5f, [this] { SetBallonsAndRaycasting(); });
    std::erase_if(DummyBallons, [&](const auto& b) { return b.get() == _FirstPopBallon.get(); });
}

void SpawnPartilcleControl::SetBallonsAndRaycasting() {
    // The idle time checked by PopAllTheBallons starts counting when the balloons become tappable,
    // not when the round opened.
    LastballonPopTime = engine::Time::time();
    for (auto& balloon : Ballons)
        if (engine::GameObject* b = balloon.get()) {
            if (auto* image = b->GetComponent<engine::Image>())
                image->SetRaycastTarget(true);
            SetBalloonHitTest(*b, true);
        }
}

void SpawnPartilcleControl::OnBallonButtonClicked(engine::GameObject* balloon) {
    engine::Log::Debug(kLabel, "==========OnBallonButtonClicked");
    // Two fingers on one balloon in the same frame: it pops once.
    if (!balloon || !popped_.insert(balloon).second)
        return;
    // Each tap pushes back the automatic popping.
    LastballonPopTime = engine::Time::time();
    StartCoroutine(PopBallons(balloon, 0));
    // The balloon leaves the waiting list at once, so automatic popping does not come to it again.
    std::erase_if(DummyBallons, [&](const auto& b) { return b.get() == balloon; });
}

// Shared by the first balloon, taps and automatic popping. It does not check for repeats itself:
// callers add the balloon to popped_ before starting it.
engine::Routine SpawnPartilcleControl::PopBallons(engine::Ref<engine::GameObject> balloon, float Delay) {
    if (Delay > 0)
        co_await engine::WaitForSeconds(Delay);
    else
        co_await engine::NextFrame{};
    engine::GameObject* b = balloon.get();
    if (!b)
        co_return;
    AudioControlNewCC::PlayRandom("Balloonpop",
                                  ZumpoDragControl::IsZumpoInScreen ? CharacterName::Zumpo : CharacterName::Tiko);
    // ReturnStand sets Randint to 1, so the next round's first three pops build balloon_Pop1,
    // balloon_Pop2 and balloon_Pop3. From the fourth pop on, one of the effects already built is
    // picked at random and moved to the new balloon.
    if (Randint < 4) {
        const std::string name = "balloon_Pop" + std::to_string(Randint);
        ++Randint;
        if (engine::GameObject* effect = engine::TemplateRegistry::Instantiate(name, &b->transform())) {
            effect->SetName(name);
            effect->transform().SetLocalScale({0.4f, 0.4f, 0.4f});
            if (auto* rect = effect->rectTransform())
                rect->SetAnchoredPosition3D({0, 0, 0});
            _ParticleDummy = effect;
            _BalloonParticles.emplace_back(effect);
        }
    } else {
        ++Randint;
        // Destroyed effects are dropped before the shuffle, so the front entry is known to exist
        // when it is used below.
        std::erase_if(_BalloonParticles, [](const auto& e) { return !e.get(); });
        ExtentionMenthods::Shuffle(_BalloonParticles);
        if (!_BalloonParticles.empty()) {
            engine::GameObject* effect = _BalloonParticles.front().get();
            effect->transform().SetParent(&b->transform(), false);
            effect->SetActive(false);
            effect->transform().SetLocalScale({0.3f, 0.3f, 0.3f});
            if (auto* rect = effect->rectTransform())
                rect->SetAnchoredPosition3D({0, 0, 0});
            effect->SetActive(true);
            _ParticleDummy = effect;
        }
    }
    engine::Log::Debug(kLabel, "_BalloonParticleDummy|", _BalloonParticles.size());
    SetBalloonHitTest(*b, false);
    if (engine::GameObject* picture = Child(*b, "RelaseImage")) {
        // Remembered so that ReturnStand can show the picture again for the next round.
        SetRelaseimages.emplace_back(picture);
        picture->SetActive(false);
    }
    // Has to come after the picture is hidden, because CheckParent judges the rope by the pictures
    // still showing.
    if (engine::Transform* rope = b->transform().parent())
        StartCoroutine(CheckParent(&rope->gameObject()));
}

// Decides whether the rope has lost its last balloon and, if so, whether the whole stand is done.
// For a rope of three balloons, the first two pops find pictures still showing and stop here.
engine::Routine SpawnPartilcleControl::CheckParent(engine::Ref<engine::GameObject> rope) {
    engine::GameObject* r = rope.get();
    if (!r)
        co_return;
    int shown = 0;
    for (int i = 0; i < r->transform().childCount(); ++i)
        if (engine::GameObject* picture = Child(r->transform().GetChild(i)->gameObject(), "RelaseImage"))
            shown += picture->activeInHierarchy() ? 1 : 0;
    // Two balloons of one rope popping in the same frame empty it once.
    if (shown != 0 || std::any_of(Ropes.begin(), Ropes.end(), [r](const auto& e) { return e.get() == r; }))
        co_return;
    // Listed before the wait below, which is what makes a second call for the same rope turn back.
    Ropes.emplace_back(r);
    if (auto* image = r->GetComponent<engine::Image>())
        image->SetEnabled(false);
    // The rope's picture goes at once but its object stays for a second, because the pop effect
    // hangs below it and would vanish with it.
    co_await engine::WaitForSeconds(1);
    if (engine::GameObject* still = rope.get())
        still->SetActive(false);
    ++RopeCount;
    engine::Log::Debug(kLabel, "Ropes:", Ropes.size());
    // Every balloon, the first included, counted once each.
    if (poppedCount() != static_cast<int>(Ballons.size()) + 1 || balloonCompleteAnimation)
        co_return;
    // Two ropes can finish within the same second and both see the full count; this flag lets only
    // the first go on to the celebration.
    balloonCompleteAnimation = true;
    // The character is looked for among the stand's direct children, and the first one named Zumpo
    // or Tiko ends the search.
    if (engine::GameObject* stand = BalloonStand.get())
        for (int i = 0; i < stand->transform().childCount(); ++i) {
            engine::GameObject& child = stand->transform().GetChild(i)->gameObject();
            if (child.name() != "Zumpo" && child.name() != "Tiko")
                continue;
            if (auto* character = child.GetComponent<CharacterDragControl>())
                character->BallonCompleteAnimation();
            break;
        }
    co_await engine::WaitForSeconds(balloonSDelay);
    if (engine::GameObject* parent = BalloonStandParent.get())
        parent->SetActive(false);
    DummyBallons.clear();
}

// Bound to BallonActivity::AllBalloonPop and held back until 10 s have passed without a pop. After
// a pop at 20 s, a call at 29 s does nothing, while one at 30 s goes ahead.
void SpawnPartilcleControl::PopAllTheBallons() {
    if (engine::Time::time() - LastballonPopTime < 10)
        return;
    if (DummyBallons.empty() || ISAlredyPoping)
        return;
    StartAutomaticPopping();
}

// Skips the idle wait and the check for waiting balloons. With none left, the coroutine passes
// straight on to bringing the stand back.
void SpawnPartilcleControl::PopBallonsInBetween() {
    if (ISAlredyPoping)
        return;
    StartAutomaticPopping();
}

void SpawnPartilcleControl::StartAutomaticPopping() {
    ISAlredyPoping = true;
    // Buttons are switched off first, so taps do not mix with the automatic pops.
    for (auto& balloon : DummyBallons)
        if (engine::GameObject* b = balloon.get())
            SetBalloonHitTest(*b, false);
    LastballonPopTime = engine::Time::time();
    StartCoroutine(AutopopUpballoonWithDelay());
}

engine::Routine SpawnPartilcleControl::AutopopUpballoonWithDelay() {
    for (size_t j = 0; j < DummyBallons.size(); ++j) {
        // Spaces the pops out: five balloons take about half a second.
        co_await engine::WaitForSeconds(0.1f);
        // The list can shrink during the wait, for instance when CheckParent clears it, so the
        // index is tested again before use.
        if (j >= DummyBallons.size())
            break;
        LastballonPopTime = engine::Time::time();
        engine::Ref<engine::GameObject> balloon = DummyBallons[j];
        // The same once-only test as for a tap; a balloon already popped is passed over.
        if (engine::GameObject* b = balloon.get(); b && popped_.insert(b).second)
            StartCoroutine(PopBallons(balloon, 0));
    }
    SpawnBallonsAgain();
}

void SpawnPartilcleControl::SpawnBallonsAgain() {
    StartCoroutine(ReturnStand());
}

engine::Routine SpawnPartilcleControl::ReturnStand() {
    // A second request in the same round ends here.
    if (!isAlredySpawning)
        co_return;
    isAlredySpawning = false;
    Randint = 1;
    // Leaves the last pop effects time to play before they are destroyed. With the next wait, the
    // stand returns 10 s after this call.
    co_await engine::WaitForSeconds(3);
    for (auto& effect : _BalloonParticles)
        if (engine::GameObject* e = effect.get())
            engine::Destroy(e);
    _BalloonParticles.clear();
    co_await engine::WaitForSeconds(7);
    // Pictures and ropes are restored before the stand's parent is shown, so it reappears
    // complete.
    for (auto& picture : SetRelaseimages)
        if (engine::GameObject* p = picture.get())
            p->SetActive(true);
    for (auto& rope : Ropes)
        if (engine::GameObject* r = rope.get()) {
            if (auto* image = r->GetComponent<engine::Image>())
                image->SetEnabled(true);
            r->SetActive(true);
        }
    if (BalloonStand.get())
        SpawningpartilcesFrompool(BalloonStand.get(), "Balloons_Appear", 0, 32, 0, 0);
    AudioControlNewCC::Play("Balloon_Appear_1", CharacterName::Zumpo);
    if (engine::GameObject* parent = BalloonStandParent.get()) {
        // Set to zero before the parent is shown, so it does not flash at full size. Growth starts
        // after 0.2 s and takes 0.5 s.
        parent->transform().SetLocalScale({0, 0, 0});
        parent->SetActive(true);
        engine::tween::Scale(parent->transform(), 1.0f, 0.5f).SetDelay(0.2f).SetEase(engine::Ease::Linear);
    }
    SetRelaseimages.clear();
    Ropes.clear();
    // Needed for the next round: a balloon still listed here would ignore its taps.
    popped_.clear();
    RopeCount = 0;
    SetStandCollider(true);
}

// --- the piano's note ----------------------------------------------------------------------------------------------

engine::Color32 SpawnPartilcleControl::NextPianoColor() {
    // Colours move from ColorCode to DummyColorCode as they are used, and move back once the first
    // list runs out. Each entry therefore comes up once before any is repeated.
    if (ColorCode.empty()) {
        ColorCode.insert(ColorCode.end(), DummyColorCode.begin(), DummyColorCode.end());
        DummyColorCode.clear();
    }
    // Both lists are empty, so there is nothing to draw from; a translucent white stands in.
    if (ColorCode.empty())
        return {255, 255, 255, 160};
    ExtentionMenthods::Shuffle(ColorCode);
    const engine::Color32 colour = ColorCode.front();
    DummyColorCode.push_back(colour);
    ColorCode.erase(ColorCode.begin());
    return colour;
}

// One note object serves all the keys. The parent and the side count only when it is created;
// later calls recolour it, move it and start it again. ReleasePianoParticle has to come first if
// the note is to take another parent or side.
void SpawnPartilcleControl::Pianopartilce(engine::GameObject* parent, int key, bool iSLeft) {
    const engine::Color colour = ToColor(NextPianoColor());
    engine::GameObject* live = TempPainoPaticle.get();
    if (!live) {
        if (!parent)
            return;
        live = engine::TemplateRegistry::Instantiate(PianoParticle, &parent->transform());
        if (!live) {
            if (std::find(missingLogged_.begin(), missingLogged_.end(), PianoParticle) == missingLogged_.end()) {
                missingLogged_.push_back(PianoParticle);
                engine::Log::Error(kLabel, "no note template", PianoParticle);
            }
            return;
        }
        SetStartColor(*live, colour);
        // A canvas that comes with the template is reused; otherwise one is added.
        auto* canvas = live->GetComponent<engine::Canvas>();
        if (!canvas)
            canvas = &live->AddComponent<engine::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(kPianoNoteOrder);
        TempPainoPaticle = live;
        if (auto* rect = live->rectTransform()) {
            const engine::Vector2 anchor{iSLeft ? 0.0f : 1.0f, 0.5f};
            rect->SetAnchors(anchor, anchor);
        }
    } else {
        SetStartColor(*live, colour);
        // Switched off here and on again at the end, so the note restarts with its new colour and
        // place.
        live->SetActive(false);
    }
    // Keys count from 1 and are clamped to 1-7: key 0 uses index 0 and key 9 uses index 6, so the
    // position table needs seven entries.
    const size_t index = static_cast<size_t>(std::clamp(key, 1, 7) - 1);
    if (auto* rect = live->rectTransform())
        rect->SetAnchoredPosition(PianoParticlePosition[index]);
    live->SetActive(true);
}

void SpawnPartilcleControl::ReleasePianoParticle() {
    if (engine::GameObject* live = TempPainoPaticle.get())
        engine::Destroy(live);
    // Cleared right after the destroy, so the next key press builds a new note.
    TempPainoPaticle = nullptr;
}

// --- the decor -----------------------------------------------------------------------------------------------------

std::string SpawnPartilcleControl::FrontTreeEffect(GameUIController::Themes theme) {
    return theme == GameUIController::Themes::Winter ? "Snow falling Tree" : "Tree_Shaking_Leaf_1";
}

// Tells the caller whether the object could wobble. Most decor handlers stop on false, which also
// covers a null object.
bool SpawnPartilcleControl::PlayScale(engine::GameObject* object) {
    auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
    if (!animator)
        return false;
    animator->Play("ScaleAnimation", 0, 0);
    return true;
}

// The sound is found by the object's name, so renaming a decor object changes what it plays. The
// pointer is not tested; callers come here after PlayScale has succeeded.
void SpawnPartilcleControl::PlayDecorSound(engine::GameObject* object) {
    AudioControlNewCC::Play(object->name(), CharacterName::Zumpo);
}

void SpawnPartilcleControl::OnFrontTreeAnimation(engine::GameObject* object) {
    if (!PlayScale(object))
        return;
    PlayDecorSound(object);
    SpawningpartilcesFrompool(object, FrontTreeEffect(GameUIController::ActiveTheme), 0, 60, 0, 0);
}

void SpawnPartilcleControl::BackTreeAnimation(engine::GameObject* object) {
    if (!PlayScale(object))
        return;
    PlayDecorSound(object);
    // The two leaf effects have different names, so each gets its own object in the pool.
    SpawningpartilcesFrompool(object, engine::Random::Range(0, 2) == 0 ? "Tree_Shaking_Leaf_2" : "Tree_Shaking_Leaf_3",
                              0, 60, 0, 0);
}

void SpawnPartilcleControl::OnBushesScaleAnimation(engine::GameObject* object) {
    if (!PlayScale(object))
        return;
    PlayDecorSound(object);
    SpawningpartilcesFrompool(object, "Bushes_Shaking", 0, 22, 0, 0);
}

void SpawnPartilcleControl::OnMushRoomButtonClick(engine::GameObject* object) {
    if (PlayScale(object))
        PlayDecorSound(object);
}

void SpawnPartilcleControl::OnleafButtonClick(engine::GameObject* object) {
    PlayScale(object);
}

void SpawnPartilcleControl::OnThemsTreeAnimation(engine::GameObject* object) {
    if (!PlayScale(object))
        return;
    PlayDecorSound(object);
    // This tree's particles belong to the scene and were found in Awake, so they bypass the pool.
    if (engine::ParticleSystem* theme = _treeShakeParticleTheme.get())
        theme->Play();
}

void SpawnPartilcleControl::OnHouseShoesButtonClick(engine::GameObject* object) {
    if (auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr)
        animator->Play(_houseScaleAnimName, 0, 0);
    // Outside the animator test on purpose of order: the click is heard even when the object has
    // no animator.
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->PlayButtonClickSound();
}

// Input is blocked for 1.3 s by whichever route the player is using, keyboard or touch, so a
// second tap cannot overlap the start of the butterfly's flight.
void SpawnPartilcleControl::OnFlowerPotClicked(engine::GameObject* pot) {
    if (!InputController::canInput() || !pot)
        return;
    if (KeyboardNavigationController::isKeyBoardNavigation)
        InputController::Instance()->DisableInputForDelayKeyBoard(1.3f);
    else
        InputController::Instance()->DisableInputForDelay(1.3f);
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->PlayButtonClickSound();
    if (GameUIController* ui = GameUIController::Instance.get()) {
        ui->Object_Scale_Animation(pot, 0);
    } else {
        // A tween still running on the pot is ended first, so punches do not pile up on one
        // another.
        engine::tween::KillTarget(pot->transform(), true);
        engine::tween::PunchScale(pot->transform(), {0.12f, 0.12f, 0}, 0.4f, 4, 0.5f);
    }
    // The delayed call copies the Ref and the state's name instead of using the controller, and
    // tests the animator again, since the butterfly may be gone after 0.3 s.
    engine::Ref<engine::Animator> butterfly = _butterFlyAnimator;
    const std::string state = _butterFlyToucjanimName;
    Invoke("ButterFlyTouch", 0.3f, [butterfly, state] {
        if (engine::Animator* animator = butterfly.get())
            animator->Play(state, 0, 0);
    });
}

}  // namespace game::garden
