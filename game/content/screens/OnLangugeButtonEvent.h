// On a language button (the main menu's and others'): with touch input the language list opens only after a
// press-and-hold of the shared hold control, shown on an overlay over the whole canvas. Nothing in keyboard mode,
// where these buttons go through the grown-ups gate instead.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class CanvasGroup;
}

class OnLangugeButtonEvent : public engine::Component,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler {
  public:
    static constexpr const char* kOverlayName = "HoldContent";

    std::string HoldContent_Template = "Prefabs/HoldContent";  // the hold overlay's template
    bool IsFromMainScreen = false;                             // the button sits on the main menu
    engine::Ref<engine::GameObject> HoldContent;               // the overlay instance
    engine::Ref<engine::CanvasGroup> holdcanvasgroup;

    void OnLanguageButtoneDownEvent();
    void OnLanguageButtonUpEvent();
    // Makes the overlay under the UI canvas unless it is there, and hides the button's hint.
    void LoadHoldContent();
    // Waits out the hold, then opens the language list when the hold completed.
    engine::Routine OnLangaugeButton();
    void SetLayer();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

  private:
    engine::RoutineId wait_ = 0;
};
