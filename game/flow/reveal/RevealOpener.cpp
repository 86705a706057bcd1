/*
 * Decides whether the new-patterns popup is due on a colour page and, if so, spawns it through the
 * screen stack and moves it under the gameplay canvas. The check only reads the two preferences
 * and the run's flag. Opening sets the flag and the shown mark after a popup exists, so a refused
 * or failed opening can be tried again on a later page.
 */
#include "game/flow/reveal/RevealOpener.h"

#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Preferences.h"
#include "game/canvas/PreferenceKeys.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/profiles/PreferenceKeys.h"
#include "game/core/screens/StackManager.h"

namespace game::reveal {
namespace {
constexpr const char* kScreen = "NewPatternsAndStickerPopup";
}  // namespace

bool DueOnColourPages(const std::string& mode) {
    if (mode != "FillColors" && mode != "BlankSheet" && mode != "TapToFill" && mode != "ColorPages")
        return false;
    return engine::PlayerPrefs::GetInt(game::prefs::kIsNewUser) != 1 && GameUIController::Show5ColorEvent &&
           engine::PlayerPrefs::GetInt(game::prefs::kShowNewColorsAndStickersPopup) == 0;
}

engine::GameObject* OpenOnColourPages(const std::string& mode) {
    if (!DueOnColourPages(mode))
        return nullptr;
    StackManager* stack = StackManager::Instance.get();
    // Tested before spawning, so a missing stack or template ends in a log line and nullptr with
    // both marks untouched.
    if (!stack || !engine::TemplateRegistry::Has(std::string("Prefabs/UIScreens/") + kScreen)) {
        engine::Log::Error("RevealOpener", "the new-patterns popup cannot open here");
        return nullptr;
    }
    engine::GameObject* popup = stack->SpawnUIScreen(kScreen, false, false);
    if (!popup)
        return nullptr;
    // Marked shown only now that it is open: a popup that failed to open stays due.
    GameUIController::Show5ColorEvent = false;
    engine::PlayerPrefs::SetInt(game::prefs::kShowNewColorsAndStickersPopup, 1);
    // Without a controller or canvas the popup stays where the stack put it and still counts as
    // opened.
    const GameUIController* controller = GameUIController::Instance.get();
    if (controller && controller->GamePlayCanvas)
        popup->transform().SetParent(&controller->GamePlayCanvas->transform(), false);
    return popup;
}

}  // namespace game::reveal
