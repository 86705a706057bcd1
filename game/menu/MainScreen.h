// The main menu "MainScreen", a full screen placed in the scene: it pushes itself onto the screen stack on its
// first frame, always lets the back protocol run, and carries the corner buttons the stack slides in and out.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

class MainScreen : public engine::Component {
  public:
    static inline engine::Ref<MainScreen> Instance;

    // Fading layers of the whole menu and of its safe area.
    engine::Ref<engine::CanvasGroup> mainmenuCanvasGroup;
    engine::Ref<engine::CanvasGroup> safeareaCanvasGroup;

    // The corner buttons.
    engine::Ref<engine::GameObject> MoreAppButton;
    engine::Ref<engine::GameObject> WhyItsFreeBtn;
    engine::Ref<engine::GameObject> btn_Language;
    engine::Ref<engine::GameObject> buttonSettings;
    engine::Ref<engine::GameObject> btn_showCase;
    engine::Ref<engine::GameObject> ArtGalleryButton_;

    // The character room's button and its new-room badge.
    engine::Ref<engine::GameObject> BtnZumpoRoom;
    engine::Ref<engine::GameObject> AlertIConZumpoRoom;

    // The back veto: the main menu always lets the stack open the quit popup.
    bool OnBackButton() { return true; }

    void Awake() override;
    void Start() override;

  private:
    engine::Routine FirstFrame();
};
