// The mascot's operations, voice lines, effect clips and timed routines; the rules run when an animation starts or
// ends are in LionSpineAnimationRules.cpp.
#include "game/canvas/mascot/LionSpineAnimationController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/pool/EffectPool.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/BackgroundMusicController.h"
#include "game/core/audio/OneShotClips.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/device/ResolutionDetector.h"
#include "game/core/effects/ParticleSpawner.h"

using game::MascotStage;

namespace {

constexpr const char* kLabel = "Mascot:";
// More plays than this asked by the rules within one frame means a chain of animations that end at once.
constexpr int kMaxRulePlaysPerFrame = 16;

// Without an audio manager sound counts as off, so the effect clips stay silent.
bool SoundOn() {
    const AudioManager* audio = AudioManager::Instance.get();
    return audio && audio->SoundStatus;
}

}  // namespace

// --- lifecycle ---------------------------------------------------------------------------------------------------

void LionSpineAnimationController::Awake() {
    // A second mascot removes its own object and leaves Instance pointing at the first.
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    if (!audioSource)
        audioSource = gameObject().GetComponent<engine::AudioSource>();
}

void LionSpineAnimationController::OnEnable() {
    // MotivateAnimation turns calls away while this flag is up, so one left over from before the
    // mascot was hidden must not survive.
    MotivationAnimRunning = false;
    IdelCount = 0;
    resolutionListener_ = engine::Subscription(ResolutionDetector::OnResolutionChangedEvent,
                                               [this](engine::Vector2 size) { OnResolutionChanged(size); });
}

void LionSpineAnimationController::OnDisable() {
    resolutionListener_.reset();
}

void LionSpineAnimationController::Start() {
    LionTransationTime = 2.5f;
    // The lion reports both starts and completions, the two rabbits completions only. A skeleton
    // assigned after Start is not listened to.
    Subscribe(LionSpineSkeletonAnimation.get(), true, false);
    Subscribe(TikkoSpineSkeletonAnimation.get(), false, false);
    Subscribe(TikkoSpine_boardSkeletonAnimation.get(), false, true);
}

// Each entry in listeners_ keeps the skeleton, the listener's id and whether it belongs to onStart
// (true) or onComplete (false). OnDestroy needs all three to unsubscribe from the right event.
void LionSpineAnimationController::Subscribe(engine::SkeletonGraphic* skeleton, bool lion, bool board) {
    if (!skeleton)
        return;
    engine::AnimationState& state = skeleton->state();
    auto name = [](engine::TrackEntry& entry) { return std::string_view(entry.animationName()); };
    if (lion) {
        listeners_.push_back(
            {skeleton, state.onStart.Subscribe([this, name](auto& e) { OnLionAnimationStart(name(e)); }), true});
        listeners_.push_back(
            {skeleton, state.onComplete.Subscribe([this, name](auto& e) { OnLionAnimationComplete(name(e)); }), false});
    } else if (board) {
        listeners_.push_back(
            {skeleton, state.onComplete.Subscribe([this, name](auto& e) { OnTikkoBoardAnimationComplete(name(e)); }),
             false});
    } else {
        listeners_.push_back({skeleton,
                              state.onComplete.Subscribe([this, name](auto& e) { OnTikkoAnimationComplete(name(e)); }),
                              false});
    }
}

void LionSpineAnimationController::OnDestroy() {
    // The lion can stand in a layer outside the mascot's own object, so his tilt would otherwise
    // outlast the mascot.
    TiltLion(0);
    for (Listener& listener : listeners_) {
        // A skeleton may be gone before the mascot is; there is nothing left to unsubscribe from
        // then.
        if (engine::SkeletonGraphic* skeleton = listener.skeleton.get()) {
            if (listener.start)
                skeleton->state().onStart.Unsubscribe(listener.id);
            else
                skeleton->state().onComplete.Unsubscribe(listener.id);
        }
    }
    listeners_.clear();
    resolutionListener_.reset();
    // A duplicate thrown out by Awake also comes through here and must not clear the first
    // mascot's Instance.
    if (Instance.get() == this)
        Instance = nullptr;
}

