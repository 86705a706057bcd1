// The language chooser "SelectLanguagePopup": during first-launch detection the back key means "continue in
// English" instead of closing it.
#pragma once

#include "engine/core/Component.h"

class SelectLanguagePopup : public engine::Component {
  public:
    bool isOtherSelected = false;  // the current selection is not English

    // Called by the input gate in first-launch detection: clears the other-language choice.
    void OnBackButton() { isOtherSelected = false; }
};
