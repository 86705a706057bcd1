// The figure's four scripted routines — the kangaroo jump, the tooth brushing, the peekaboo and the balloon
// release — with their sounds, side hops and the balloon they let go; and the owner's parking after them.
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/skeletal/SkeletonPlayer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIPlacement.h"
#include "game/content/locales/LocaleManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/device/ResolutionDetector.h"
#include "game/core/input/InputController.h"
#include "game/core/screens/StackManager.h"
#include "game/core/ui/ScreenKit.h"
#include "game/core/ui/ScreenPress.h"
#include "game/rooms/older/OlderRoomClips.h"
#include "game/rooms/older/ZumpoFigure.h"
#include "game/rooms/older/Zumpo_Room.h"

using game::ScreenPress;

namespace {

constexpr const char* kLabel = "Rooms";
constexpr const char* kIdle = "Intro/Idle";
// Length of one side hop. Hops uses it for the move, for the wait that lets the move finish and
// for the rest before the next hop, so a new value rescales the whole pattern.
constexpr float kHopSeconds = 0.589f;
// Anchored positions for Rise and Sink: at x 0, rising covers the 700 units from y -900 to y -200
// in 0.3 s. The peekaboo takes its places from its own two position lists instead.
const engine::Vector2 kRisen{0, -200}, kSunk{0, -900};

// Selects the larger figure scale in the jump and the peekaboo. With no detector the type falls
// back to Normal, so the answer is false.
bool WideScreen() {
    ResolutionDetector* detector = ResolutionDetector::Instance.get();
    const ScreenType type = detector ? detector->screenType : ScreenType::Normal;
    return type == ScreenType::Wide || type == ScreenType::ExtraWide;
}

bool SoundOn() {
    return AudioManager::Instance && AudioManager::Instance->isSoundEnabled();
}

// Turns only the drawing on or off. The object itself stays active, so hiding the figure this way
// does not deactivate the object that its coroutines and delayed calls belong to.
void SwitchSkeleton(engine::GameObject& figure, bool on) {
    if (auto* graphic = figure.GetComponent<engine::SkeletonGraphic>())
        graphic->SetEnabled(on);
}

}  // namespace

// --- MainScreen_Zumpo ----------------------------------------------------------------------------------------------

bool MainScreen_Zumpo::LoadZumpoRoom() {
    // The room stands on the figure: it is made now rather than 1.2 s after the menu shows.
    SpawnZumpoCC();
    GameUIController* central = GameUIController::Instance.get();
    engine::Transform* canvas = central && central->UICanvas ? &central->UICanvas->transform() : nullptr;
    engine::GameObject* room = engine::TemplateRegistry::Instantiate(Zumpo_Room::kTemplate, canvas);
    // The push onto the screen stack comes after this check, so a failed build returns false with
    // the stack unchanged.
    if (!room) {
        engine::Log::Error(kLabel, "the older room could not be built; the menu stays");
        return false;
    }
    room->SetName("ZumpoRoomRewamp");
    if (StackManager* stack = StackManager::Instance.get())
        stack->PushScreen(room);
    if (Zumpo_Room* screen = room->GetComponent<Zumpo_Room>())
        screen->OnInitZumpoRoom(_ZumpoState::ZumpoTouch);
    return true;
}

// A call during the 0.4 s wait stops the earlier parking and starts it afresh, so input comes back
// once, counted from the latest call.
void MainScreen_Zumpo::moveLionInside() {
    StopCoroutine(lionInside_);
    lionInside_ = StartCoroutine(MoveLionInside());
}

// Parks the figure and gives input back 0.4 s later. In the demo flow it does neither: the routine
// endings send the room back to its main view instead, and that step sets the figure up again in
// its touch state.
engine::Routine MainScreen_Zumpo::MoveLionInside() {
    if (isFromDemoScreen)
        co_return;
    DisableZumpo();
    co_await engine::WaitForSeconds(0.4f);
    InputController::Instance()->EnableInput();
}

