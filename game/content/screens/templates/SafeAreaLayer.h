// The language screens' cards sit inside the screen's safe area, clear of display cut-outs, while their dimmed
// layer or backdrop still covers the whole screen.
#pragma once

#include "engine/ui/SafeArea.h"
#include "engine/ui/UIPlacement.h"
#include "game/core/ui/ScreenKit.h"

namespace game::languagescreens {

// A full-screen child of `root` fitted to the safe area; the screen's card goes inside it.
inline engine::GameObject& SafeAreaLayer(engine::GameObject& root) {
    engine::GameObject& safe = engine::AddUIObject(root, "SafeArea", engine::Placement::Stretch());
    safe.AddComponent<engine::SafeArea>();
    return safe;
}

}  // namespace game::languagescreens
