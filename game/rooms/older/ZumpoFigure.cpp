/*
 * Drives the figure as a chain of ended animations: Play puts one on track 0, the skeleton reports
 * its end, and OnAnimationComplete picks the next, using the state and the idle counter.
 * MainScreen_Zumpo holds the figure object and decides where it stands, while ManageZumpoParent
 * sits on that figure and holds the state. They reach each other through their static Instance
 * refs, which callers check for null. Spawning has to come before placing, and placing for touch
 * starts the first idle, whose end sets the counting going. The template builder at the end
 * supplies the object that SpawnZumpoCC instantiates.
 */
#include "game/rooms/older/ZumpoFigure.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/skeletal/SkeletonPlayer.h"
#include "engine/skeletal/TrackEntry.h"
#include "game/core/audio/AudioManager.h"
#include "game/rooms/older/OlderRoomClips.h"
#include "game/rooms/older/Zumpo_Room.h"

namespace {

constexpr const char* kLabel = "Rooms";
constexpr const char* kIdle = "Intro/Idle";
// Doubles as the prefix of the touch animations and as the text OnAnimationComplete searches for
// to recognise a touch reaction, so it has to match the names in the skeleton.
constexpr const char* kTouchGroup = "Intro/Zumpo_Room_Touch/";

// Compares whole names, not prefixes, so an animation missing from a list falls through to the
// next branch.
bool In(const std::string& name, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

}  // namespace

// --- MainScreen_Zumpo ----------------------------------------------------------------------------------------------

void MainScreen_Zumpo::Awake() {
    // The first one to wake keeps the slot; a later one leaves Instance alone.
    if (!Instance)
        Instance = this;
}

void MainScreen_Zumpo::OnDestroy() {
    // Only the registered object clears the slot, so destroying a second one does not cut off the
    // first.
    if (Instance.get() == this)
        Instance = nullptr;
}

void MainScreen_Zumpo::OnEnable() {
    engine::Ref<MainScreen_Zumpo> self = this;
    // The Ref is checked when the delay ends, because this object may be gone by then. Enabling
    // again schedules another call, which SpawnZumpoCC turns into nothing once the figure exists.
    Invoke("SpawnZumpoCC", 1.2f, [self] {
        if (MainScreen_Zumpo* owner = self.get())
            owner->SpawnZumpoCC();
    });
}

// Null until the figure has been spawned, so each caller tests the result.
engine::SkeletonPlayer* MainScreen_Zumpo::Skeleton() const {
    engine::GameObject* figure = _ZumpoMain.get();
    return figure ? figure->GetComponent<engine::SkeletonPlayer>() : nullptr;
}

void MainScreen_Zumpo::SpawnZumpoCC() {
    if (_ZumpoMain)
        return;
    engine::GameObject* figure = engine::TemplateRegistry::Instantiate(kFigureTemplate, &transform());
    if (!figure)
        return;  // logged by the registry
    figure->SetName("Zumpo_CC");
    _ZumpoMain = figure;  // recorded before it wakes: its controller subscribes to this skeleton
    figure->SetActive(true);
}

// Without a spawned figure only oldZumpoLayer is reset, and a state with no case here does no more
// than that either. A null parent leaves the figure under its present one.
void MainScreen_Zumpo::OnInitCharacterInSpecificScreen_Zumpo(_ZumpoState state, engine::Transform* parent) {
    oldZumpoLayer = -1;
    engine::GameObject* figure = _ZumpoMain.get();
    ManageZumpoParent* controller = ManageZumpoParent::Instance.get();
    if (!figure)
        return;
    switch (state) {
        case _ZumpoState::ZumpoTouch: {
            // The figure stands in the view it is given (the older room's main view).
            if (parent)
                figure->transform().SetParent(parent, false);
            if (engine::RectTransform* rect = figure->rectTransform())
                rect->SetAnchoredPosition({0, -250});
            // On the template's 240 by 330 rectangle this gives 288 by 396. It also undoes the
            // zero scale left by DisableZumpo or the gift case.
            figure->transform().SetLocalScale({1.2f, 1.2f, 1});
            figure->SetActive(true);
            if (engine::SkeletonPlayer* skeleton = Skeleton()) {
                // DisableZumpo switches the graphic off rather than the object, so it has to be
                // switched on here as well as the object.
                if (auto* graphic = dynamic_cast<engine::SkeletonGraphic*>(skeleton))
                    graphic->SetEnabled(true);
                // Must come before the Play below, which would otherwise lose the idle it had just
                // started.
                skeleton->state().ClearTracks();
            }
            if (controller) {
                controller->_currentZumpoState = _ZumpoState::ZumpoTouch;
                // Zero makes the cycle start afresh: the first idle end plays idle again, the
                // second brings the spoken greeting.
                controller->ZumpoIdleAnimCounter = 0;
                controller->Play(kIdle, true);
            }
            if (AudioManager* audio = AudioManager::Instance.get())
                audio->StopBackgroundMusicinOurStory();
            break;
        }
        case _ZumpoState::BalloonPop:
            if (controller)
                controller->_currentZumpoState = _ZumpoState::BalloonPop;
            if (parent)
                figure->transform().SetParent(parent, false);
            break;
        case _ZumpoState::FindZumpoInGift:
            // The figure is hidden twice over here, by zero scale and by being inactive. Going
            // inactive also drops the controller's subscriptions through OnDisable; they return
            // when it is switched on.
            if (controller)
                controller->_currentZumpoState = _ZumpoState::None;
            if (parent)
                figure->transform().SetParent(parent, false);
            if (engine::RectTransform* rect = figure->rectTransform())
                rect->SetAnchoredPosition({0, -200});
            figure->transform().SetLocalScale({0, 0, 1});
            figure->SetActive(false);
            break;
        default:
            break;
    }
}

void MainScreen_Zumpo::DisableZumpo() {
    engine::GameObject* figure = _ZumpoMain.get();
    // Sound and state are reset before the figure check, so they are cleared even when there is no
    // figure to park.
    if (ManageZumpoParent* controller = ManageZumpoParent::Instance.get()) {
        if (engine::AudioSource* source = controller->src_audio.get())
            source->Stop();
        controller->_currentZumpoState = _ZumpoState::None;
    }
    if (!figure)
        return;
    figure->transform().SetParent(&transform(), false);
    // Parking hides by scale and by the disabled graphic but leaves the object active, so parking
    // itself does not run the controller's OnDisable.
    figure->transform().SetLocalScale({0, 0, 1});
    if (engine::RectTransform* rect = figure->rectTransform()) {
        // Anchors and pivot all go to the bottom centre, so the anchored position is measured from
        // the parent's lower edge to the figure's own.
        rect->SetAnchorMin({0.5f, 0});
        rect->SetAnchorMax({0.5f, 0});
        rect->SetPivot({0.5f, 0});
    }
    if (engine::SkeletonPlayer* skeleton = Skeleton()) {
        skeleton->state().ClearTracks();
        // Tested first because SetAnimation is called directly here, past the check in Play;
        // without an idle the tracks simply stay empty.
        if (skeleton->state().FindAnimation(kIdle))
            skeleton->state().SetAnimation(0, kIdle, false);
        if (auto* graphic = dynamic_cast<engine::SkeletonGraphic*>(skeleton))
            graphic->SetEnabled(false);
    }
}

// --- ManageZumpoParent ---------------------------------------------------------------------------------------------

void ManageZumpoParent::Awake() {
    if (!Instance)
        Instance = this;
    // A source assigned beforehand is kept; otherwise the one on the same object is used.
    if (!src_audio)
        src_audio = gameObject().GetComponent<engine::AudioSource>();
}

void ManageZumpoParent::OnDestroy() {
    if (Instance.get() == this)
        Instance = nullptr;
}

void ManageZumpoParent::OnEnable() {
    // Asks the owner for the skeleton first and falls back on the one beside this component. On
    // the built figure both are the same, which OnDisable relies on when it unsubscribes through
    // its own object.
    MainScreen_Zumpo* owner = MainScreen_Zumpo::Instance.get();
    engine::SkeletonPlayer* skeleton = owner ? owner->Skeleton() : nullptr;
    if (!skeleton)
        skeleton = gameObject().GetComponent<engine::SkeletonPlayer>();
    // A second subscription would handle each ending twice and so advance the idle counter twice.
    if (!skeleton || subscribed_)
        return;
    subscribed_ = true;
    engine::Ref<ManageZumpoParent> self = this;
    // Passing this as the owner is what lets OnDisable remove all three handlers with
    // UnsubscribeOwner.
    skeleton->state().onComplete.Subscribe(
        [self](engine::TrackEntry& entry) {
            if (ManageZumpoParent* controller = self.get())
                controller->OnAnimationComplete(entry.animation().name);
        },
        this);
    skeleton->state().onEvent.Subscribe(
        [self](engine::TrackEntry& entry, const engine::SkeletonEvent& event) {
            if (ManageZumpoParent* controller = self.get())
                controller->OnAnimationEvent(entry.animationName(), event.name());
        },
        this);
    skeleton->state().onStart.Subscribe(
        [self](engine::TrackEntry& entry) {
            if (ManageZumpoParent* controller = self.get())
                controller->OnAnimationStart(entry.animationName());
        },
        this);
}

void ManageZumpoParent::OnDisable() {
    if (engine::SkeletonPlayer* skeleton = gameObject().GetComponent<engine::SkeletonPlayer>()) {
        skeleton->state().onComplete.UnsubscribeOwner(this);
        skeleton->state().onEvent.UnsubscribeOwner(this);
        skeleton->state().onStart.UnsubscribeOwner(this);
    }
    // Cleared even if no skeleton was found, so that the next OnEnable subscribes again.
    subscribed_ = false;
}

bool ManageZumpoParent::Play(const std::string& animation, bool loop) {
    auto* skeleton = gameObject().GetComponent<engine::SkeletonPlayer>();
    // A missing animation leaves track 0 as it was, so what was playing carries on. Most callers
    // ignore the result, and the idle counter moves on regardless.
    if (!skeleton || !skeleton->state().FindAnimation(animation)) {
        engine::Log::Warning(kLabel, "the figure has no animation", animation, "; skipped");
        return false;
    }
    skeleton->state().ClearTrack(0);
    skeleton->state().SetAnimation(0, animation, loop);
    return true;
}

bool ManageZumpoParent::Queue(const std::string& animation) {
    auto* skeleton = gameObject().GetComponent<engine::SkeletonPlayer>();
    if (!skeleton || !skeleton->state().FindAnimation(animation)) {
        engine::Log::Warning(kLabel, "the figure has no animation", animation, "to queue; skipped");
        return false;
    }
    // Added behind what track 0 already holds instead of replacing it, and not looped.
    skeleton->state().AddAnimation(0, animation, false, 0);
    return true;
}

std::string ManageZumpoParent::InstrumentClip(const std::string& event) {
    if (event == "Flute")
        return "FluteSound";
    // The flag flips on each call, whether or not the caller plays the clip. It starts false, so
    // the first call gives Front_BugalSound_2, the second Front_BugalSound_1, and so on.
    if (event == "Bugle_1") {
        const bool first = _FrontBugalSound1Play;
        _FrontBugalSound1Play = !_FrontBugalSound1Play;
        return first ? "Front_BugalSound_1" : "Front_BugalSound_2";
    }
    if (event == "Sax")
        return "SexophoneSound";
    if (event == "Trumpet")
        return "TrumpetSound";
    if (event == "Trumpet_2")
        return "TrumpetSound_2";
    return {};
}

void ManageZumpoParent::IdleCounting() {
    // A reference, so the wrap to 0 and the final increment both change the member.
    int& c = ZumpoIdleAnimCounter;
    // The endings of the special animations also add to the counter, so it runs faster than the
    // idles. At 1 the greeting plays (2), its end starts Idle_EB (3), then Zu_Wondering (4), then
    // idle (5). Idles lead to 10, where Zu_Wondering takes it to 12 by its end; idles lead to 15,
    // where Zu_Hi takes it to 17. Three more reach 20, which wraps to 0.
    if (_currentZumpoState == _ZumpoState::ZumpoTouch) {
        if (c > 19)
            c = 0;
        if (c == 1) {
            Play("Intro/Zumpo_Room_Touch/Zu_Hi_I'm_Zumpo", false);
            PlayClip("Touch_Hi_iam_Zumpo");
        } else if (c == 10) {
            Play("Intro/Zumpo_Room_Touch/Zu_Wondering", false);
        } else if (c == 15) {
            Play("Intro/Zumpo_Room_Touch/Zu_Hi", false);
            PlayClip("Touch_Hi");
        } else {
            Play(kIdle, true);
        }
    } else if (c < 3) {
        // Outside the touch state there is no wrap: values 0 to 2 repeat the idle, and from 3 on
        // each idle end leads to Idle_EB and Zu_Wondering until something resets the counter.
        Play(kIdle, true);
    } else {
        Play("Intro/Idle_EB", false);
    }
    ++c;
}

void ManageZumpoParent::OnAnimationComplete(const std::string& ended) {
    std::string name = ended;
    // Folds the touch reactions into one name so that a single branch ends them all. The three
    // excluded animations belong to the idle cycle and must keep their names, or their end would
    // zero the counter. In other states nothing is folded.
    if (_currentZumpoState == _ZumpoState::ZumpoTouch && name.find(kTouchGroup) != std::string::npos &&
        !In(name, {"Intro/Zumpo_Room_Touch/Zu_Hi_I'm_Zumpo", "Intro/Zumpo_Room_Touch/Zu_Wondering",
                   "Intro/Zumpo_Room_Touch/Zu_Hi"}))
        name = "Zumpo_Room_Touch";
    MainScreen_Zumpo* owner = MainScreen_Zumpo::Instance.get();
    if (name == kIdle) {
        IdleCounting();
    } else if (name == "Intro/Idle_EB") {
        Play("Intro/Zumpo_Room_Touch/Zu_Wondering", false);
        ++ZumpoIdleAnimCounter;
    } else if (name == "Intro/Zumpo_Room_Touch/Zu_Hi_I'm_Zumpo") {
        // Started looped, yet its first reported end already moves on to Zu_Wondering through the
        // branch above.
        Play("Intro/Idle_EB", true);
        ++ZumpoIdleAnimCounter;
    } else if (In(name, {"Intro/Zumpo_Room_Touch/Zu_Wondering", "Intro/Zumpo_Room_Touch/Zu_Hi"})) {
        Play(kIdle, true);
        ++ZumpoIdleAnimCounter;
    } else if (name == "Zumpo_Room_Touch") {
        Play(kIdle, true);
        // A touch restarts the cycle, so the spoken greeting returns at the second idle end after
        // the reaction.
        ZumpoIdleAnimCounter = 0;
    } else if (name == "Intro/Zu_Lets_Meet_My_Friends" || name == "Intro/Zu_Say_Hello_Family") {
        const bool friends = name == "Intro/Zu_Lets_Meet_My_Friends";
        // The state changes and the idle starts even when there is no room to open the view. From
        // here IdleCounting follows its branch for states other than touch.
        _currentZumpoState = friends ? _ZumpoState::MeetFriends : _ZumpoState::MeetFamily;
        if (Zumpo_Room* room = Zumpo_Room::Instance.get()) {
            if (friends)
                room->CallFriendsScreen();
            else
                room->CallFamilyScreen();
        }
        Play(kIdle, true);
    } else if (In(name,
                  {"Intro/Dance/Zu_Dance_HipMove", "Intro/Dance/Zu_Dance_Kick", "Intro/Dance/Zu_Dance_Legs_Up_Penguin",
                   "Intro/Dance/Zu_Dance_Roll_Over", "Intro/Dance/Zu_Jump_Dance", "Intro/Blowing_Whistle",
                   "Music_Game/Zu_Flute", "Music_Game/Zu_Front_Bugal", "Music_Game/Zu_Sexophone_R",
                   "Music_Game/Zu_Trumpet_R", "Music_Game/Zu_Trumpet_2_R"})) {
        // Dances and instruments leave the counter alone, so the idle cycle resumes where it
        // stood. Clearing the busy flag marks the performance as over.
        _currentZumpoState = _ZumpoState::ZumpoTouch;
        Play(kIdle, true);
        if (owner)
            owner->isAnimationPlaying = false;
    } else if (name == "Intro/How about we both jump together") {
        Play("Intro/Zu_Lets_Jump", false);
        PlayClip("letsjump");
    } else if (name == "Intro/Zu_Lets_Jump") {
        Play("Intro/Zu_Jump_Jump_Jump_Kangaroo_P", false);
    } else if (name == "Intro/Zu_Jump_Jump_Jump_Kangaroo_P") {
        PlayKangarooLoop();
    } else if (name == "Intro/Zu_Jump_Jump_Jump_Kangaroo_Loop") {
        engine::Ref<ManageZumpoParent> self = this;
        Invoke("StartJumpAnimationAfterDelay", 0.2f, [self] {
            ManageZumpoParent* figure = self.get();
            if (!figure)
                return;
            // The idle counter serves here as the repeat marker: below 2 the loop plays once more
            // and the marker is set to 2, so the next end goes on to the return animation.
            if (figure->ZumpoIdleAnimCounter < 2) {
                figure->PlayKangarooLoop();
                figure->ZumpoIdleAnimCounter = 2;
            } else {
                figure->Play("Intro/Zu_Jump_Jump_Jump_Kangaroo_R", true);
            }
        });
    } else if (name == "Intro/Zu_Jump_Jump_Jump_Kangaroo_R") {
        Play(kIdle, false);
        // Removes the 2 left by the loop, which would otherwise make a following jump skip its
        // repeat.
        ZumpoIdleAnimCounter = 0;
        EndJumpAnimation();
    } else if (name == "Intro/Hey friend check out my teeth I brush") {
        Play("Intro/Zu_EEE", false);
        // The false lets the clip play in any language, 0.3 s into the animation.
        SetAndStart("teethdisplay", 0.3f, false);
    } else if (name == "Intro/Zu_EEE") {
        Play(kIdle, true);
        EndBrushAnimation();
    } else if (name == "Intro/Zu_Peekaboo") {
        // Starts no animation itself; what follows the peek is left to the called method.
        EndPickabooAnimAndStartNew();
    } else if (In(name, {"Intro/Zu_Release_Balloon", "Intro/Zu_Release_Balloon_Laugh"})) {
        EndBalloonReleaseAnimation();
    } else if (In(name, {"Intro/Zu_Woow_Pop_Bubble", "Intro/Zu_Look_Bubble"})) {
        if (auto* skeleton = gameObject().GetComponent<engine::SkeletonPlayer>())
            skeleton->state().ClearTracks();
        Play(kIdle, true);
    }
}

namespace {

// The figure: the lion on the UI canvas with its controller and its own clip source, made switched off.
engine::GameObject& BuildZumpoCC(engine::Transform* parent) {
    engine::GameObject& figure = engine::GameObject::CreateUI("Zumpo_CC", parent);
    // Switched off before any component is added, so the controller wakes only when SpawnZumpoCC
    // switches the figure on. By then the skeleton and audio source it looks up are in place.
    figure.SetActive(false);
    if (engine::RectTransform* rect = figure.rectTransform()) {
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetPivot({0.5f, 0});
        rect->SetSizeDelta({240, 330});
    }
    auto& skeleton = figure.AddComponent<engine::SkeletonGraphic>();
    engine::SkeletonJson::Options options;
    options.scale = 0.8f;
    (void)skeleton.InitializeFromResource("Art/OlderRoom/ZumpoCC/ZumpoCC", options);  // a failure is logged
    figure.AddComponent<engine::AudioSource>().playOnAwake = false;
    auto& controller = figure.AddComponent<ManageZumpoParent>();
    // Peeks from below the floor and from either side of the view.
    controller.StartPos_Zumpo_Pickaboo = {{0, -900}, {-760, -320}, {760, -320}};
    // Each entry ends the slide begun by the same index above: the first rises 480 units, the
    // others move 290 inwards. Both lists need the same length and order.
    controller.endPos_Zumpo_Pickaboo = {{0, -420}, {-470, -320}, {470, -320}};
    return figure;
}

// Constructing this object ties the builder to the template name, which is how Instantiate finds
// it; nothing else refers to it.
const engine::TemplateRegistrar kFigure(MainScreen_Zumpo::kFigureTemplate, &BuildZumpoCC);

}  // namespace
