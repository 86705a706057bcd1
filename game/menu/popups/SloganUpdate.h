// The rotating slogan under the main menu's for-parents entry: three English lines in turn, each faded in, held
// and faded out. The slogans stay English in every language.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class SloganUpdate : public engine::Component {
  public:
    static constexpr float kFirstDelay = 1.2f;
    static constexpr float kRepeat = 7.8f;

    int ShowCount = 0;
    engine::Ref<engine::Text> currentText;  // the text of the first child

    // The slogan shown when ShowCount is `count`.
    static const char* SloganFor(int count);

    void OnEnable() override;
    void OnDisable() override;
    void ShowDisplayText();
};
