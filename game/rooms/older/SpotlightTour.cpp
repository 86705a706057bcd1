/*
 * Runs a spotlight tour in which a room's characters greet in turn, with idle greetings and a
 * pointing hand as a hint. TourStart leads to StartGreeting, the view's own Greet, EndGreeting and
 * MoveSpotLightToOthercharacter, which starts the next greeting until a member has no successor.
 * Presses and the idle timer enter through Select instead, whose IsClickonCharcter flag stops that
 * chain after one greeting. The steps share _charactertoPlay as the index of the current member,
 * and the hint's progress is kept in PlayerPrefs. The family and friends views supply the
 * preparation, greeting and stop steps, and a small dino control alternates two sounds.
 */
#include "game/rooms/older/SpotlightTour.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/skeletal/SkeletonPlayer.h"
#include "engine/skeletal/TrackEntry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/ui/ScreenPress.h"
#include "game/rooms/older/OlderRoomClips.h"

using game::ScreenPress;
using game::SpotlightTour;

namespace {

constexpr const char* kLabel = "Rooms";
// Slack of about 0.0167 s for the idle check: with an IdleTime of 15, a call at 14.99 s still
// passes because the limit becomes about 14.983.
constexpr float kFrame = 1.0f / 60.0f;

engine::GameObject* Child(engine::GameObject* object, std::string_view path) {
    engine::Transform* found = object ? object->transform().Find(path) : nullptr;
    return found ? &found->gameObject() : nullptr;
}

void SetButton(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.get())
        b->SetInteractable(on);
}

// Kills a running tween on the label first, so an earlier grow or shrink can't overwrite the new
// scale. Zero or negative seconds sets the scale at once, which is how HideLabels clears the
// names.
void ScaleLabel(engine::GameObject* member, float to, float seconds) {
    if (engine::GameObject* label = Child(member, "txtName")) {
        engine::tween::KillTarget(label->transform());
        if (seconds <= 0)
            label->transform().SetLocalScale({to, to, 1});
        else
            engine::tween::Scale(label->transform(), to, seconds);
    }
}

// A member's greeting voice: the audio source on `holder`, its figure or skeleton.
engine::AudioSource* VoiceOf(engine::GameObject* holder) {
    return holder ? holder->GetComponent<engine::AudioSource>() : nullptr;
}

void PlayVoice(engine::GameObject* holder) {
    if (engine::AudioSource* source = VoiceOf(holder); source && source->clip())
        source->Play();
}

void StopVoice(engine::GameObject* holder) {
    if (engine::AudioSource* source = VoiceOf(holder))
        source->Stop();
}

// Prefers the "Figure/Skeleton" child and falls back to the member itself when that child is
// missing. A child that exists without a SkeletonPlayer yields null, with no second look at the
// member.
engine::SkeletonPlayer* SkeletonOf(engine::GameObject* member) {
    engine::GameObject* holder = Child(member, "Figure/Skeleton");
    if (!holder)
        holder = member;
    return holder ? holder->GetComponent<engine::SkeletonPlayer>() : nullptr;
}

// Leaves the current animation untouched when the requested one can't be found, and logs a
// warning. Callers that expect members without a skeleton check SkeletonOf first to keep the log
// quiet.
void PlaySkeleton(engine::GameObject* member, const std::string& animation, bool loop) {
    engine::SkeletonPlayer* player = SkeletonOf(member);
    if (!player || !player->state().FindAnimation(animation)) {
        engine::Log::Warning(kLabel, "no animation", animation, "for", member ? member->name() : "(none)");
        return;
    }
    player->state().ClearTracks();
    player->state().SetAnimation(0, animation, loop);
}

}  // namespace

// --- the shared tour -----------------------------------------------------------------------------------------------

int SpotlightTour::HintValue(int absent) const {
    return engine::PlayerPrefs::HasKey(HintKey()) ? engine::PlayerPrefs::GetInt(HintKey()) : absent;
}