// --- helpers -----------------------------------------------------------------------------------------------------

void LionSpineAnimationController::Play(Character who, std::string_view animation) {
    engine::SkeletonGraphic* skeleton = who == Character::Lion     ? LionSpineSkeletonAnimation.get()
                                        : who == Character::Rabbit ? TikkoSpineSkeletonAnimation.get()
                                                                   : TikkoSpine_boardSkeletonAnimation.get();
    const int which = static_cast<int>(who);
    if (!skeleton || !skeleton->valid()) {
        // Reported once for each character, however many animations are skipped. The enum's number
        // indexes both the flags and kNames, so the names must stay in the enum's order.
        if (!reportedMissing_[which]) {
            reportedMissing_[which] = true;
            static constexpr const char* kNames[] = {"lion", "rabbit", "board rabbit"};
            engine::Log::Error(kLabel, "no", kNames[which], "skeleton; its animations are skipped, starting with",
                               animation);
        }
        return;
    }
    // A rule that answers one animation's end by playing another could go round without stopping
    // if each ended at once. Plays 1 to 16 go through, the 17th is logged and dropped, and later
    // ones are dropped silently.
    if (++playsThisFrame_ > kMaxRulePlaysPerFrame) {
        if (playsThisFrame_ == kMaxRulePlaysPerFrame + 1)
            engine::Log::Error(kLabel, "animations end as fast as they start; stopped the chain at", animation);
        return;
    }
    // Track 0 with looping off: a new animation replaces the current one, and its completion is
    // what the rules react to.
    skeleton->state().SetAnimation(0, animation, false);
}

void LionSpineAnimationController::Voice(const std::string& line) {
    // Listeners hear of the line even when there is no music controller to speak it.
    onVoiceLine.Invoke(line);
    if (BackgroundMusicController* music = BackgroundMusicController::Instance.get())
        music->PlayAssetBundleSound(line, 0, SoundType::motivational);
}

void LionSpineAnimationController::Effect(const std::shared_ptr<const engine::AudioClip>& clip, float delay) {
    // The sound setting is read when the effect is requested and not again after the delay, so a
    // clip already scheduled still plays if sound is switched off meanwhile.
    if (!SoundOn() || !clip)
        return;
    if (delay <= 0) {
        if (engine::AudioSource* source = audioSource.get())
            source->PlayOneShot(clip);
        return;
    }
    StartCoroutine(EffectAfter(clip, delay));
}

// The clip is taken by value, so the routine's own shared pointer keeps it alive through the wait.
engine::Routine LionSpineAnimationController::EffectAfter(std::shared_ptr<const engine::AudioClip> clip, float delay) {
    co_await engine::WaitForSeconds(delay);
    if (engine::AudioSource* source = audioSource.get())
        source->PlayOneShot(clip);
}

void LionSpineAnimationController::TiltLion(float degrees) {
    if (engine::SkeletonGraphic* lion = LionSpineSkeletonAnimation.get())
        lion->transform().SetLocalEulerAngles({0, 0, degrees});
}

void LionSpineAnimationController::ShowLion(bool fromBelow, bool direct) {
    if (MascotStage* s = stage.get())
        s->EnableLionCanvas(fromBelow, direct);
}

// No stage counts as not shown, so a missing stage does not hold a cheer back.
bool LionSpineAnimationController::LionShown() const {
    const MascotStage* s = stage.get();
    return s && s->IsLionCanvasShown();
}

// Each slot holds one routine, and asking again drops the pending run: LionEntryAnimation called
// at 0 s and again at 1 s brings the lion in once, at 2.5 s. Routines in different slots do not
// stop each other.
void LionSpineAnimationController::Restart(engine::RoutineId& slot, engine::Routine routine) {
    if (slot)
        StopCoroutine(slot);
    slot = StartCoroutine(std::move(routine));
}

