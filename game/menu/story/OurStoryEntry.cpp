/*
 * Builds a text button that carries its own OurStoryEntry, whose press handler opens the our-story
 * screen and logs an error when that fails.
 */
#include "game/menu/story/OurStoryEntry.h"

#include "engine/core/Log.h"
#include "game/core/ui/ScreenKit.h"
#include "game/core/ui/ScreenPress.h"

using game::OurStoryEntry;
using game::ScreenPress;

void OurStoryEntry::onOurStoryPressed(engine::GameObject* button) {
    if (!ScreenPress::Take(button, 1.0f))
        return;
    if (!ScreenPress::Open("OurStoryScreen"))
        engine::Log::Error("OurStoryEntry", "the our-story screen did not open");
}

engine::GameObject& OurStoryEntry::Add(engine::GameObject& parent, const engine::Placement& placement) {
    engine::Button& button = game::screenkit::TextButton(parent, kButtonName, placement, "", "txtOurStorySettingsNew",
                                                         game::screenkit::Look::Secondary);
    // The component sits on the button's own object, so the caller needs to keep only the returned
    // object.
    auto& entry = button.gameObject().AddComponent<OurStoryEntry>();
    game::screenkit::Bind(button, entry, &OurStoryEntry::onOurStoryPressed);
    return button.gameObject();
}