bool SpotlightTour::HintShowing() const {
    engine::GameObject* hand = HandHelp.get();
    return hand && hand->activeSelf();
}

// A visible hand blocks idle greetings, so the hint isn't talked over while it waits for a press.
bool SpotlightTour::RandomGreetingDue() const {
    // Allow a frame: a call made exactly `IdleTime` after the last greeting must not fall short by rounding.
    return engine::Time::timeAsDouble() - CurrentTime >= IdleTime - kFrame && !HintShowing();
}

engine::Animator* SpotlightTour::SpotAnimator() const {
    engine::GameObject* spot = _SpotLight.get();
    return spot ? spot->GetComponent<engine::Animator>() : nullptr;
}

// A missing source or clip gives 0, so callers must choose their own wait for that case.
float SpotlightTour::ClipLength(engine::GameObject* holder) {
    engine::AudioSource* source = VoiceOf(holder);
    if (!source || !source->clip()) {
        engine::Log::Warning(kLabel, "no greeting clip on", holder ? holder->name() : "(none)", "; waiting 0 s");
        return 0;
    }
    return static_cast<float>(source->clip()->length());
}

void SpotlightTour::HideLabels() const {
    for (const Member& m : members)
        ScaleLabel(m.object.get(), 0, 0);
}

// The callback holds a Ref and checks it when the delay is over, instead of relying on a raw
// `this`. The name passed to Invoke must match the one given to CancelInvoke elsewhere, or pending
// calls could not be cancelled.
void SpotlightTour::ScheduleRandom(float delay) {
    engine::Ref<SpotlightTour> self = this;
    Invoke("RandomAnimationPlay", delay, [self] {
        if (SpotlightTour* tour = self.get())
            tour->RandomAnimationPlay();
    });
}

void SpotlightTour::OnEnable() {
    CurrentTime = engine::Time::timeAsDouble();
    touring = false;
    // OnDisable sets this flag, so when the view is shown again the spotlight starts hidden and
    // the background can't be pressed.
    if (LaunchFlag()) {
        if (engine::GameObject* spot = _SpotLight.get())
            spot->SetActive(false);
        if (engine::GameObject* background = BtnBackGround.get())
            if (auto* button = background->GetComponent<engine::Button>())
                button->SetInteractable(false);
    }
}

void SpotlightTour::OnDisable() {
    if (engine::Animator* animator = SpotAnimator())
        animator->ResetTrigger("OnSpotLightMove");
    if (engine::GameObject* spot = _SpotLight.get()) {
        // The pulse for "baby" ends with a y scale of 1.08, so the scale is put back along with
        // position and alpha before the view is used again.
        spot->transform().SetLocalScale({1, 1, 1});
        if (engine::RectTransform* rect = spot->rectTransform())
            rect->SetAnchoredPosition({0, 0});
        if (auto* group = spot->GetComponent<engine::CanvasGroup>())
            group->SetAlpha(0);
    }
    IsClickonCharcter = false;
    IsStartAnimationCorutineRunning = false;
    if (engine::GameObject* background = BtnBackGround.get())
        if (auto* button = background->GetComponent<engine::Button>())
            button->SetInteractable(true);
    // This write has to come before HandHelpForClik below: with 0 still stored, that call would
    // show the hand instead of hiding it. An absent key counts as 0 here and is also set to -1.
    if (HintValue(0) == 0)
        engine::PlayerPrefs::SetInt(HintKey(), -1);  // an unanswered hint comes back after the next whole tour
    CancelInvoke("RandomAnimationPlay");
    LaunchFlag() = true;
    HandHelpForClik();
}

void SpotlightTour::StartLightAnimation() {
    StopCoroutine(tour_);
    tour_ = StartCoroutine(TourStart());
}