void LionSpineAnimationController::LoadBuiltInClips() {
    auto load = [](const char* name) { return game::audio::LoadClip(std::string("Sounds/Mascot/") + name, kLabel); };
    ClapSound = load("Clap");
    LionLaughSound = load("LionLaugh");
    JumpSound = load("Jump");
    WhistleSound = load("Whistle");
    SkateBoardSound = load("SkateBoard");
    SkidSound = load("Skid");
    LionRun1 = load("LionRun1");
    LionRun2 = load("LionRun2");
    LionNoNo = load("LionNoNo");
    LionJump_In = load("LionJumpIn");
    LionJump_Out = load("LionJumpOut");
}

// Counts from 1: 1 gives "Nice", 10 gives "That was awesome!", and anything outside, such as 0 or
// 11, gives "Wow!".
std::string_view LionSpineAnimationController::PraiseLine(int r) {
    static constexpr const char* kLines[] = {"Nice",       "Perfect",      "Great",  "Amazing",    "Fantastic!",
                                             "Marvelous!", "Outstanding!", "Superb", "Wonderful!", "That was awesome!"};
    return r >= 1 && r <= 10 ? kLines[r - 1] : "Wow!";
}

// --- operations --------------------------------------------------------------------------------------------------

void LionSpineAnimationController::LionEntryAnimation() {
    Restart(entryRoutine_, LionEntryRoutine());
}

engine::Routine LionSpineAnimationController::LionEntryRoutine() {
    // Tilted before the wait, so he is already leaning when his layer appears 1.5 s later.
    TiltLion(-45);
    co_await engine::WaitForSeconds(1.5f);
    // A new entry starts the cheers again from their first step.
    MotivationCountForSound = 0;
    ShowLion();
    PlayLion("Entry_Smile");
    if (MascotStage* s = stage.get(); s && s->CurrentMode() == "WaterWow") {
        // The rabbit's pose and slide need his skeleton, but his layer is switched on without it
        // too; Play then skips the animation.
        if (engine::SkeletonGraphic* rabbit = TikkoSpineSkeletonAnimation.get()) {
            rabbit->transform().SetLocalEulerAngles({0, 0, 45});
            if (engine::RectTransform* rect = rabbit->gameObject().rectTransform())
                engine::tween::AnchorPosX(*rect, 60, 0.3f).SetEase(engine::Ease::Linear).SetTarget(*rect);
        }
        s->EnableTikkoCanvas(false);
        Play(Character::Rabbit, "Enter_With_Board");
    }
    Effect(LionLaughSound, 1);
    AnimationState = "Normal";
}

void LionSpineAnimationController::ShowingLionAnimforMotivationSound(float t) {
    MascotStage* s = stage.get();
    const bool water = s && s->CurrentMode() == "WaterWow";
    // A count left over from another mode (water reveal uses four steps, the others two) starts the cycle again
    // rather than stopping it for good.
    if (MotivationCountForSound < 0 || MotivationCountForSound > (water ? 3 : 1))
        MotivationCountForSound = 0;
    // The count chooses the step. In "WaterWow" 0 is the lion pointing, 1 the rabbit with the
    // board, 2 the lion with his thumbs up and 3 the other rabbit; in other modes 0 and 1 are the
    // two lion steps.
    const int count = MotivationCountForSound;
    const bool rabbitStep = water && (count == 1 || count == 3);
    const bool board = water && count == 1;
    // A step whose character is still on screen from an earlier cheer waits for the next call instead of playing
    // over it.
    if (rabbitStep ? (s && s->IsTikkoCanvasShown(board)) : LionShown())
        return;
    static constexpr const char* kLines[] = {"I believe in you", "You Can Do It", "I believe in you", "You Can Do It"};
    if (rabbitStep) {
        if (s)
            s->EnableTikkoCanvas(board);
        Play(board ? Character::BoardRabbit : Character::Rabbit, board ? "Sticker_Board" : "Enter_With_Board");
    } else {
        ShowLion();
        PlayLion(count == 0 ? "Entry_Pointing" : "Entry_Thumbs_Up");
    }
    AnimationState = "Normal";
    // The voice slot is restarted, so a line still waiting from an earlier cheer is not spoken on
    // top of this one.
    Restart(voiceRoutine_, VoiceAfter(t, kLines[count]));
    // Goes 0, 1, 2, 3, 0 in "WaterWow" and 0, 1, 0 elsewhere. A step that had to wait returned
    // earlier and did not move the count, so the next call tries the same step again.
    MotivationCountForSound = count == 0 ? 1 : count == 1 ? (water ? 2 : 0) : count == 2 ? 3 : 0;
}

