// The grown-ups gate "ParentSectionPopUp": asks the question kind the grown-ups chose (number words or a sum),
// takes the answer on its keypad or the keyboard's digit keys, shakes and empties a wrong answer, and on the
// right one closes and performs the pending action the opener wrote into the central controller.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Text;
class Animator;
class AudioSource;
}  // namespace engine

class ParentSectionScript : public engine::Component {
  public:
    static constexpr const char* kScreenName = "ParentSectionPopUp";

    // --- State of this opening ----------------------------------------------------------------------------------
    int GrownUpNumType = 1;        // 1 number words, 2 addition, 3 subtraction, 4 multiplication
    std::string cmprDigit;         // the expected answer, decimal digits
    std::string combinedpassword;  // the digits entered so far
    int passwdCounter = 0;         // how many digits are entered
    std::array<std::string, 10> numberTxt;
    std::string systemLanguage = "EN";  // the device's language code
    bool isChildChange = false;         // opened by the profile picker: no pending action follows
    std::string txtCurrentOpenScreen;   // "SettingScreen" when the main menu's settings button opened the gate
    bool isMasswordMatch = false;       // passed for a share, print or delete (pending 11 to 15)
    float charPosY = -120;              // where the waving figures stand

    // --- Parts of the template ----------------------------------------------------------------------------------
    engine::Ref<engine::GameObject> DefaulInput;          // the number-word input
    engine::Ref<engine::GameObject> NewInput;             // the arithmetic input ("Text", "InputArea/...")
    engine::Ref<engine::GameObject> inputArea;            // the arithmetic answer field ("Password/Text-1".. slots)
    std::vector<engine::Ref<engine::Text>> passwordText;  // the four slots of the word input
    std::vector<engine::Ref<engine::Text>> TextPassword;  // the slots of the arithmetic input
    engine::Ref<engine::Text> RandomPassword;             // the words in the interface language
    engine::Ref<engine::Text> RandomPassword_English;     // the words in the device language
    engine::Ref<engine::Text> UserGuide;
    engine::Ref<engine::Text> UserGuide1;
    engine::Ref<engine::GameObject> underLineContent;
    engine::Ref<engine::GameObject> backBtn;
    engine::Ref<engine::GameObject> btnLanguage;
    engine::Ref<engine::GameObject> Lang_Help;
    engine::Ref<engine::Animator> hand_click;
    engine::Ref<engine::GameObject> Father;
    engine::Ref<engine::GameObject> Mother;
    engine::Ref<engine::AudioSource> voice;  // the gate's own audio source

    // --- Keys ---------------------------------------------------------------------------------------------------
    // One key of the keypad, "0" to "9".
    void OnNumberClick(const std::string& digit);
    void OnInputBack();
    void OnCloseButtonPressed(engine::GameObject* button);

    // The grown-up answered correctly. With the input gate open: switches child when this gate guards a switch,
    // closes the input gate for 0.7 s, closes the gate screen and, unless it guarded a switch, performs the
    // pending action.
    void OnAnswerCorrect();

    bool WordInputActive() const;
    // True once the pending action of this opening has run.
    bool dispatched() const { return dispatched_; }

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

  private:
    void Shown();
    void BuildWordQuestion();
    void BuildArithmeticQuestion();
    void RefreshUnderlines();
    void ShowLangaugeHelp();
    void FatherMotherPosUpdate();
    void Reset();
    void ClosePopup();
    void SetSelectableObjectWithDelay();
    void Leaving();
    void RunPendingAction();
    engine::Routine OnStringMatch();
    engine::Routine WrongPassword();
    std::vector<engine::Text*> ShakenSlots();

    std::vector<engine::Vector3> slotHomes_;  // where each shaken slot stands at rest
    bool dispatched_ = false;
    bool left_ = false;
};