engine::Routine SpotlightTour::TourStart() {
    touring = true;
    // Must run before the members are used, because the family view creates the first two objects
    // and their buttons here.
    PrepareTour();
    _charactertoPlay = 0;
    if (!members.empty())
        SetButton(members[0].button, false);
    co_await engine::WaitForSeconds(0.2f);
    if (members.empty())
        co_return;
    if (engine::GameObject* spot = _SpotLight.get())
        if (engine::RectTransform* rect = spot->rectTransform())
            rect->SetAnchoredPosition({members[0].spotX, 0});
    if (engine::Animator* animator = SpotAnimator())
        animator->SetTrigger("OnSpotLight_fade");
    if (auto* group = _SpotLight ? _SpotLight->GetComponent<engine::CanvasGroup>() : nullptr) {
        engine::Ref<engine::CanvasGroup> fading = group;
        engine::tween::Value(0.0f, 1.0f, 0.3f, [fading](float a) {
            if (engine::CanvasGroup* g = fading.get())
                g->SetAlpha(a);
        });
    }
    game::olderroom::PlayOnce(gameObject().GetComponent<engine::AudioSource>(), "LightFocus");
    co_await engine::WaitForSeconds(0.3f);
    StartGreeting();
}

// Greet indexes `members` without a check of its own, so the range test here protects it, also
// when the list is empty. The active test matters because the spotlight's tween can complete after
// the view was hidden. A greeting still running is stopped before the new one starts.
void SpotlightTour::StartGreeting() {
    if (_charactertoPlay < 0 || _charactertoPlay >= static_cast<int>(members.size()))
        return;
    if (!gameObject().activeInHierarchy())
        return;
    StopCoroutine(greet_);
    greet_ = StartCoroutine(Greet());
}

// Each Greet calls this as its last step. The idle clock restarts and the old timer is cancelled
// before the new one is set, since cancelling afterwards would remove the new one too.
// RandomAnimationPlay doesn't reschedule when it is called too early, so the 16 s delay must not
// fall short of IdleTime.
void SpotlightTour::EndGreeting() {
    CurrentTime = engine::Time::timeAsDouble();
    CancelInvoke("RandomAnimationPlay");
    ScheduleRandom(16);
    for (const Member& member : members)
        SetButton(member.button, true);
    IsStartAnimationCorutineRunning = false;
    StopCoroutine(move_);
    move_ = StartCoroutine(MoveSpotLightToOthercharacter());
}

engine::Routine SpotlightTour::MoveSpotLightToOthercharacter() {
    // Select sets this flag for presses and idle greetings alike, so their EndGreeting stops here
    // and the spotlight doesn't walk on.
    if (IsClickonCharcter || members.empty())
        co_return;
    const Member& current = members[static_cast<size_t>(_charactertoPlay)];
    engine::GameObject* spot = _SpotLight.get();
    // A negative `next` marks the last stop of the tour; otherwise it is the index in `members` to
    // visit next.
    if (current.next < 0) {
        engine::Ref<SpotlightTour> self = this;
        auto ended = [self] {
            SpotlightTour* tour = self.get();
            if (!tour)
                return;
            ScaleLabel(tour->members[static_cast<size_t>(tour->_charactertoPlay)].object.get(), 0, 0);
            tour->ScheduleRandom(15);
            // An absent key and -1 both mean the hint is still due. Storing 0 first is what makes
            // HandHelpForClik show the hand.
            if (tour->HintValue(-1) == -1) {
                engine::PlayerPrefs::SetInt(tour->HintKey(), 0);
                tour->HandHelpForClik();
            }
            if (engine::Animator* animator = tour->SpotAnimator())
                animator->SetTrigger("Reset");
        };
        auto* group = spot ? spot->GetComponent<engine::CanvasGroup>() : nullptr;
        if (group) {
            engine::Ref<engine::CanvasGroup> fading = group;
            engine::tween::Value(group->alpha(), 0.0f, 0.3f, [fading](float a) {
                if (engine::CanvasGroup* g = fading.get())
                    g->SetAlpha(a);
            }).OnComplete(ended);
        } else
            ended();
        co_return;
    }
    co_await engine::WaitForSeconds(0.5f);
    // Moved on before the slide starts, so that StartGreeting, called when the spotlight arrives,
    // greets the new member, and a Reset during the slide stops the new one as well.
    _charactertoPlay = current.next;
    const Member& next = members[static_cast<size_t>(_charactertoPlay)];
    engine::Ref<SpotlightTour> self = this;
    if (engine::RectTransform* rect = spot ? spot->rectTransform() : nullptr) {
        const bool pulse = next.name == "baby";
        engine::Ref<engine::GameObject> spotRef = spot;
        engine::tween::AnchorPos(*rect, {next.spotX, 0}, 0.5f)
            .SetEase(engine::Ease::OutBack)
            .OnStart([spotRef, pulse] {
                if (engine::GameObject* s = spotRef.get(); s && pulse)
                    engine::tween::Scale(s->transform(), engine::Vector3{1, 1.08f, 1}, 0.35f);
            })
            .OnComplete([self] {
                if (SpotlightTour* tour = self.get())
                    tour->StartGreeting();
            });
    } else {
        // With no spotlight to slide, no tween would complete, so the greeting is started directly
        // to keep the tour going.
        StartGreeting();
    }
    // The slide takes 0.5 s, so this trigger fires about 0.2 s before the spotlight arrives.
    co_await engine::WaitForSeconds(0.3f);
    if (engine::Animator* animator = SpotAnimator())
        animator->SetTrigger("OnSpotLightMove");
}

