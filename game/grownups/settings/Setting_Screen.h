// The settings panel's Settings tab: music and sound for the current child, the character intro at launch and
// painting outside the lines; the language button; the buttons to the three switch popups; clearing the gallery;
// the story video; and the two waving grown-ups.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

class Setting_Screen : public engine::Component {
  public:
    static inline engine::Ref<Setting_Screen> instance;

    engine::Ref<engine::Toggle> toggle_Music, toggle_Sound, toggle_CharacterIntro, toggle_paintBorderline;
    bool isEnableToClick = false;
    engine::Ref<engine::GameObject> clearArtGallery;
    engine::Ref<engine::GameObject> Video;  // the story-video row: "txt_title", or "NovideoPanel" without video
    engine::Ref<engine::Text> Paint, txt_paint;
    engine::Ref<engine::Text> textSelectLangTitle, textCurrentLang;
    std::string SocialShare;
    std::string systemLanguage = "EN";
    engine::Ref<engine::GameObject> Father, Mother;

    // "txt_Select_Languages", and in brackets the same in the device language when it differs and has a text.
    static std::string LanguageTitle(const std::string& interfaceText, const std::string& deviceText,
                                     bool sameLanguage);
    // The current language's title, and in brackets its name outside English when there is one.
    static std::string CurrentLanguageText(const std::string& title, const std::string& name, bool english);

    void onMusicClick(bool isOn);
    void onSoundClick(bool isOn);
    void onCharacterIntroClick(bool isOn);
    void onAllowpaintOutsideBorderlineClicked(bool isOn);
    void onSelectLanguageClick(engine::GameObject* button);
    void onVisibleModeClick(engine::GameObject* button);
    void spawnHideMainScreenButtonPopUp();
    void spawnGrownUPScreenModifyPopUp();
    void onClearArtGalleryClicked(engine::GameObject* button);
    void OnVideoButtonPressed(engine::GameObject* button);
    void OnSetDefaultSettings();
    void SetLanguageTexts();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Focus();
    void Wave(bool up);
    void SetPaintTexts();
    bool Clickable() const;

    engine::Subscription childChanged_, screenChanged_, localeChanged_;
};
