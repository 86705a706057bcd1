// The digit toggle: each press switches the numbers on screen between English and the language's own digits.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class NumberdigitLangChange : public engine::Component {
  public:
    // true: show English digits; false: the localised ones.
    static inline engine::Event<bool> OnDigitLangChange;

    bool isClickOnButton = true;

    // Bound to the toggle's button: the first press shows English digits, the next the localised ones.
    void OnButtonClick();
};