void SpotlightTour::OnCharacterButtonClick(engine::GameObject* pressed) {
    if (!pressed)
        return;
    // Traced by stored value: absent or -1 becomes 0, so the hint stays open; 0 becomes 1, which
    // is stored as 2 and hides the hand; 2 becomes 3, and later presses keep counting up.
    int key = HintValue(-1) + 1;
    engine::PlayerPrefs::SetInt(HintKey(), key);
    if (key == 1) {
        engine::PlayerPrefs::SetInt(HintKey(), 2);
        HandHelpForClik();
    }
    const bool background = pressed->name() == BackgroundName();
    // The view is told apart by its background delay: below 16 s it is treated as the friends.
    // There a background press goes through Select too, and when its name matches no member this
    // resets the greeting, restarts the idle clock and ends the tour without starting a new
    // greeting.
    const bool friends = BackgroundIdleCall() < 16;
    if (friends)
        Select(pressed->name());
    if (!background) {
        if (friends)
            ScreenPress::CloseGate(1.5f);
        Select(pressed->name());
    } else {
        HandHelpForClik();
        Reset();
        ScheduleRandom(BackgroundIdleCall());
    }
    if (engine::GameObject* back = BtnBackGround.get())
        if (auto* button = back->GetComponent<engine::Button>())
            button->SetInteractable(false);
}

// Reset must come first, because StopGreeting works on _charactertoPlay, which still points at the
// member now greeting. A name that matches no member leaves the index alone and starts nothing.
void SpotlightTour::Select(const std::string& name) {
    Reset();
    CurrentTime = engine::Time::timeAsDouble();
    IsClickonCharcter = true;
    for (size_t i = 0; i < members.size(); ++i)
        if (members[i].name == name) {
            _charactertoPlay = static_cast<int>(i);
            SetButton(members[i].button, false);
            StartGreeting();
            return;
        }
}

// Stops the greeting coroutine before StopGreeting puts the member back at rest; otherwise the
// coroutine could carry on and change the pose again. All buttons are enabled at the end, so
// Select disables the chosen one afterwards.
void SpotlightTour::Reset() {
    if (engine::Animator* animator = SpotAnimator())
        animator->SetTrigger("Reset");
    if (IsStartAnimationCorutineRunning) {
        StopCoroutine(greet_);
        CancelInvoke("RandomAnimationPlay");
        IsStartAnimationCorutineRunning = false;
    }
    StopGreeting();
    for (const Member& member : members)
        SetButton(member.button, true);
}

