// The screen template "Prefabs/UIScreens/KeyBoardIntialHelp": a dimmed layer with a card that shows the keys that
// drive the app (arrows and Tab move, Enter chooses, Esc goes back) and closes on any key.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/UIPlacement.h"
#include "game/core/keyboard/KeyBoardIntialHelp.h"
#include "game/core/ui/ScreenKit.h"

namespace {

using engine::Placement;
using engine::Vector2;
using namespace game::screenkit;

// A key cap: a raised light tile with the key's legend on its face.
void AddKey(engine::GameObject& parent, const std::string& legend, Vector2 size, Vector2 at) {
    engine::GameObject& cap = engine::AddUIObject(parent, "Key_" + legend, Placement::Centre(size, at));
    Art(cap, art::kTile, {14, 18, 14, 12});
    Label(cap, "Legend", legend, 24, Placement::Stretch(4, 10, 4, 2)).SetFontStyle(engine::FontStyle::Bold);
}

// One row of the card: the keys on the left, what they do on the right.
engine::GameObject& AddRow(engine::GameObject& card, const std::string& name, float y, const std::string& meaning) {
    engine::GameObject& row = engine::AddUIObject(card, name, Placement::Centre({640, 110}, {0, y}));
    Label(row, "Meaning", meaning, 30, Placement::Centre({300, 100}, {170, 0}));
    return row;
}

engine::GameObject& BuildKeyBoardIntialHelp(engine::Transform* parent) {
    engine::GameObject& root = Layer(parent, KeyBoardIntialHelp::kScreenName);
    engine::GameObject& card = Panel(root, "Card", Placement::Centre({720, 520}));
    Label(card, "txt_Title", "Play with your keyboard", 40, Placement::Top(30, {660, 60}))
        .SetFontStyle(engine::FontStyle::Bold);

    engine::GameObject& move = AddRow(card, "Move", 90, "Move");
    AddKey(move, "<", {56, 56}, {-250, -28});
    AddKey(move, "v", {56, 56}, {-190, -28});
    AddKey(move, ">", {56, 56}, {-130, -28});
    AddKey(move, "^", {56, 56}, {-190, 32});
    AddKey(move, "Tab", {90, 56}, {-40, 0});

    engine::GameObject& choose = AddRow(card, "Choose", -40, "Choose");
    AddKey(choose, "Enter", {130, 56}, {-200, 0});
    AddKey(choose, "Space", {130, 56}, {-55, 0});

    engine::GameObject& back = AddRow(card, "Back", -150, "Go back");
    AddKey(back, "Esc", {90, 56}, {-130, 0});

    Label(card, "txt_AnyKey", "Press any key to start", 28, Placement::Bottom(30, {660, 44}));
    root.AddComponent<KeyBoardIntialHelp>();
    return root;
}

const engine::TemplateRegistrar registrar("Prefabs/UIScreens/KeyBoardIntialHelp", &BuildKeyBoardIntialHelp);

}  // namespace