// EnableNext with autoNext gives input back at once, without the 0.4 s wait of MoveLionInside.
// EnableNext without autoNext matches neither branch and changes nothing.
void MainScreen_Zumpo::UpdateStatusForGameplay(CharacterModuleStatus status, bool autoNext) {
    if (status == CharacterModuleStatus::EnableNext && autoNext)
        InputController::Instance()->EnableInput();
    else if (status == CharacterModuleStatus::IdleTimer_Stop)
        CancelInvoke("IdleTimerUpdate");
}

// --- ManageZumpoParent: sounds -------------------------------------------------------------------------------------

bool ManageZumpoParent::English() const {
    // A missing locale counts as English. Otherwise the match is exact, so a value such as "en"
    // would be treated as another language.
    const Locale* locale = LocaleManager::Instance()->GetCurrentLocale();
    return !locale || locale->languageLocale == "EN";
}

// An empty name is dropped before lastClip changes, so a caller can pass on a looked-up name
// without testing it. A delayed clip becomes lastClip at the moment of the call, not when it is
// heard.
void ManageZumpoParent::PlayClip(const std::string& clip, float delay) {
    if (clip.empty())
        return;
    lastClip = clip;
    engine::AudioSource* source = src_audio.get();
    if (delay <= 0) {
        game::olderroom::PlayOnce(source, clip);
        return;
    }
    // The source is held through a Ref and asked for again when the delay ends, instead of keeping
    // a raw pointer across the wait.
    engine::Ref<engine::AudioSource> ref = source;
    Invoke("PlayClip", delay, [ref, clip] { game::olderroom::PlayOnce(ref.get(), clip); });
}

// Unlike PlayClip, this puts the clip into the source and starts it with Play. Language and sound
// are tested at the call, so switching either during the delay does not stop the clip. The source
// and the clip are looked up when the delay ends, and nothing plays if one of them is missing.
void ManageZumpoParent::SetAndStart(const std::string& clip, float delay, bool englishOnly) {
    if ((englishOnly && !English()) || !SoundOn())
        return;
    lastClip = clip;
    engine::Ref<engine::AudioSource> ref = src_audio.get();
    auto start = [ref, clip] {
        engine::AudioSource* source = ref.get();
        auto loaded = game::olderroom::Clip(clip);
        if (!source || !loaded)
            return;
        source->SetClip(loaded);
        source->Play();
    };
    Invoke("SetAndStart", delay, start);
}

// The loop's own events drive the rest: OnAnimationEvent turns them into ball sounds and side
// hops.
void ManageZumpoParent::PlayKangarooLoop() {
    Play("Intro/Zu_Jump_Jump_Jump_Kangaroo_Loop", false);
    SetAndStart("jump", 0.35f, true);
}

// The name comes from the old counter value, and the next value is stored before returning. From 1
// the counter runs 1, 2, 3, 1, so the clips go Big_Ball_1, Big_Ball_2, Big_Ball_2 and round again;
// at 3, 3 % 3 + 1 gives 1.
std::string ManageZumpoParent::BallClip() {
    const int counter = jumpSoundCounter;
    jumpSoundCounter = counter % 3 + 1;
    return counter == 1 ? "Big_Ball_1" : "Big_Ball_2";
}

// Ties the pop sound to the start of its animation. The state test keeps the same animation silent
// when it plays outside the BalloonPop routine.
void ManageZumpoParent::OnAnimationStart(const std::string& animation) {
    if (animation == "Intro/Zu_Woow_Pop_Bubble" && _currentZumpoState == _ZumpoState::BalloonPop && English() &&
        SoundOn()) {
        lastClip = "balloonPop";
        if (engine::AudioSource* source = src_audio.get())
            if (auto clip = game::olderroom::Clip("balloonPop")) {
                source->SetClip(clip);
                source->Play();
            }
    }
}

