// The panel under a finished free drawing (share, print, delete); here, what the grown-ups gate calls once it is
// passed in keyboard mode, and the delayed hiding it asks for when the gate leaves without such an action. The
// panel itself comes with the picture flow.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class gameplaysharecontent : public engine::Component {
  public:
    static inline engine::Ref<gameplaysharecontent> Instance;

    void OnDeleteButtonAfterPassword();
    void OnShareButtonAfterPassword();
    void OnPrintButtonAfterPassword();
    void NewDisableContent();

    void Awake() override {
        if (!Instance)
            Instance = this;
    }
};
