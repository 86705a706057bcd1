// The central controller: cross-screen state that screens read and write directly (the UI canvas, the current
// mode, the slider and pixel-art flags), its press bounce and delayed call, the exit toast and the rainbow
// transition that covers moves into and out of colouring.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class GameUIController : public engine::Component {
public:
    static inline engine::Ref<GameUIController> Instance;

    engine::Ref<engine::GameObject> UICanvas;          // where screens from templates are placed
    engine::Ref<engine::GameObject> Rainbow_Animation;  // the rainbow overlay, shown during the transition
    engine::Ref<engine::GameObject> ExitToast;          // "press back again to leave"
    std::string CurrentModeType;                        // the current mode's name ("TapToFill", ...)
    bool isPixelMode = false;
    bool IsSliderCall = false;  // the back came from the close slider, not the back key

    // The central press bounce on `control` after `SetDelay` game seconds; nothing for an absent control.
    void Object_Scale_Animation(engine::GameObject* control, float SetDelay);
    // Calls `callback(true)` `SetDelay` + 0.35 s from now. The timer belongs to this controller, so the closing of
    // the screen that asked never cancels it; `control` is not used.
    void Popup_Open_Delay(engine::GameObject* control, float SetDelay, std::function<void(bool)> callback);

    // The transition: `true` into a mode, `false` back to the menu. Start it with StartCoroutine.
    engine::Routine RainBowAnimation(bool isStartGamePlay);

    void ShowExitToast();
    void HideExitToast();
    bool isExitToastShown() const { return exitToastShown_; }
    // Back veto of pixel art: the first press shows the toast and stays; true lets the back go on.
    bool OnBackButton();
    // Back veto of the colour-page screen, the same two-press rule.
    bool OnColorPagesButton();

    void Awake() override;

private:
    bool exitToastShown_ = false;
};
