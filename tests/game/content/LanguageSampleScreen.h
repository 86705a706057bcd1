// A sample screen for language shots, built by a template factory like the game's screens: a title at the top
// left, a back button at the top right, a panel with a wrapped message, a ready line and a number, and a
// Continue button naming the language. Its texts are localised and its layout mirrors for right to left.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"

struct Locale;

namespace sample {

inline constexpr const char* kLanguageSampleScreenPath = "Prefabs/UIScreens/LanguageSampleScreen";

// Fills the two texts no text id can: the number in the language's digits and "Continue in <language>".
class LanguageSampleScreen : public engine::Component {
  public:
    engine::Text* title = nullptr;
    engine::Text* message = nullptr;
    engine::Text* number = nullptr;
    engine::Text* continueLabel = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void OnLocaleChanged(const Locale& locale);

  private:
    engine::Subscription localeChanged_;
};

}  // namespace sample