engine::Routine LionSpineAnimationController::VoiceAfter(float t, std::string line) {
    if (t > 0)
        co_await engine::WaitForSeconds(t);
    Voice(line);
}

void LionSpineAnimationController::CallMotivationSound() {
    // With the lion already on screen neither the animation nor the praise is started.
    if (LionShown())
        return;
    engine::Log::Info(kLabel, "Calling For motivation Entry_Pointing");
    ShowLion();
    TiltLion(-45);
    PlayLion("Entry_Pointing");
    // PraiseLine has an answer for both ends of this range: 1 to 10 come from its table and 11
    // would give "Wow!".
    int r = engine::Random::Range(1, 11);
    engine::Log::Info(kLabel, "praise", r);
    Voice(std::string(PraiseLine(r)));
}

void LionSpineAnimationController::PlayAnimOnWrongMatch() {
    if (LionShown())
        return;
    // Clears what he was last playing before he comes up from below. No new animation is started
    // here; the "no" itself is in CallSpineAnim.
    if (engine::SkeletonGraphic* lion = LionSpineSkeletonAnimation.get())
        lion->state().ClearTracks();
    ShowLion(true, false);
}

void LionSpineAnimationController::CallSpineAnim() {
    PlayLion("Saying_No");
    Voice("lion no no no no");
}

void LionSpineAnimationController::ClearTracks() {
    if (engine::SkeletonGraphic* lion = LionSpineSkeletonAnimation.get())
        lion->state().ClearTracks();
    // Follows the clearing at once, so he is not left without an animation.
    PlayLion("Idle");
}

void LionSpineAnimationController::LionSelectPictureAnimation() {
    TiltLion(-45);
    ShowLion();
    PlayLion("Entry_Pointing");
    AnimationState = "Normal";
}

void LionSpineAnimationController::PlayLionAnimOnLevelComplete() {
    Restart(levelRoutine_, LevelCompleteRoutine());
}

engine::Routine LionSpineAnimationController::LevelCompleteRoutine() {
    // He is straightened right away but shown 0.3 s later, and then with `direct` set.
    TiltLion(0);
    co_await engine::WaitForSeconds(0.3f);
    AnimationState = "LevelComplete";
    ShowLion(false, true);
    PlayLion("Screen_Entry");
}

void LionSpineAnimationController::GoodJobAnimation() {
    Restart(goodJobRoutine_, PlayGoodJob());
}

// Timed from the call: "Idle" at 0 s, "Showing_Alphabets" at 1.4 s and "Dance_Pose" at 3.3 s.
// DanceLoop is cleared one frame after the last of them starts.
engine::Routine LionSpineAnimationController::PlayGoodJob() {
    TiltLion(0);
    AnimationState = "Complete";
    PlayLion("Idle");
    co_await engine::WaitForSeconds(1.4f);
    PlayLion("Showing_Alphabets");
    co_await engine::WaitForSeconds(1.9f);
    PlayLion("Dance_Pose");
    co_await engine::NextFrame{};
    DanceLoop = 0;
}

void LionSpineAnimationController::GiftBox_ShowingAlphabets() {
    PlayLion("Showing_Alphabets");
    IdelCount = 0;
    AnimationState = "Normal";
}

void LionSpineAnimationController::StickerCollect() {
    PlayLion("Clapping");
    Effect(ClapSound, 0);
    AnimationState = "StickerCollect";
}

void LionSpineAnimationController::GiftCollect() {
    DanceLoop = 0;
    AnimationState = "GiftCollect";
    PlayLion("Blowing_Whistle");
    Effect(WhistleSound, 0.44f);
}

