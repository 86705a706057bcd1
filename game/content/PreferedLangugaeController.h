// The language flow's controller: counts launches, and on the very first launch finds out whether the device's
// language and country call for another interface language than English before the onboarding pages open. On
// later launches it decides whether it starts the main menu's character intro. Other screens read its launch number.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class PreferedLangugaeController : public engine::Component {
  public:
    static inline engine::Ref<PreferedLangugaeController> Instance;  // the first one created keeps it

    static constexpr float kDetectDelay = 0.8f;        // seconds before the first-launch check
    static constexpr float kKeyboardHelpDelay = 0.8f;  // seconds before the keyboard help opens
    static constexpr float kIntroDelay = 1.0f;         // seconds before the main menu's character intro
    static constexpr float kSelectFirstDelay = 0.6f;   // seconds before the main menu's first control is focused

    // Number of this launch, 1 on the first; set on the controller's first frame.
    std::int32_t LaunchCountForInitalHelp = 0;
    // A language button of the flow was pressed; read when "SelectpreferredLanguage" closes.
    bool IsSelectLanguageFlowButtonClick = false;
    // This launch's main-menu intro is not started by the controller. Set at most once, never cleared.
    bool isCalledAnyAnimation = false;
    // The main menu may run its change-language hint the first time it becomes the top screen in this launch.
    bool isAppLaunchHelpShow = true;

    // The per-launch decision; every caller passes false, which is handed on to the first-launch check.
    void InitialHelp(bool isKeyboardHelpShowing = false);
    // The first-launch check: after 0.8 s, online with languages suggested for the device's country, opens the
    // first-launch screen or the language list; otherwise the onboarding pages. Start it on this component.
    engine::Routine SystemLanguageDetectFlow(bool IsKeyboardShowing);
    // Opens the onboarding pages, once ("AppLaunchCountForHelp" 1 -> 2), over the main menu.
    void InvokeSpawnChangeLanguageInitialHelp();
    // Marks the first-launch language flow over and opens the onboarding, unless the language list is on top.
    void SetPrefsForSelectLanguageFlow();
    void CallKeyboardIntialHelp();
    void CallMainScreenAnimationAfterSometime();

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    // The languages of the locale list suggested for a country (compared ignoring case); 0 for an empty country.
    static int SuggestedLanguageCount(const std::string& countryCode);
};
