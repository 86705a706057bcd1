// A tool panel made from its template under the gameplay canvas of the main scene, with the one painting canvas
// beside it (no picture loaded) and the mode's helps finished, driven on the fixed step.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/platform/Preferences.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/CommonMode.h"
#include "game/canvas/LineConfig.h"
#include "game/canvas/PreferenceKeys.h"
#include "game/canvas/panel/ToolNames.h"
#include "game/canvas/panel/ToolPanelContent.h"
#include "game/canvas/pinselo/PinseloTemplate.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/preferences/PreferenceKeys.h"
#include "support/MainSceneRun.h"

namespace paneltest {

inline void FinishHelps() {
    for (std::string_view key :
         {game::prefs::kTapToFillModeHelp, game::prefs::kFillColorModeHelp, game::prefs::kBlankSheetModeHelp,
          game::prefs::kGlowModeHelp, game::prefs::kIsModeHelpFinish, game::prefs::kIsObjectSizeHelpFinish})
        engine::PlayerPrefs::SetInt(key, 1);
}

class PanelRun : public testsupport::MainSceneRun {
  public:
    // With `picture`, the panel comes as from the picture chooser: it makes the canvas and loads that picture.
    explicit PanelRun(const std::string& mode, int allowOutside = 0, engine::RuntimeOptions options = {},
                      const std::string& picture = "")
        : MainSceneRun(std::move(options)) {
        FinishHelps();
        engine::PlayerPrefs::SetInt(game::prefs::kAllowpaintOutsideBorderLine, allowOutside);
        controller = GameUIController::Instance.get();
        controller->CurrentModeType = mode;
        if (!picture.empty()) {
            controller->PictureNameList = {picture};
            controller->SelectedPictureId = 0;
            controller->IsFromSelectPictureScreen = true;
        } else {
            canvas = game::pinselo::EnsurePinselo();
        }
        const char* path = mode == "GlowMode" ? game::toolpanel::kGlowTemplate : game::toolpanel::kFillColorsTemplate;
        engine::GameObject* made =
            engine::TemplateRegistry::Instantiate(path, &controller->GamePlayCanvas->transform());
        panel = made ? made->GetComponent<CommonMode>() : nullptr;
        runtime->RunFor(4.5);  // the start sequence of a panel that finds the canvas: 4 s, then 0.3 s
        if (!canvas)
            canvas = controller->PinseloCanvas.get();
    }

    Pinselo::Tools::LineConfig& settings() { return *canvas->LineConfig->settings; }
    std::string brushName() { return settings().Brush ? settings().Brush->name : "(none)"; }

    engine::GameObject& Find(const std::string& path) {
        engine::Transform* found = panel->gameObject().transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->gameObject();
    }
    engine::GameObject& Tool(const std::string& tool) { return Find("Content/Top_ColorBox/" + tool); }
    engine::GameObject& Swatch(const std::string& tool, const std::string& name) {
        return Find("Content/" + tool + "/Scroll/" + tool + "/" + name);
    }
    engine::GameObject& Sticker(const std::string& number) { return Find("Content/StickerMode/" + number); }

    // A press with the gate open, then long enough for every sequence it starts and for the gate to open again.
    void Switch(const std::string& tool) {
        InputController::Instance()->EnableInput();
        panel->OnModeButtonClicked(&Tool(tool));
        runtime->RunFor(1.5);
    }
    void Press(engine::GameObject& button, double settle = 0.6) {
        InputController::Instance()->EnableInput();
        panel->OnButtonClicked(&button);
        runtime->RunFor(settle);
    }

    GameUIController* controller = nullptr;
    CanvasController* canvas = nullptr;
    CommonMode* panel = nullptr;
};

}  // namespace paneltest
