// The spotlight tour of the older room's family and friends views: on paging in, a spotlight lights each character
// in turn while it greets; after the first whole tour a hand points at one until a character is tapped; taps and
// background taps take over, and after `IdleTime` alone a character drawn at random greets, each once per cycle.
// `Family_Character_Anim` and `Friends_Character_Anim` give the characters and how one greets.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/rooms/PreferenceKeys.h"

namespace engine {
class Animator;
class AudioSource;
class Button;
}  // namespace engine

namespace game {
class SpotlightTour : public engine::Component {
  public:
    struct Member {
        std::string name;  // the object name taps and draws use
        engine::Ref<engine::GameObject> object;
        engine::Ref<engine::Button> button;
        float spotX = 0;  // the spotlight's anchored x over it
        int next = -1;    // the next member of the tour; -1 ends it
    };

    engine::Ref<engine::GameObject> _SpotLight, HandHelp, BtnBackGround;
    std::vector<Member> members;
    int _charactertoPlay = 0;
    bool IsClickonCharcter = false;
    bool IsStartAnimationCorutineRunning = false;
    float IdleTime = 15;
    double CurrentTime = 0;
    std::vector<std::string> _charcternames;
    bool touring = false;  // a tour has started in this visit

    // The key of the hint's progress and the names of the random draw, in start order.
    virtual std::string_view HintKey() const = 0;
    virtual std::vector<std::string> StartNames() const = 0;
    virtual const char* BackgroundName() const = 0;
    virtual bool& LaunchFlag() const = 0;
    // Seconds after a background tap until the random greeting.
    virtual float BackgroundIdleCall() const = 0;

    // The hint key's value, absent counting as `absent`.
    int HintValue(int absent) const;
    void StartLightAnimation();
    void OnCharacterButtonClick(engine::GameObject* pressed);
    void RandomAnimationPlay();
    // Whether a random greeting may start now: idle long enough (a frame's slack) and no hint showing.
    bool RandomGreetingDue() const;
    bool HintShowing() const;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // One greeting of the current member; ends by calling EndGreeting().
    virtual engine::Routine Greet() = 0;
    virtual void StopGreeting() {}
    virtual void PrepareTour() {}
    void EndGreeting();
    // A clip's length for a wait; 0 (logged) when the member has none.
    static float ClipLength(engine::GameObject* holder);
    engine::Animator* SpotAnimator() const;
    void ScheduleRandom(float delay);
    // Every member's name label shrunk away at once.
    void HideLabels() const;

  private:
    engine::Routine TourStart();
    engine::Routine MoveSpotLightToOthercharacter();
    void Select(const std::string& name);
    void Reset();
    void HandHelpForClik();
    void StartGreeting();
    engine::RoutineId greet_ = 0, move_ = 0, tour_ = 0;
};
}  // namespace game

class Family_Character_Anim : public game::SpotlightTour {
  public:
    static inline bool ISZumpoRoomFamilyLaunch = false;
    std::string_view HintKey() const override { return game::prefs::kISFamilyRoomHandHelpDone; }
    std::vector<std::string> StartNames() const override {
        return {"baby", "Grandpa", "Granny", "Father(Clone)", "Mother(Clone)"};
    }
    const char* BackgroundName() const override { return "Family_BackGround"; }
    bool& LaunchFlag() const override { return ISZumpoRoomFamilyLaunch; }
    float BackgroundIdleCall() const override { return 16; }
    // The wait after a greeting's clip: Baby's ends half a second early, never below 0.
    static float WaitAfterClip(const std::string& member, float clipSeconds);

  protected:
    engine::Routine Greet() override;
    void StopGreeting() override;
    void PrepareTour() override;
};

class Friends_Character_Anim : public game::SpotlightTour {
  public:
    static inline bool ISZumpoRoomFriedsLaunch = false;
    int WomboCounrter = 0, MirriCounter = 0, Tikocounter = 0;
    std::string_view HintKey() const override { return game::prefs::kISFriendRoomHandHelpDone; }
    std::vector<std::string> StartNames() const override { return {"Mirri", "Wombo", "Tiko"}; }
    const char* BackgroundName() const override { return "Friends_backGround"; }
    bool& LaunchFlag() const override { return ISZumpoRoomFriedsLaunch; }
    float BackgroundIdleCall() const override { return 15; }
    // A friend's animation names: its idle, pose, hi loop and return.
    struct Names {
        const char* idle;
        const char* idleBlink;
        const char* pose;
        const char* loop;
        const char* loopBlink;
        const char* reverse;
    };
    static Names NamesOf(const std::string& friendName);
    void OnFriendComplete(engine::GameObject* friendObject, const std::string& animation);
    void SetTikoHiAnimation() {}

  protected:
    engine::Routine Greet() override;
    void StopGreeting() override;
    void PrepareTour() override;

  private:
    int* CounterOf(const std::string& name);
};

class DinoToySoundControl : public engine::Component {
  public:
    std::string DinoSound1 = "DinoStep1", DinoSound2 = "DinoStep2";
    engine::Ref<engine::AudioSource> _DinoAudioSource;
    bool alternatevalue = true;
    // Gives the clip name it played (or tried).
    std::string PlayDinoStepSound();
};
