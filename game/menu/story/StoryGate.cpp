/*
 * Records what the grown-ups gate leads to, then opens the gate on a canvas of its own. The
 * pending action and the cleared share button name are written before ScreenPress::Open, so they
 * are in place when the gate appears. Without a central controller the gate is not opened.
 */
#include "game/menu/story/StoryGate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/ui/ScreenPress.h"
#include "game/grownups/NativeShareController.h"
#include "game/menu/story/StoryServices.h"

using game::ScreenPress;
using game::StoryGate;

void StoryGate::Open(int sortingOrder) {
    GameUIController* central = GameUIController::Instance.get();
    if (!central) {
        engine::Log::Error("StoryGate", "no central controller: the story is not shared");
        return;
    }
    central->NextOpen_ParentShareScreen = GameUIController::NEXTOPEN_PARENTSHARESCREEN::OurStoryHelp;
    game::storyservices::Share().nativeShareButtonName.clear();  // the gate shares through it once passed
    engine::GameObject* gate = ScreenPress::Open("ParentSectionPopUp");
    if (!gate) {
        engine::Log::Error("StoryGate", "the grown-ups gate did not open");
        return;
    }
    engine::Canvas& canvas = gate->GetOrAddComponent<engine::Canvas>();
    // A nested canvas follows its parent's order unless it overrides sorting, so without this the
    // given order would have no effect.
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(sortingOrder);
    gate->GetOrAddComponent<engine::GraphicRaycaster>();  // a canvas of its own answers touches only through its own
                                                          // raycaster
}
