// The screen template "Prefabs/UIScreens/KeyBoardIntialHelp": a dimmed layer with a card that shows the keys that
// drive the app (arrows and Tab move, Enter chooses, Esc goes back) and closes on any key.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPlacement.h"
#include "game/core/keyboard/KeyBoardIntialHelp.h"

namespace {

using engine::Placement;
using engine::Vector2;

const engine::Color kDim{0, 0, 0, 0.65f};
const engine::Color kCard{1, 0.98f, 0.93f, 1};
const engine::Color kKeyFace{1, 1, 1, 1};
const engine::Color kInk{0.16f, 0.20f, 0.33f, 1};
const engine::Color kAccent{1.0f, 0.62f, 0.05f, 1};

engine::Image& AddFill(engine::GameObject& object, engine::Color colour, bool blocksTouches = false) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor(colour);
    image.SetRaycastTarget(blocksTouches);
    return image;
}

engine::Text& AddText(engine::GameObject& parent, const std::string& name, const std::string& text, float size,
                      const Placement& placement) {
    engine::GameObject& object = engine::AddUIObject(parent, name, placement);
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(kInk);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetRaycastTarget(false);
    return label;
}

// A key cap: a dark rim around a light face with the key's legend.
void AddKey(engine::GameObject& parent, const std::string& legend, Vector2 size, Vector2 at) {
    engine::GameObject& rim = engine::AddUIObject(parent, "Key_" + legend, Placement::Centre(size, at));
    AddFill(rim, kInk);
    engine::GameObject& face = engine::AddUIObject(rim, "Face", Placement::Stretch(4, 8, 4, 4));
    AddFill(face, kKeyFace);
    AddText(face, "Legend", legend, 26, Placement::Stretch());
}

// One row of the card: the keys on the left, what they do on the right.
engine::GameObject& AddRow(engine::GameObject& card, const std::string& name, float y, const std::string& meaning) {
    engine::GameObject& row = engine::AddUIObject(card, name, Placement::Centre({640, 110}, {0, y}));
    AddText(row, "Meaning", meaning, 30, Placement::Centre({300, 100}, {170, 0}));
    return row;
}

engine::GameObject& BuildKeyBoardIntialHelp(engine::Transform* parent) {
    engine::GameObject& root = engine::GameObject::CreateUI(KeyBoardIntialHelp::kScreenName, parent);
    engine::Place(root, Placement::Stretch());
    AddFill(root, kDim, true);

    engine::GameObject& card = engine::AddUIObject(root, "Card", Placement::Centre({720, 520}));
    AddFill(card, kCard);
    engine::GameObject& band = engine::AddUIObject(card, "Band", Placement::Top(0, {720, 12}));
    AddFill(band, kAccent);
    AddText(card, "txt_Title", "Play with your keyboard", 40, Placement::Top(30, {660, 60}));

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

    AddText(card, "txt_AnyKey", "Press any key to start", 28, Placement::Bottom(24, {660, 44}));
    root.AddComponent<KeyBoardIntialHelp>();
    return root;
}

const engine::TemplateRegistrar registrar("Prefabs/UIScreens/KeyBoardIntialHelp", &BuildKeyBoardIntialHelp);

}  // namespace