void LionSpineAnimationController::ShowingAlphabats(float t) {
    // Uses the same slot as ShowingAlphabatsforMotivation, so whichever is asked for last replaces
    // the other if it is still waiting.
    Restart(alphabetsRoutine_, DelayedAlphabets(t, false));
}

void LionSpineAnimationController::ShowingAlphabatsforMotivation(float t) {
    Restart(alphabetsRoutine_, DelayedAlphabets(t, true));
}

engine::Routine LionSpineAnimationController::DelayedAlphabets(float t, bool motivation) {
    // Tested before the wait and not after it: a hint that starts during the delay does not stop
    // the animation.
    if (IsLionHintOn)
        co_return;
    if (t > 0)
        co_await engine::WaitForSeconds(t);
    PlayLion("Showing_Alphabets");
    SketingCount = 0;
    AnimationState = "Normal";
    if (!motivation)
        co_return;
    // Shares its count with ShowingLionAnimforMotivationSound. Between 0 and 1 the two lines
    // alternate; a 2 or 3 left by the "WaterWow" steps speaks no line and stays as it is.
    if (MotivationCountForSound == 0) {
        Voice("I believe in you");
        MotivationCountForSound = 1;
    } else if (MotivationCountForSound == 1) {
        Voice("You Can Do It");
        MotivationCountForSound = 0;
    }
}

void LionSpineAnimationController::Idle() {
    PlayLion("Idle");
    IdelCount = 0;
    AnimationState = "Normal";
}

void LionSpineAnimationController::LionTransation() {
    Restart(transationRoutine_, TransationRoutine());
}

engine::Routine LionSpineAnimationController::TransationRoutine() {
    // The count alternates 1, 2; anything else (a show cut short before it reset the count) starts again at 1.
    LionTransationCount = LionTransationCount >= 2 ? 1 : LionTransationCount + 1;
    AnimationState = "Transacrion";
    PlayLion("Dance_Reverse");
    co_await engine::WaitForSeconds(0.4f);
    // Count 1 is the run and count 2 the skateboard, so from 0 the first call runs, the second
    // skates and the third runs again.
    if (LionTransationCount == 1) {
        PlayLion("Running_Animation");
        // Delays count from the start of the run, itself 0.4 s into the routine: the steps sound
        // at 0.1, 0.6 and 1.1 s and the skid at 1.6 s. Each clip waits in a routine of its own, so
        // restarting this one does not take back those already scheduled.
        Effect(LionRun1, 0.1f);
        Effect(LionRun2, 0.6f);
        Effect(LionRun1, 1.1f);
        Effect(SkidSound, 1.6f);
        // Timed just ahead of the skid sound, at 1.58 s against 1.6 s. As an Invoke it does not
        // depend on this routine still running.
        Invoke("SkidParticle", 1.58f, [this] { SkidParticle(); });
        co_await engine::WaitForSeconds(1);
    } else {
        SketingCount = 0;
        co_await engine::WaitForSeconds(0.1f);
        PlayLion("Skateboard_1");
        // Cleared as soon as the skateboard starts, so the next call counts to 1 and runs even if
        // this routine is stopped during the waits below.
        LionTransationCount = 0;
        co_await engine::WaitForSeconds(0.4f);
        co_await engine::WaitForSeconds(1.8f);
        co_await engine::WaitForSeconds(1);
    }
}

void LionSpineAnimationController::SkidParticle() {
    // Under the lion himself, so the dust starts at his feet wherever his canvas has put him.
    engine::SkeletonGraphic* lion = LionSpineSkeletonAnimation.get();
    // Without a lion the mascot's own transform becomes the parent, and an empty answer from the
    // pool means no dust this time.
    engine::GameObject* dust = ParticleSpawner::Pool().Spawn("dust_skid", lion ? &lion->transform() : &transform());
    if (!dust)
        return;
    dust->SetName("dust_skid");
    if (engine::RectTransform* rect = dust->rectTransform())
        rect->SetAnchoredPosition3D({-1.13f, 0.28f, 880});
    else
        dust->transform().SetLocalPosition({-1.13f, 0.28f, 880});
    // Scale and position are set on each spawn, since an object from the pool may still carry
    // those of its last use.
    dust->transform().SetLocalScale({1, 1, 1});
    dust->SetActive(true);
}

