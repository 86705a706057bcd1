/*
 * Switches the fitter off at once and schedules its return.
 */
#include "game/core/ui/EnableContentSize.h"

void EnableContentSize::OnEnable() {
    if (!thiscontent)
        return;
    thiscontent->SetEnabled(false);
    // The callback holds its own reference and tests it, as the fitter may be destroyed during the
    // wait.
    engine::Ref<engine::ContentSizeFitter> fitter = thiscontent;
    Invoke("EnableFitter", delay, [fitter] {
        if (fitter)
            fitter->SetEnabled(true);
    });
}