// Matches the animation first and the event second, and the order matters. The kangaroo loop
// returns before the general "Intro/Hahaha" and InstrumentClip lines, so each of its events other
// than Play_Audio becomes a side hop. Balloon events that arrive with another animation fall
// through to those general lines.
void ManageZumpoParent::OnAnimationEvent(const std::string& animation, const std::string& event) {
    const bool release = animation == "Intro/Zu_Release_Balloon";
    const bool laugh = animation == "Intro/Zu_Release_Balloon_Laugh";
    if (release && event == "Intro/Lets have some fun")
        return PlayClip("letshavesomeFun");
    if (release && event == "Intro/Release this balloon on the count of three")
        return PlayClip("realaseBallon");
    if ((release || laugh) && event == "Intro/15 One two three") {
        // The count's clips come from the garden bundle when it is set, else from the built-in ones.
        auto length = [this](const char* name) {
            auto clip = game::olderroom::Clip(name);
            return clip ? static_cast<float>(clip->length()) : 0.0f;
        };
        // Both offsets count on top of clip lengths, and b covers the two gaps together. With One
        // at 0.6 s and Two at 0.5 s, a release plays Two at 1.1 s and Three at 2.1 s, with 0.5 s
        // of silence before each; the laugh gives 0.9 s and 1.8 s. A clip that cannot be found
        // counts as 0 s, and the offsets alone still keep the order.
        const float a = release ? 0.5f : 0.3f, b = release ? 1.0f : 0.7f;
        PlayClip("One");
        PlayClip("Two", length("One") + a);
        PlayClip("Three", length("One") + length("Two") + b);
        // A count that begins again while BalloonAnim is still in its 3.4 s wait replaces that
        // release, so the two do not both let a balloon go.
        StopCoroutine(balloon_);
        balloon_ = StartCoroutine(BalloonAnim());
        return;
    }
    if ((release || laugh) && event == "Intro/Hahaha2")
        return PlayClip("laughZumpo");
    if (animation == "Intro/Zu_Jump_Jump_Jump_Kangaroo_Loop") {
        if (event == "Play_Audio")
            PlayClip(BallClip());
        else
            ZumpoLeftRightMove();
        return;
    }
    if (event == "Intro/Hahaha")
        return PlayClip("laughZumpo");
    PlayClip(InstrumentClip(event));
}

// --- moving the figure ---------------------------------------------------------------------------------------------

void ManageZumpoParent::ShowFigure(bool shown) {
    SwitchSkeleton(gameObject(), shown);
    // Showing must also activate the object, because an enabled skeleton on an inactive object
    // would not be drawn. Hiding leaves it active.
    if (shown)
        gameObject().SetActive(true);
}

// Runs begun as the slide starts and done when it ends 0.4 s later. Without a rect there is
// nothing to move, so both run at once in that same order and the peekaboo can carry on.
void ManageZumpoParent::SlideTo(engine::Vector2 to, engine::Ease ease, std::function<void()> done,
                                std::function<void()> begun) {
    engine::RectTransform* rect = gameObject().rectTransform();
    if (!rect) {
        if (begun)
            begun();
        if (done)
            done();
        return;
    }
    // An earlier tween on this rect has to go first, or two tweens would write the same anchored
    // position.
    engine::tween::KillTarget(*rect);
    auto tween = engine::tween::AnchorPos(*rect, to, 0.4f).SetEase(ease);
    if (begun)
        tween.OnStart(std::move(begun));
    if (done)
        tween.OnComplete(std::move(done));
}

