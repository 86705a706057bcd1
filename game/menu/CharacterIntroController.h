// The scheduler of the main-menu character intros: one run shows the lion and the rabbit one after the other, the
// first 5 s after the run begins and each next one 10 s after the last ended, and only while the main menu is on
// top of the screen stack; another screen over the menu cancels the pending intro. Runs alternate which character
// comes first. An intro that cannot play (no lion, no rabbit template) ends at once, so a run never stalls.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class CharacterIntroController : public engine::Component {
  public:
    struct CharacterIntroDetails {
        int Character_Id = 0;
        std::string Character_Name;
        std::string Character_Video_Name;
        bool isShowMainScreen = false;
    };

    static inline engine::Ref<CharacterIntroController> Instance;
    static constexpr const char* kRabbitTemplate = "Prefabs/Rabbit_Spine";
    static constexpr float kFirstDelay = 5;
    static constexpr float kNextDelay = 10;

    std::vector<CharacterIntroDetails> lstCharacterIntroData;
    bool isLionShowInSplashScreen = false;
    int CurrentDisplayPlaceCount = 4;
    std::vector<std::string> lstCharacterName;
    std::vector<std::string> lstDisplayCharacterName;
    std::vector<std::string> lstAnimationLocation;
    std::vector<std::string> lstDisplayAnimationLocation;
    engine::Ref<engine::GameObject> Current_Spine;
    bool isEventRegister = false;
    bool startMainScreenAnimation = false;
    bool isAnyOtherAnimationWorking = false;
    std::string firstShowCharName = "Rabbit";

    void StartAnimationFromMainScreen();
    void StopAnimationFromMainScreen();
    // A character's intro ended.
    void AgainCounterForAnimation();
    // Called by name only.
    void StartFirstAnimation();
    void OnScreenStatusUpdatedEventFire(bool isStatus, const std::string& screenName);
    // Plays one character's turn at once, outside the intro data (the development row shows the other
    // characters this way); false, and nothing starts, while another intro plays.
    bool ShowCharacterNow(const std::string& name);

    void ResetShowAnimation();
    void setDataOfVideo();
    static void ResetRectTransform(engine::GameObject& object);
    template <class T>
    static std::vector<T> ShuffleList(std::vector<T>& items);

    bool isPending() const { return IsInvoking(kStart); }
    // Whether a run is active (kept for the callers of the older stand-in).
    bool isRunning() const { return startMainScreenAnimation; }

    void Awake() override;
    void OnDestroy() override;

  private:
    static constexpr const char* kStart = "StartFirstAnimation";
    static bool MainScreenOnTop();
    void Schedule(float seconds);
    // Makes the character of a non-lion turn under the menu's left anchor and starts it.
    void StartCharacter(const std::string& name);
    engine::Subscription screenEvents_;
};
