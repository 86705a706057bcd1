// The developer's language switcher "LanguageChangeHandler": two buttons step through every available language
// (wrapping at both ends) and a label names the language in force. Only in development builds, or when the
// central controller asks for it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

struct Locale;

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class LanguageChangeHandler : public engine::Component {
  public:
    engine::Ref<engine::Text> languageName;  // shows the language in force

    void OnNextButtonPressed(engine::GameObject* ClickedButton);
    void OnPreviousButtonPressed(engine::GameObject* ClickedButton);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Changes to the locale `step` places from the one in force, wrapping; nothing when that one is not listed.
    void Step(int step);
    void Show(const Locale& locale);

    engine::Subscription localeChanged_;
};
