// The art gallery's picture viewer; here, what the grown-ups gate calls: the share and print it performs once
// passed in keyboard mode, and the viewer's keyboard navigation and touches, which the gate switches off while it
// is shown. The viewer itself comes with the picture flow.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ArtGalleryDisplayImgae : public engine::Component {
  public:
    static inline engine::Ref<ArtGalleryDisplayImgae> Instance;

    bool keyboardNavigation = true;  // the viewer's keyboard navigation and pointer input

    void OnShareButtonAfterPassword();
    void OnPrintButtonAfterPassword();
    void SetKeyboardNavigation(bool on) { keyboardNavigation = on; }
    // Puts the keyboard focus back on the viewer's first control.
    void SetSelectableObjectWithDelay();

    void Awake() override {
        if (!Instance)
            Instance = this;
    }
};