// Brings the figure up from below and calls risen at the top, where the jump and brush routines
// start their talking animation. Drawing is switched on as the tween starts, after the figure has
// been placed at kSunk; switching it on earlier could show it for a moment at its previous place.
void ManageZumpoParent::Rise(std::function<void()> risen) {
    engine::RectTransform* rect = gameObject().rectTransform();
    engine::Ref<ManageZumpoParent> self = this;
    auto begun = [self] {
        if (ManageZumpoParent* figure = self.get())
            figure->ShowFigure(true);
    };
    if (!rect) {
        begun();
        risen();
        return;
    }
    rect->SetAnchoredPosition(kSunk);
    engine::tween::KillTarget(*rect);
    engine::tween::AnchorPos(*rect, kRisen, 0.3f).SetEase(engine::Ease::InQuart).OnStart(begun).OnComplete(risen);
}

// Starts from wherever the figure stands, since no start position is set. The delay holds it in
// view before it drops: brushing passes 1 s, the jump 0. Without a rect the delay is skipped and
// sunk runs immediately.
void ManageZumpoParent::Sink(float delay, std::function<void()> sunk) {
    engine::RectTransform* rect = gameObject().rectTransform();
    if (!rect) {
        sunk();
        return;
    }
    engine::tween::KillTarget(*rect);
    engine::tween::AnchorPos(*rect, kSunk, 0.3f).SetDelay(delay).SetEase(engine::Ease::OutQuart).OnComplete(sunk);
}

// Common last step of the jump, brushing and balloon routines, with one of three ways out. In the
// demo flow the room slides back to its main view; with an owner outside the demo, input returns
// through its status update; with no owner there is nobody to do that, so input is enabled here.
void ManageZumpoParent::RoutineEnding() {
    SwitchSkeleton(gameObject(), false);
    MainScreen_Zumpo* owner = MainScreen_Zumpo::Instance.get();
    if (owner)
        owner->moveLionInside();
    if (owner && owner->isFromDemoScreen) {
        if (Zumpo_Room* room = Zumpo_Room::Instance.get())
            room->TransitToMainScreenFromDemoScreen();
    } else if (owner) {
        owner->UpdateStatusForGameplay(CharacterModuleStatus::EnableNext, true);
    } else {
        InputController::Instance()->EnableInput();
    }
}

// The counter moves on before the hops run, so an event that arrives while the first pattern is
// still moving already gets the second one.
void ManageZumpoParent::ZumpoLeftRightMove() {
    const int phase = jumpCounter;
    jumpCounter = phase + 1;
    StartCoroutine(Hops(phase));
}

// Phase 0 hops to 250, 0 and -250; a later phase hops to 0, 250 and 0, which picks the figure up
// at -250 and leaves it in the middle. There is a rest after the first two hops, so one pattern
// lasts 5 x 0.589, about 2.9 s.
engine::Routine ManageZumpoParent::Hops(int phase) {
    const float targets[2][3] = {{250, 0, -250}, {0, 250, 0}};
    const float* to = targets[phase == 0 ? 0 : 1];
    for (int i = 0; i < 3; ++i) {
        engine::tween::LocalMoveX(transform(), to[i], kHopSeconds);
        co_await engine::WaitForSeconds(kHopSeconds);
        if (i < 2)
            co_await engine::WaitForSeconds(kHopSeconds);
    }
    // The second pattern closes the pair and makes the next event phase 0 again. Phase 0 must
    // leave the counter alone, or its return pattern would not follow.
    if (phase != 0)
        jumpCounter = 0;
}

// --- jump ----------------------------------------------------------------------------------------------------------

void ManageZumpoParent::warmUpZumpoOutSideScreen() {
    StopCoroutine(warmUp_);
    warmUp_ = StartCoroutine(WarmUp());
}

// Runs the idle animation for 0.4 s at y -3000, far below kSunk, so the skeleton has been active
// once before the figure is brought into view. It ends with the drawing off and the first child
// inactive; zumpowarmingup is true in between.
engine::Routine ManageZumpoParent::WarmUp() {
    co_await engine::NextFrame{};
    zumpowarmingup = true;
    ShowFigure(true);
    engine::Transform* first = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
    if (first)
        first->gameObject().SetActive(true);
    if (engine::RectTransform* rect = gameObject().rectTransform())
        rect->SetAnchoredPosition({0, -3000});
    if (auto* skeleton = gameObject().GetComponent<engine::SkeletonPlayer>())
        skeleton->state().ClearTracks();
    Play(kIdle, true);
    co_await engine::WaitForSeconds(0.4f);
    SwitchSkeleton(gameObject(), false);
    if (first)
        first->gameObject().SetActive(false);
    zumpowarmingup = false;
}