// Names are drawn without putting them back, so each entry of StartNames comes up once before the
// list is refilled. The name is copied before the erase, which would otherwise shift or destroy
// the element it refers to.
void SpotlightTour::RandomAnimationPlay() {
    if (!RandomGreetingDue())
        return;
    if (_charcternames.empty())
        _charcternames = StartNames();
    const int draw = engine::Random::Range(0, static_cast<int>(_charcternames.size()));
    const std::string name = _charcternames[static_cast<size_t>(draw)];
    _charcternames.erase(_charcternames.begin() + draw);
    Select(name);
}

void SpotlightTour::HandHelpForClik() {
    engine::GameObject* hand = HandHelp.get();
    if (!hand)
        return;
    if (HintValue(0) == 0 && !members.empty()) {
        // The family's hand order: Father, Mother, Baby, Grandpa, Granny; the friends': Wombo, Mirri, Tiko.
        static const int kFamilyOrder[] = {0, 1, 4, 2, 3};
        // Exactly five members means the family, whose draw goes through the table: k = 2 gives
        // index 4. Any other count uses k directly from 0 to 2, so at least three members are
        // needed. Both cases rely on Range leaving out its upper bound.
        const bool family = members.size() == 5;
        const int k = engine::Random::Range(0, family ? 5 : 3);
        const Member& member = members[static_cast<size_t>(family ? kFamilyOrder[k] : k)];
        if (engine::GameObject* target = member.object.get()) {
            hand->transform().SetParent(&target->transform(), false);
            if (engine::RectTransform* rect = hand->rectTransform())
                rect->SetAnchoredPosition({40, member.name == "baby" ? -25.0f : -70.0f});
        }
        hand->SetActive(true);
        return;
    }
    // The hand goes back under the view, so it no longer hangs on a member, and its scale is reset
    // after having had another parent.
    hand->transform().SetParent(&transform(), false);
    if (engine::RectTransform* rect = hand->rectTransform())
        rect->SetAnchoredPosition({20, -100});
    hand->transform().SetLocalScale({1, 1, 1});
    hand->SetActive(false);
}

// --- the family view -----------------------------------------------------------------------------------------------

float Family_Character_Anim::WaitAfterClip(const std::string& member, float clipSeconds) {
    if (clipSeconds <= 0)
        return 0;
    return std::max(0.0f, member == "baby" ? clipSeconds - 0.5f : clipSeconds + 0.2f);
}

void Family_Character_Anim::PrepareTour() {
    // Father and Mother come from their own templates at the first tour and stay for later ones.
    for (size_t i : {size_t{0}, size_t{1}}) {
        if (i >= members.size() || members[i].object)
            continue;
        const char* path = i == 0 ? "Father" : "Mother";
        engine::GameObject* made = engine::TemplateRegistry::Instantiate(path, &transform());
        if (!made)
            continue;
        // A press hands this object's name to Select, which compares it with Member::name, so the
        // two must agree, including the "(Clone)" ending.
        made->SetName(std::string(path) + "(Clone)");
        made->transform().SetSiblingIndex(2);  // over the background and the beam
        members[i].object = made;
        members[i].button = made->GetComponent<engine::Button>();
        engine::Ref<Family_Character_Anim> self = this;
        engine::Ref<engine::GameObject> ref = made;
        if (engine::Button* button = members[i].button.get())
            button->onClick.AddListener([self, ref] {
                if (Family_Character_Anim* view = self.get())
                    view->OnCharacterButtonClick(ref.get());
            });
    }
}

