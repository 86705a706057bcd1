#include "game/grownups/ParentSectionScript.h"

#include <string>

#include "engine/core/Strings.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/core/screens/StackManager.h"

void ParentSectionScript::OnAnswerCorrect() {
    if (!InputController::canInput())
        return;
    const std::string picked(engine::TrimAscii(engine::PlayerPrefs::GetString("SelectChildName", "")));
    if (!picked.empty()) {
        if (MultiUserController* store = MultiUserController::Instance.get())
            store->SetCurrentActiveChild(picked, true);
        engine::PlayerPrefs::SetString("SelectChildName", "");
    }
    InputController::Instance()->DisableInputForDelay(0.7f);
    if (StackManager* stack = StackManager::Instance.get())
        stack->OnBackButtonPressed(true);
    if (!isChildChange)
        if (GameUIController* central = GameUIController::Instance.get())
            engine::Log::Info("ParentSectionScript", "pending action",
                              static_cast<int>(central->NextOpen_ParentShareScreen), "is left to the grown-ups area");
}
