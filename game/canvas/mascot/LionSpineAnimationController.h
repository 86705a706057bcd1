// The gameplay mascot: plays the lion's and the rabbit's named animations, reacts when a lion animation starts or
// ends (a small string state decides what follows), plays the voice lines and effect clips, and runs the
// encouragement cycle the painting canvas asks for. One per run; the screen hosting its canvases is its stage.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "game/canvas/mascot/MascotStage.h"

class LionSpineAnimationController : public engine::Component {
  public:
    static inline engine::Ref<LionSpineAnimationController> Instance;

    engine::Ref<engine::SkeletonGraphic> LionSpineSkeletonAnimation;
    engine::Ref<engine::SkeletonGraphic> TikkoSpineSkeletonAnimation;
    engine::Ref<engine::SkeletonGraphic> TikkoSpine_boardSkeletonAnimation;
    std::string AnimationState = "Normal";
    int IdelCount = 0;
    int DanceLoop = 0;
    int MotivationCountForSound = 0;
    int LionTransationCount = 0;
    int SketingCount = 0;
    int WrongAnim = 0;
    bool MotivationAnimRunning = false;
    bool IsLionHintOn = false;
    float LionTransationTime = 0;  // set on the first frame; nothing reads it

    std::shared_ptr<const engine::AudioClip> ClapSound, LionLaughSound, JumpSound, WhistleSound, SkateBoardSound,
        SkidSound, LionRun1, LionRun2, LionNoNo, LionJump_In, LionJump_Out;
    // The mascot's own source for the effect clips (the one on its object when none is set).
    engine::Ref<engine::AudioSource> audioSource;
    // The screen hosting the canvases; without one the canvas moves are skipped.
    engine::Ref<game::MascotStage> stage;

    // Raised with the title of every voice line asked for (whether or not sound is on).
    engine::Event<const std::string&> onVoiceLine;

    // --- Operations of the screens ------------------------------------------------------------------------------
    void LionEntryAnimation();
    void ShowingLionAnimforMotivationSound(float t);
    void CallMotivationSound();
    void PlayAnimOnWrongMatch();
    void CallSpineAnim();
    void ClearTracks();
    void LionSelectPictureAnimation();
    void PlayLionAnimOnLevelComplete();
    void GoodJobAnimation();
    void GiftBox_ShowingAlphabets();
    void StickerCollect();
    void GiftCollect();
    void ShowingAlphabats(float t);
    void Idle();
    void LionTransation();
    void PlayLionAnimAfterArtGalleryOpen();
    void ResetCount() { MotivationCountForSound = 0; }
    void SetDefaultRoationLion() { TiltLion(0); }

    // --- Entry points for templates and animation events -------------------------------------------------------
    void ShowingTikkoAnimation(float t);
    void ShowingAlphabatsforMotivation(float t);
    void LionWhistle();
    void HappyJump();
    void MotivateAnimation(int count);
    void WrongAnimationCall();
    void OutSideScreenAnimationCall();
    void InSideScreenAnimationCall();
    void SetAnimationState() { AnimationState = "Normal"; }
    void SkidParticle();

    // Loads the effect clips from the built-in "Sounds/Mascot/" clips (a missing one is logged and stays empty).
    void LoadBuiltInClips();

    // The praise line of a draw from 1..10 ("Wow!" for anything else).
    static std::string_view PraiseLine(int r);

    // The rules run when a lion animation ends; public so a host can replay them.
    void OnLionAnimationComplete(std::string_view animation);
    void OnLionAnimationStart(std::string_view animation);
    void OnTikkoAnimationComplete(std::string_view animation);
    void OnTikkoBoardAnimationComplete(std::string_view animation);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override { playsThisFrame_ = 0; }
    void OnDestroy() override;

  private:
    // Plays `animation` on track 0 of `skeleton` without looping; a missing skeleton or animation is logged once
    // per skeleton and skipped. Plays asked for by the rules are capped per frame, so a chain of animations that
    // end at once cannot spin for ever.
    enum class Character { Lion, Rabbit, BoardRabbit };
    void Play(Character who, std::string_view animation);
    void PlayLion(std::string_view animation) { Play(Character::Lion, animation); }
    void Voice(const std::string& line);
    void Effect(const std::shared_ptr<const engine::AudioClip>& clip, float delay);
    void TiltLion(float degrees);
    void ShowLion(bool fromBelow = false, bool direct = false);
    bool LionShown() const;
    // Starts `routine` in the slot of its operation, ending the one an earlier call started there.
    void Restart(engine::RoutineId& slot, engine::Routine routine);

    engine::Routine LionEntryRoutine();
    engine::Routine VoiceAfter(float t, std::string line);
    engine::Routine PlayGoodJob();
    engine::Routine LevelCompleteRoutine();
    engine::Routine DelayedAlphabets(float t, bool motivation);
    engine::Routine TikkoAfter(float t);
    engine::Routine TransationRoutine();
    engine::Routine EffectAfter(std::shared_ptr<const engine::AudioClip> clip, float delay);
    void OnResolutionChanged(engine::Vector2 size);
    void Subscribe(engine::SkeletonGraphic* skeleton, bool lion, bool board);

    engine::RoutineId entryRoutine_ = 0, goodJobRoutine_ = 0, levelRoutine_ = 0, alphabetsRoutine_ = 0,
                      transationRoutine_ = 0, tikkoRoutine_ = 0, voiceRoutine_ = 0;
    int playsThisFrame_ = 0;
    bool reportedMissing_[3] = {false, false, false};
    engine::Subscription resolutionListener_;
    // The rules registered on the skeletons' animation states, removed again while each skeleton still exists.
    struct Listener {
        engine::Ref<engine::SkeletonGraphic> skeleton;
        engine::ListenerId id = 0;
        bool start = false;
    };
    std::vector<Listener> listeners_;
};