// Moves the figure's Animator and the member's skeleton together, and either may be missing. The
// voice starts 0.3 s after the wave, once the label has grown. EndGreeting comes last because it
// moves the tour on.
engine::Routine Family_Character_Anim::Greet() {
    engine::GameObject* member = members[static_cast<size_t>(_charactertoPlay)].object.get();
    const std::string name = members[static_cast<size_t>(_charactertoPlay)].name;
    engine::GameObject* figure = Child(member, "Figure");
    engine::Animator* animator = figure ? figure->GetComponent<engine::Animator>() : nullptr;
    IsStartAnimationCorutineRunning = true;
    if (animator)
        animator->SetEnabled(true);
    co_await engine::WaitForSeconds(0.5f);
    if (animator)
        animator->SetBool("Hi_Anim", true);
    PlaySkeleton(member, "Hi/Hi_Loop", true);
    ScaleLabel(member, 1, 0.3f);
    co_await engine::WaitForSeconds(0.3f);
    PlayVoice(figure);
    co_await engine::WaitForSeconds(WaitAfterClip(name, ClipLength(figure)));
    if (animator)
        animator->SetBool("Hi_Anim", false);
    PlaySkeleton(member, "Idle", true);
    co_await engine::WaitForSeconds(name == "baby" ? 0.35f : 0.2f);
    ScaleLabel(member, 0, 0.3f);
    EndGreeting();
}

void Family_Character_Anim::StopGreeting() {
    engine::GameObject* member =
        members.empty() ? nullptr : members[static_cast<size_t>(_charactertoPlay)].object.get();
    engine::GameObject* figure = Child(member, "Figure");
    StopVoice(figure);
    if (auto* animator = figure ? figure->GetComponent<engine::Animator>() : nullptr)
        animator->SetBool("Hi_Anim", false);
    // Checked first because PlaySkeleton logs a warning when there is no skeleton, which is no
    // error for such a member.
    if (member && SkeletonOf(member))
        PlaySkeleton(member, "Idle", true);
    HideLabels();
}

// --- the friends view ----------------------------------------------------------------------------------------------

Friends_Character_Anim::Names Friends_Character_Anim::NamesOf(const std::string& friendName) {
    if (friendName == "Tiko")
        return {"Idle", "Idle_EB", "T_Idle_Hi_Pose", "T_Idle_Hi_Loop", "T_Idle_Hi_Loop_EB", "T_Idle_Hi_Reve"};
    if (friendName == "Mirri")
        return {"Idle", "Idle_EB", "Mirri_Hi_Pose", "Mirri_Hi_Loop", "Mirri_Hi_Loop_EB", "Mirri_Hi_Reve"};
    return {"Wombo_Idle", "Wombo_Idle_EB", "Wombo_Hi_Pose", "Wombo_Hi_Loop", "Wombo_Hi_Loop_EB", "Wombo_Hi_Reve"};
}

int* Friends_Character_Anim::CounterOf(const std::string& name) {
    return name == "Tiko" ? &Tikocounter : name == "Mirri" ? &MirriCounter : &WomboCounrter;
}

void Friends_Character_Anim::PrepareTour() {
    engine::Ref<Friends_Character_Anim> self = this;
    for (const Member& member : members) {
        engine::SkeletonPlayer* player = SkeletonOf(member.object.get());
        if (!player)
            continue;
        player->state().ClearTracks();
        // PrepareTour runs at every tour start. Without removing the earlier handler, each
        // finished animation would be handled twice and the counters would run too fast.
        player->state().onComplete.UnsubscribeOwner(this);
        engine::Ref<engine::GameObject> ref = member.object;
        player->state().onComplete.Subscribe(
            [self, ref](engine::TrackEntry& entry) {
                if (Friends_Character_Anim* view = self.get())
                    view->OnFriendComplete(ref.get(), entry.animation().name);
            },
            this);
        PlaySkeleton(member.object.get(), NamesOf(member.name).idle, true);
    }
    WomboCounrter = MirriCounter = Tikocounter = 0;
}