// The brushing uses the same routine_ handle, so starting either one stops the other if it is
// still in its opening wait.
void ManageZumpoParent::StartJumpAnimation() {
    StopCoroutine(routine_);
    routine_ = StartCoroutine(JumpRoutine());
}

engine::Routine ManageZumpoParent::JumpRoutine() {
    // The 0.5 s wait below has to outlast this warm-up, which takes one frame plus 0.4 s, about
    // 0.42 s at 60 frames a second. If the warm-up ended after Rise had begun, its closing steps
    // would switch the skeleton off and the figure would jump unseen.
    warmUpZumpoOutSideScreen();
    ScreenPress::CloseGate(7.0f);
    co_await engine::WaitForSeconds(0.5f);
    ZumpoIdleAnimCounter = 0;
    _currentZumpoState = _ZumpoState::Jump;
    const float scale = WideScreen() ? 1.9f : 1.7f;
    transform().SetLocalScale({scale, scale, 1});
    Play(kIdle, true);
    engine::Ref<ManageZumpoParent> self = this;
    Rise([self] {
        ManageZumpoParent* figure = self.get();
        if (!figure)
            return;
        // Animation and clip have to be switched together. The localized clip starts 0.3 s into
        // its animation, the English one along with it.
        if (figure->English()) {
            figure->Play("Intro/Zu_Lets_Jump", false);
            figure->PlayClip("letshavesomeFun");
        } else {
            figure->Play("Intro/Zu_Jump_Jump_Jump_Kangaroo_P", false);
            figure->PlayClip("jumpLocalize", 0.3f);
        }
    });
}

void ManageZumpoParent::EndJumpAnimation() {
    _currentZumpoState = _ZumpoState::None;
    engine::Ref<ManageZumpoParent> self = this;
    Sink(0, [self] {
        if (ManageZumpoParent* figure = self.get())
            figure->RoutineEnding();
    });
}

// --- brush ---------------------------------------------------------------------------------------------------------

void ManageZumpoParent::StartBrushAnimation() {
    StopCoroutine(routine_);
    routine_ = StartCoroutine(BrushRoutine());
}

// Follows the jump's path without the warm-up: wait, idle, rise, then speak. Track 0 is cleared
// first so the idle loop does not follow on from whatever was playing there. The scale is 1.7 on
// every screen type.
engine::Routine ManageZumpoParent::BrushRoutine() {
    ScreenPress::CloseGate(15.0f);
    co_await engine::WaitForSeconds(0.5f);
    ZumpoIdleAnimCounter = 0;
    if (auto* skeleton = gameObject().GetComponent<engine::SkeletonPlayer>())
        skeleton->state().ClearTrack(0);
    _currentZumpoState = _ZumpoState::Brush;
    transform().SetLocalScale({1.7f, 1.7f, 1});
    Play(kIdle, true);
    engine::Ref<ManageZumpoParent> self = this;
    Rise([self] {
        if (ManageZumpoParent* figure = self.get()) {
            figure->Play("Intro/Hey friend check out my teeth I brush", false);
            figure->PlayClip("brush");
        }
    });
}

void ManageZumpoParent::EndBrushAnimation() {
    _currentZumpoState = _ZumpoState::None;
    engine::Ref<ManageZumpoParent> self = this;
    Sink(1.0f, [self] {
        if (ManageZumpoParent* figure = self.get())
            figure->RoutineEnding();
    });
}

// --- peekaboo ------------------------------------------------------------------------------------------------------