void LionSpineAnimationController::PlayLionAnimAfterArtGalleryOpen() {
    PlayLion("Dance_Loop");
}

void LionSpineAnimationController::ShowingTikkoAnimation(float t) {
    Restart(tikkoRoutine_, TikkoAfter(t));
}

engine::Routine LionSpineAnimationController::TikkoAfter(float t) {
    // Zero or a negative delay plays the board animation without waiting.
    if (t > 0)
        co_await engine::WaitForSeconds(t);
    Play(Character::BoardRabbit, "Sticker_Board");
}

void LionSpineAnimationController::LionWhistle() {
    PlayLion("Blowing_Whistle");
    Effect(WhistleSound, 0.44f);
    IdelCount = 4;
    DanceLoop = 0;
    AnimationState = "Complete";
}

void LionSpineAnimationController::HappyJump() {
    // Ends the hint, which would otherwise keep MotivateAnimation and the alphabet routines
    // turning calls away.
    IsLionHintOn = false;
    PlayLion("Happy_Jumping");
    Effect(JumpSound, 0.2f);
    IdelCount = 0;
    AnimationState = "Complete";
}

void LionSpineAnimationController::MotivateAnimation(int count) {
    // While the flag raised below stays up, further calls are dropped rather than queued, and the
    // same goes for a running hint.
    if (MotivationAnimRunning || IsLionHintOn)
        return;
    MotivationAnimRunning = true;
    // Odd counts clap and even ones dance: 3 claps, 4 dances. Comparing with 0 rather than 1 makes
    // negative odd counts clap too, as -1 % 2 is -1.
    if (count % 2 != 0) {
        PlayLion("Clapping");
        Effect(ClapSound, 0);
    } else {
        PlayLion("Dance_Step");
    }
    IdelCount = 0;
}

void LionSpineAnimationController::WrongAnimationCall() {
    // Takes the old value and then counts up, so three calls in a row play "Saying_No",
    // "Saying_No_1" and "Saying_No_2"; the third sets the count back to 0 for the next round.
    const int n = WrongAnim++;
    if (n == 0) {
        PlayLion("Saying_No");
    } else if (n == 1) {
        PlayLion("Saying_No_1");
    } else {
        PlayLion("Saying_No_2");
        WrongAnim = 0;
    }
    Effect(LionNoNo, 0);
    IdelCount = 0;
    AnimationState = "Normal";
}

void LionSpineAnimationController::OutSideScreenAnimationCall() {
    PlayLion("Exit_FS");
    Effect(LionJump_Out, 0.1f);
    AnimationState = "ExitScreen";
}

void LionSpineAnimationController::InSideScreenAnimationCall() {
    PlayLion("Entry");
    Effect(LionJump_In, 0.5f);
    AnimationState = "InScreen";
}

void LionSpineAnimationController::OnResolutionChanged(engine::Vector2) {
    engine::RectTransform* rect = gameObject().rectTransform();
    if (!rect)
        return;
    const float x = rect->anchoredPosition().x;
    // Moves the mascot only from one of the two places this method itself assigns, so a position
    // set by other code is left alone. Both are whole numbers that a float holds exactly, which is
    // why comparing for equality works.
    if (x != -60 && x != -90)
        return;
    // Both conditions are needed for -90: a notch device turned from landscape left to another
    // orientation goes from -90 back to -60, and a device without a notch gets -60 either way.
    const bool notchLeft =
        GameUIController::isNotchDevice && engine::Screen::orientation() == engine::ScreenOrientation::LandscapeLeft;
    // Keeps the current height and sets z to 0.
    rect->SetAnchoredPosition3D({notchLeft ? -90.0f : -60.0f, rect->anchoredPosition().y, 0});
}
