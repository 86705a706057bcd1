// A number shown in English or in the language's own digits, switched by the digit toggle.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class numberTextEngllishValue : public engine::Component {
  public:
    std::string EnglishValue;
    std::string OtherLangValue;
    engine::Ref<engine::Text> currrentText;  // the element of this object

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void onDigitLangChange(bool isEnglish);

  private:
    engine::Subscription toggle_;
};