void ManageZumpoParent::CallPickabooAnim() {
    // The two lists are paired by index, so the shorter one sets the limit: 4 starts and 3 ends
    // give 3 usable pairs, with indices 0 to 2.
    const size_t pairs = std::min(StartPos_Zumpo_Pickaboo.size(), endPos_Zumpo_Pickaboo.size());
    if (pairs == 0) {
        engine::Log::Warning(kLabel, "the figure has no peek positions; no peekaboo");
        return;
    }
    randomNumber = engine::Random::Range(0, static_cast<int>(pairs));
    const engine::Vector2 start = StartPos_Zumpo_Pickaboo[static_cast<size_t>(randomNumber)];
    const engine::Vector2 end = endPos_Zumpo_Pickaboo[static_cast<size_t>(randomNumber)];
    // The lean follows the side the figure comes from: a start x of 300 gives 14 degrees, -300
    // gives -14, and 0 keeps it upright.
    const float tilt = start.x == 0 ? 0.0f : start.x > 0 ? 14.0f : -14.0f;
    transform().SetLocalEulerAngles({0, 0, tilt});
    const float scale = WideScreen() ? 1.95f : 1.8f;
    transform().SetLocalScale({scale, scale, 1});
    if (engine::RectTransform* rect = gameObject().rectTransform())
        rect->SetAnchoredPosition(start);
    Play(kIdle, true);
    PlayClip("peekaboo_In");
    engine::Ref<ManageZumpoParent> self = this;
    SlideTo(
        end, engine::Ease::OutBack,
        [self] {
            if (ManageZumpoParent* figure = self.get()) {
                figure->Play("Intro/Zu_Peekaboo", false);
                figure->PlayClip("pickaboo", 0.2f);
            }
        },
        [self] {
            ManageZumpoParent* figure = self.get();
            if (!figure)
                return;
            // The place is recorded as the slide begins, because both ways of ending a peek slide
            // the figure back to it.
            if (engine::RectTransform* r = figure->gameObject().rectTransform())
                figure->peekbooStartPos = r->anchoredPosition();
            figure->ShowFigure(true);
        });
}

// Decides whether another peek follows. With 3 pairs, the first two endings slide back, drop the
// used pair and peek again; the third finds one start left, so the figure plays the tummy
// animation for 1.9 s and leaves through zumpoPeekEnd.
void ManageZumpoParent::EndPickabooAnimAndStartNew() {
    engine::Ref<ManageZumpoParent> self = this;
    if (StartPos_Zumpo_Pickaboo.size() < 2) {
        if (auto* skeleton = gameObject().GetComponent<engine::SkeletonPlayer>())
            skeleton->state().ClearTracks();
        Play("Intro/Zumpo_Room_Touch/Touch_Tummy1", true);
        PlayClip("Tummy1");
        Invoke("zumpoPeekEnd", 1.9f, [self] {
            if (ManageZumpoParent* figure = self.get())
                figure->zumpoPeekEnd();
        });
        return;
    }
    SlideTo(peekbooStartPos, engine::Ease::OutQuart, [self] {
        ManageZumpoParent* figure = self.get();
        if (!figure)
            return;
        // Both lists lose the same index, which keeps the remaining starts and ends matched. This
        // waits for the slide to finish, since randomNumber is overwritten by the next peek.
        const auto used = static_cast<size_t>(figure->randomNumber);
        if (used < figure->StartPos_Zumpo_Pickaboo.size())
            figure->StartPos_Zumpo_Pickaboo.erase(figure->StartPos_Zumpo_Pickaboo.begin() +
                                                  static_cast<std::ptrdiff_t>(used));
        if (used < figure->endPos_Zumpo_Pickaboo.size())
            figure->endPos_Zumpo_Pickaboo.erase(figure->endPos_Zumpo_Pickaboo.begin() +
                                                static_cast<std::ptrdiff_t>(used));
        if (!figure->StartPos_Zumpo_Pickaboo.empty())
            figure->CallPickabooAnim();
    });
}

