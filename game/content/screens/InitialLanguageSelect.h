// The first-launch screen "InitialLanguageSelect": the device's language or English, each in its own box, with
// headings in both. The device language's pack starts downloading as soon as the screen opens; Continue switches
// (now when the pack is there, else when it arrives) and opens the onboarding pages. The back key means "continue
// in English", as on the first-launch chooser, so a child is never held on this screen.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Font;
class Text;
class Toggle;
}  // namespace engine

class InitialLanguageSelect : public engine::Component {
  public:
    static constexpr float kContinueDelay = 0.5f;  // the delayed call's delay: the choice is acted on 0.85 s later
    // The card's width where the screen has room, and its boxes (canvas units).
    static constexpr float kCardWidth = 900, kScreenMargin = 16, kBoxWidth = 320, kBoxGap = 40;

    engine::Ref<engine::GameObject> LeftBox;   // English: "Text_main", "Letter", "Text"
    engine::Ref<engine::GameObject> RightBox;  // the device language: "Text_main", "Letter", one child per script
    engine::Ref<engine::Toggle> DeviceToggle, EnglishToggle;
    engine::Ref<engine::Text> txt_LocalisedHeading, txt_EnglishHeading;
    engine::Ref<engine::GameObject> btnContinue;  // its child "Text" holds the caption

    std::string DeviceLanguage;  // D, upper-cased
    std::string PackName;        // P, the lower-case pack name of D

    // The device language is written in a script the boxes show by a sample of its own.
    bool IsALDCharacterShowLanguage() const;
    static bool IsALDCharacterShowLanguage(const std::string& code);

    void DeviceLanguageSelect(bool isOn);
    void EnglishlanguageSelect(bool isOn);
    void OnContinueBtnClick(engine::GameObject* button);
    void OpenLanguagePopUp(engine::GameObject* button);
    // The device back key while this screen is on top: English is chosen and Continue runs.
    void OnBackButton();
    void setAllTexts();
    // The Continue caption for the stored choice ("ALDLanguageSelect": 0 device language, 1 English).
    void ContinueTextSet();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ApplyLayout();
    void FitToScreen();
    // The steps of Continue, after the delayed call.
    static void ActOnChoice(const std::string& device, const std::string& pack);

    std::shared_ptr<engine::Font> captionFont_;  // the template's, for English
    bool englishToggledBefore_ = false;
    std::optional<std::string> sampleLetter_;  // the device language's script sample as the template writes it
};
