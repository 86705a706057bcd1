// Small components the about page's template puts on its objects: a localised text with its own font, founder
// signature and delayed right-to-left shaping; an object kept only in the language it is named after; a delayed
// fade-in; a width cap; and a panel sized by the screen's shape.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/content/locales/Locale.h"

class CustomTextScript : public engine::Component {
  public:
    std::string txtID;  // empty: the template's text stays
    bool forceUpperCase = false;
    bool forceAlternateEnglishText = false;
    std::string AlternateEnglishText;
    bool isnepalitohindi = false;
    float delayedLoad = 0;  // seconds before the right-to-left shaping
    bool iswrappingfixrequired = false;
    engine::Ref<engine::Text> thisText;
    std::shared_ptr<engine::Font> defaultFont;

    void OnLocaleChanged(const Locale& locale);
    // The delayed shaping of the id's text in the language in force.
    void stringconversion();

    // Upper case over the scripts with case (Latin, Greek, Cyrillic); others unchanged.
    static std::string UpperCase(const std::string& utf8);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Subscription localeChanged_;
};

// Kept shown only in its own language: named "AR", "FA", "UR" or "IW" it replaces the common object there.
class AboutUs_RTLEnableDisableLocaleWise : public engine::Component {
  public:
    // Whether an object of this name stays shown in `languageCode`.
    static bool ShownIn(const std::string& objectName, const std::string& languageCode);
    void Start() override;
};

// 0.6 s after the first frame, the object's alpha group fades to 1 in 0.3 s.
class FadeInScript : public engine::Component {
  public:
    void Start() override;
};

// Caps the object's width at 380 (its size fitter then off).
class SetSelfWidth : public engine::Component {
  public:
    static constexpr float kMaxWidth = 380;
    void CheckWidth();
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Subscription resolution_;
};

namespace game {
// A drawing kept in the room between a text that grows downwards and a line below it: left where it was drawn
// while the text clears it, else moved down and shrunk into the room, and hidden when that room is too small
// (the longer lines of some languages reach over it).
class KeepClearOfText : public engine::Component {
  public:
    static constexpr float kGap = 10;
    static constexpr float kLeastHeight = 48;
    engine::Ref<engine::Text> above;
    engine::Ref<engine::RectTransform> below;

    void Awake() override;
    void LateUpdate() override;

  private:
    engine::Vector2 drawnPosition_, drawnSize_;
    std::string measuredText_;
    std::shared_ptr<engine::Font> measuredFont_;
    float measuredWidth_ = -1, measuredHeight_ = 0;
};
}  // namespace game

// A panel whose size follows the screen type.
class customSizeOurSTory : public engine::Component {
  public:
    engine::Vector2 TallSize{500, 600};
    engine::Vector2 NOrmalTallSize{500, 500};
    engine::Vector2 normalSIze{600, 400};
    engine::Vector2 WideSize{750, 400};
    void Apply();
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Subscription resolution_;
};