// Takes the last peek out of view and parks the figure. The tilt has to be reset here: the jump
// and brush routines set only the scale, so the figure would otherwise rise leaning.
void ManageZumpoParent::zumpoPeekEnd() {
    engine::Ref<ManageZumpoParent> self = this;
    SlideTo(peekbooStartPos, engine::Ease::OutQuart, [self] {
        ManageZumpoParent* figure = self.get();
        if (!figure)
            return;
        MainScreen_Zumpo* owner = MainScreen_Zumpo::Instance.get();
        if (owner)
            owner->moveLionInside();
        figure->_currentZumpoState = _ZumpoState::None;
        figure->transform().SetLocalEulerAngles({0, 0, 0});
        SwitchSkeleton(figure->gameObject(), false);
        if (owner && owner->isFromDemoScreen) {
            if (Zumpo_Room* room = Zumpo_Room::Instance.get())
                room->TransitToMainScreenFromDemoScreen();
        } else if (owner) {
            owner->UpdateStatusForGameplay(CharacterModuleStatus::EnableNext, true);
        }
    });
}

// --- balloon -------------------------------------------------------------------------------------------------------

engine::Routine ManageZumpoParent::BalloonAnim() {
    // The held balloon stays in the hand while the count is spoken, then is hidden just before the
    // flying copy is made, so the two are not seen together.
    co_await engine::WaitForSeconds(3.4f);
    if (engine::GameObject* held = BalloonwithHand.get())
        held->SetActive(false);
    engine::Transform* parent = transform().parent();
    engine::GameObject* copy = engine::TemplateRegistry::Instantiate(kBalloonTemplate, parent);
    if (!copy)
        co_return;  // logged by the registry
    refBalloon = copy;
    float factor = 1;
    // The offset is multiplied by the scale factor of a canvas on the direct parent: a factor of 2
    // places the copy at (-142, -204). With no parent or no canvas there, the factor stays 1.
    if (parent)
        if (auto* canvas = parent->gameObject().GetComponent<engine::Canvas>())
            factor = canvas->scaleFactor();
    copy->transform().SetLocalPosition({-71 * factor, -102 * factor, 0});
    copy->transform().SetLocalScale({0.83f, 0.83f, 1});
    PlayClip("BalloonRealeaseSound");
    ++BallonPath;
    if (engine::Transform* anim = copy->transform().Find("BalloonContainer/BalloonAnim")) {
        anim->gameObject().SetActive(true);
        // The counter was raised just above, so from 0 the first balloon sees 1 and takes
        // release_1, the second sees 2 and takes release_2, and they keep alternating.
        if (auto* animator = anim->gameObject().GetComponent<engine::Animator>())
            animator->SetTrigger(BallonPath % 2 == 1 ? "release_1" : "release_2");
    }
    if (engine::Transform* image = copy->transform().Find("Image"))
        image->gameObject().SetActive(false);
    if (auto* own = copy->GetComponent<engine::Image>())
        own->SetEnabled(false);
}

// Shrinks z to 0 over half a second while x and y keep their size, then sinks the figure and
// finishes through RoutineEnding. Z comes back when the next jump, brushing or peekaboo sets the
// full scale.
void ManageZumpoParent::EndBalloonReleaseAnimation() {
    engine::Ref<ManageZumpoParent> self = this;
    engine::tween::ScaleZ(transform(), 0, 0.5f).OnComplete([self] {
        ManageZumpoParent* figure = self.get();
        if (!figure)
            return;
        figure->_currentZumpoState = _ZumpoState::None;
        figure->Sink(0, [self] {
            ManageZumpoParent* f = self.get();
            if (!f)
                return;
            SwitchSkeleton(f->gameObject(), false);
            if (f->transform().childCount() > 0)
                f->transform().GetChild(0)->gameObject().SetActive(false);
            f->RoutineEnding();
        });
    });
}
