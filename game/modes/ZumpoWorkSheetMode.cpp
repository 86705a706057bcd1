/*
 * Builds the play screen from two templates and connects them: the worksheet's importer receives
 * the view to draw in, and the colour panel receives the input that its settings go to. Each
 * template may be missing; that is logged and the rest of the screen still opens. On disable the
 * panel is destroyed directly, while the worksheet is handed to the controller for a delayed
 * removal.
 */
#include "game/modes/ZumpoWorkSheetMode.h"

#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/platform/Preferences.h"
#include "game/core/controller/GameUIController.h"
#include "game/modes/PreferenceKeys.h"
#include "game/modes/WorksheetSVGImporter.h"
#include "game/modes/ZumpoWorkSheetInput.h"
#include "game/modes/colorpages/ColorPagesPopUp.h"

void ZumpoWorkSheetMode::Awake() {
    Instance = this;
}

void ZumpoWorkSheetMode::OnDestroy() {
    // Cleared only while it still points here, so a newer screen that has taken over Instance
    // keeps it.
    if (Instance.get() == this)
        Instance = nullptr;
    if (engine::GameObject* worksheet = SVGPrefab.get())
        engine::Destroy(worksheet);
}

void ZumpoWorkSheetMode::Start() {
    engine::PlayerPrefs::SetInt(game::prefs::kColorPagesAlertICon, 1);
    // A page that opens has no close under way: an earlier page's slider close must not block this one's.
    if (GameUIController* controller = GameUIController::Instance.get())
        controller->IsSliderCall = false;
    engine::GameObject* worksheet = engine::TemplateRegistry::Instantiate("Prefabs/UIScreens/WorkSheetSVGMode");
    if (!worksheet) {
        engine::Log::Error("ZumpoWorkSheetMode", "Failed to load resource.");
    } else {
        SVGPrefab = worksheet;
        if (auto* importer = worksheet->GetComponent<WorksheetSVGImporter>()) {
            // Must come before LoadSVG, which draws the page into this view as part of loading.
            importer->Image = view;
            const GameUIController* controller = GameUIController::Instance.get();
            // Without a controller the name is empty; a failed load is logged and the panel below
            // is still made.
            const std::string name = controller ? controller->SelectedColorPagesImageName : std::string();
            if (engine::Status loaded = importer->LoadSVG(name); !loaded.ok())
                engine::Log::Error("ZumpoWorkSheetMode", "the page", name, "did not load:", loaded.error());
        }
    }
    engine::Transform* parent = panelParent ? &panelParent->transform() : &transform();
    if (engine::GameObject* panel = engine::TemplateRegistry::Instantiate("Prefabs/GameMode/ColorPagesPanel", parent)) {
        currentGameMode = panel;
        // Has to be in place before the panel's Start, because its opening mode choice pushes the
        // first fill settings through this reference and drops them when it is null.
        if (auto* popup = panel->GetComponent<ColorPagesPopUp>())
            popup->zumpoWorkSheetInput = input;
    } else {
        engine::Log::Error("ZumpoWorkSheetMode", "no colour panel template");
    }
}

void ZumpoWorkSheetMode::OnDisable() {
    if (engine::GameObject* panel = currentGameMode.get())
        engine::Destroy(panel);
    currentGameMode = nullptr;
    // The routine is started on the controller because this component is being disabled.
    if (GameUIController* controller = GameUIController::Instance.get(); controller && SVGPrefab)
        controller->StartCoroutine(controller->DestroySVGPrefabAfterDelay(SVGPrefab.get()));
}

bool ZumpoWorkSheetMode::OnBackButton() {
    GameUIController* controller = GameUIController::Instance.get();
    return controller ? controller->OnColorPagesButton() : true;
}
