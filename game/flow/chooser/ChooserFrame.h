// The frame both picture choosers are built in: the card panel with its title, close and gallery buttons, and the
// scrolling grid the cards go into. The caller binds the buttons and keeps the parts it needs.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game::chooser {

struct ChooserFrame {
    engine::GameObject& panel;
    engine::Text& title;
    engine::Button& close;
    engine::Button& gallery;      // hidden until a mode shows it
    engine::GameObject& content;  // the grid's content, sized to its cards
};

// The frame on `root`, the grid's cells `cell` apart by `spacing`.
ChooserFrame BuildChooserFrame(engine::GameObject& root, engine::Vector2 cell, engine::Vector2 spacing);

}  // namespace game::chooser
