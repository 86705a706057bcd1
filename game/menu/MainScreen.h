// The main menu "MainScreen", a full screen placed in the scene: it pushes itself onto the screen stack on its
// first frame, always lets the back protocol run, and carries the corner buttons the stack slides in and out and
// the download, progress and new icons of the room and colour-rain buttons.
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

    // The character room's button with its download, progress and new-room icons.
    engine::Ref<engine::GameObject> BtnZumpoRoom;
    engine::Ref<engine::GameObject> DownloadIconZumpoRoom;
    engine::Ref<engine::GameObject> ProgressIconZumpoRoom;
    engine::Ref<engine::GameObject> AlertIConZumpoRoom;
    // The colour-rain button with the same three icons.
    engine::Ref<engine::GameObject> ColorRainModeButton;
    engine::Ref<engine::GameObject> DownloadIconColorRainMode;
    engine::Ref<engine::GameObject> ProgressIconColorRainMode;
    engine::Ref<engine::GameObject> AlertIConColorRainMode;

    // Set by the screen "SelectpreferredLanguage" on its first frame; cleared when the change-language hint ends.
    bool IsSelectPreferedCalled = false;

    // The back veto: the main menu always lets the stack open the quit popup.
    bool OnBackButton() { return true; }

    // Starts the main menu's character intros.
    void EnableChracterIntroFlow();

    // Hides a button's download and progress icons and shows its new badge (absent icons are skipped).
    static void ShowNewBadge(const engine::Ref<engine::GameObject>& download,
                             const engine::Ref<engine::GameObject>& progress,
                             const engine::Ref<engine::GameObject>& badge);

    // The colour-rain button: with the gate open, requests the colour-rain bundle when it is missing (online and
    // with room enough), or marks colour rain opened when it is there.
    void OnColorRainButtonClick(engine::GameObject* button);

    void Awake() override;
    void Start() override;

  private:
    engine::Routine FirstFrame();
};
