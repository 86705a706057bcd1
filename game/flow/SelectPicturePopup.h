// The picture chooser "SelectPicturePopup": the mode it was opened for, its answer to the back protocol, and the
// mark of the pack whose download card was pressed last (the cards ignore presses while it is set).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SelectPicturePopup : public engine::Component {
  public:
    static inline engine::Ref<SelectPicturePopup> Instance;

    std::string ModeType;        // the mode button that opened the chooser ("TapToFill", ...)
    bool IsCloseCalled = false;  // the chooser's close is under way

    // True (the stack closes the chooser) over the main menu or once closing; over the gameplay screen it leaves
    // for the main menu behind the rainbow itself and answers false.
    bool OnBackButton();

    std::string currentDownload;  // the pack under way; "" lets the download cards respond

    void Awake() override {
        if (!Instance)
            Instance = this;
    }
};