// Chooses the next animation whenever one completes. Names and counter are looked up by the
// object's name, while PrepareTour and Greet use Member::name, so both must match. Nothing here
// leaves the greeting loop by itself; Greet or StopGreeting has to play the reverse animation,
// which then leads back to idle.
void Friends_Character_Anim::OnFriendComplete(engine::GameObject* friendObject, const std::string& animation) {
    if (!friendObject)
        return;
    const std::string& name = friendObject->name();
    const Names n = NamesOf(name);
    int& counter = *CounterOf(name);
    engine::SkeletonPlayer* player = SkeletonOf(friendObject);
    if (!player)
        return;
    // Replaces track 0 without clearing the tracks or logging. A missing animation simply leaves
    // the current one in place.
    auto set = [&](const char* next, bool loop) {
        if (player->state().FindAnimation(next))
            player->state().SetAnimation(0, next, loop);
    };
    // From 0, four completed idles raise the counter to 4 and the fifth starts idleBlink. Since
    // the end of idleBlink counts as 1, later rounds need four idles.
    if (animation == n.idle && counter < 4) {
        set(n.idle, true);
        ++counter;
    } else if (animation == n.idle) {
        set(n.idleBlink, false);
        counter = 0;
    } else if (animation == n.idleBlink) {
        set(n.idle, true);
        ++counter;
    } else if (animation == n.pose) {
        set(n.loop, false);
        // The greeting shares its counter with idle. Starting from 0, pose makes it 1, two loops
        // make it 3, and the third loop leads to loopBlink, which resets it.
        ++counter;
    } else if (animation == n.loop && counter < 3) {
        set(n.loop, false);
        ++counter;
    } else if (animation == n.loop) {
        set(n.loopBlink, false);
        counter = 0;
    } else if (animation == n.loopBlink) {
        set(n.loop, false);
        ++counter;
    } else if (animation == n.reverse) {
        set(n.idle, true);
        ++counter;
    }
}

engine::Routine Friends_Character_Anim::Greet() {
    engine::GameObject* member = members[static_cast<size_t>(_charactertoPlay)].object.get();
    const std::string name = members[static_cast<size_t>(_charactertoPlay)].name;
    const Names n = NamesOf(name);
    HideLabels();
    IsStartAnimationCorutineRunning = true;
    ScaleLabel(member, 1, 0.3f);
    co_await engine::WaitForSeconds(0.5f);
    PlaySkeleton(member, n.pose, false);
    co_await engine::WaitForSeconds(0.3f);
    engine::GameObject* holder = Child(member, "Figure/Skeleton");
    PlayVoice(holder);
    const float clip = ClipLength(holder);
    // A 2 s clip waits 2.2 s. With no clip, 1.6 s leaves time for the pose and loop to be seen
    // before the reverse plays.
    co_await engine::WaitForSeconds(clip > 0 ? clip + 0.2f : 1.6f);
    PlaySkeleton(member, n.reverse, false);
    co_await engine::WaitForSeconds(0.2f);
    HideLabels();
    EndGreeting();
}

void Friends_Character_Anim::StopGreeting() {
    HideLabels();
    if (members.empty())
        return;
    const Member& current = members[static_cast<size_t>(_charactertoPlay)];
    *CounterOf(current.name) = 0;
    const Names n = NamesOf(current.name);
    if (engine::SkeletonPlayer* player = SkeletonOf(current.object.get())) {
        engine::TrackEntry* entry = player->state().GetCurrent(0);
        const std::string playing = entry ? entry->animation().name : "";
        // The reverse animation only fits a friend who is in the greeting, so one who is already
        // idle or reversing is left alone.
        if (playing == n.pose || playing == n.loop || playing == n.loopBlink)
            PlaySkeleton(current.object.get(), n.reverse, false);
    }
    engine::GameObject* holder = Child(current.object.get(), "Figure/Skeleton");
    StopVoice(holder);
}

// --- the dino toy --------------------------------------------------------------------------------------------------

std::string DinoToySoundControl::PlayDinoStepSound() {
    const std::string clip = alternatevalue ? DinoSound1 : DinoSound2;
    game::olderroom::PlayOnce(_DinoAudioSource.get(), clip);
    alternatevalue = !alternatevalue;
    return clip;
}
