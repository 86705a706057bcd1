/*
 * Builds the language screens' widgets out of engine UI objects. Layer, Panel and the two button
 * builders all get their colour from Fill, and both label kinds end in Label, so a change to
 * either helper reaches every widget above it. Each builder attaches its object to the given
 * parent and returns a reference, except CheckBox, which returns nothing, so its boxes have to be
 * found by name.
 */
#include "game/content/screens/templates/ScreenKit.h"

#include "game/content/locales/LocaleText_uGUI.h"

namespace screenkit {

using engine::Placement;

// Adds a new Image on every call, so call it once per object. The returned image can serve as a
// button's target graphic.
engine::Image& Fill(engine::GameObject& object, engine::Color colour, bool blocksTouches) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor(colour);
    image.SetRaycastTarget(blocksTouches);
    return image;
}

engine::GameObject& Layer(engine::Transform* parent, const std::string& name) {
    engine::GameObject& root = engine::GameObject::CreateUI(name, parent);
    engine::Place(root, Placement::Stretch());
    Fill(root, kDim, true);
    return root;
}

engine::GameObject& Panel(engine::GameObject& parent, const std::string& name, const Placement& placement,
                          engine::Color colour) {
    engine::GameObject& panel = engine::AddUIObject(parent, name, placement);
    Fill(panel, colour);
    return panel;
}

engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text, float size,
                    const Placement& placement, engine::TextAnchor alignment, engine::Color colour) {
    engine::GameObject& object = engine::AddUIObject(parent, name, placement);
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(colour);
    label.SetAlignment(alignment);
    // The text does not take touches, so a press on a caption reaches the button behind it.
    label.SetRaycastTarget(false);
    label.SetVerticalOverflow(engine::VerticalWrapMode::Overflow);  // tall scripts are not cut off
    return label;
}

engine::Text& LocalisedLabel(engine::GameObject& parent, const std::string& name, const std::string& txtID, float size,
                             const Placement& placement, engine::TextAnchor alignment) {
    engine::Text& label = Label(parent, name, "", size, placement, alignment);
    // The label starts with empty text; the component added here holds the id that its text comes
    // from.
    label.gameObject().AddComponent<LocaleText_uGUI>().txtID = txtID;
    return label;
}

engine::Button& TextButton(engine::GameObject& parent, const std::string& name, const Placement& placement,
                           const std::string& caption, const std::string& txtID, engine::Color colour) {
    engine::GameObject& object = engine::AddUIObject(parent, name, placement);
    auto& button = object.AddComponent<engine::Button>();
    // The fill must take touches here, since the caption lets them through.
    button.SetTargetGraphic(&Fill(object, colour, true));
    // A text id wins over the caption: with both given, `caption` is not used.
    if (txtID.empty())
        Label(object, "Text", caption, 28, Placement::Stretch(12, 4, 12, 4));
    else
        LocalisedLabel(object, "Text", txtID, 28, Placement::Stretch(12, 4, 12, 4));
    return button;
}

engine::Button& CloseButton(engine::GameObject& parent, const std::string& name, const Placement& placement) {
    engine::GameObject& object = engine::AddUIObject(parent, name, placement);
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&Fill(object, kAccent, true));
    Label(object, "Cross", "X", 30, Placement::Stretch(), engine::TextAnchor::MiddleCenter, engine::Color::white());
    return button;
}

void CheckBox(engine::GameObject& parent, engine::Vector2 at) {
    // Both boxes share one spot and are left switched on, so the caller decides which one shows.
    // The frame is the outer box showing round the inset one: 36 less 4 on each side leaves a 28
    // wide hole, and less 6 a 24 wide tick.
    engine::GameObject& empty = Panel(parent, "Deselected", Placement::Centre({36, 36}, at), kMuted);
    Panel(empty, "Hole", Placement::Stretch(4, 4, 4, 4), kChoice);
    engine::GameObject& ticked = Panel(parent, "Checkbox", Placement::Centre({36, 36}, at), kInk);
    Panel(ticked, "Tick", Placement::Stretch(6, 6, 6, 6), kChosen);
}

}  // namespace screenkit
