/*
 * Builds the interface pieces of profile screens in code: a dimmed popup with its card, texts,
 * buttons and a name field. The larger builders are put together from AddFill and AddText. Each
 * piece is added under the parent it is given and returned by reference, so the caller can adjust
 * it further. Some child names are fixed here because other code looks them up.
 */
#include "game/core/profiles/screens/ProfileScreenParts.h"

#include "engine/ui/Outline.h"
#include "game/content/locales/LocaleText_uGUI.h"
#include "game/content/rtl/LTR_RTL_Arabic.h"

namespace profileparts {

using engine::Placement;

engine::Image& AddFill(engine::GameObject& object, engine::Color colour, bool catchesInput) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor(colour);
    // A button or field needs true here, as its fill is the graphic that receives the press;
    // decoration passes presses on.
    image.SetRaycastTarget(catchesInput);
    return image;
}

engine::Text& AddText(engine::GameObject& parent, const std::string& name, const std::string& authored, float size,
                      const Placement& placement, engine::TextAnchor alignment) {
    engine::GameObject& object = engine::AddUIObject(parent, name, placement);
    auto& text = object.AddComponent<engine::Text>();
    text.SetText(authored);
    text.SetFontSize(size);
    text.SetColor(kInk);
    text.SetAlignment(alignment);
    // Presses go through the label to the button or field beneath it.
    text.SetRaycastTarget(false);
    text.SetVerticalOverflow(engine::VerticalWrapMode::Overflow);  // scripts with tall lines are not cut off
    return text;
}

engine::Text& AddLocalisedText(engine::GameObject& parent, const std::string& name, const std::string& txtID,
                               const std::string& authored, float size, const Placement& placement,
                               engine::TextAnchor alignment) {
    engine::Text& text = AddText(parent, name, authored, size, placement, alignment);
    // AddText has already put the authored wording in place, so the label is not blank before the
    // locale element acts on its id.
    text.gameObject().AddComponent<LocaleText_uGUI>().txtID = txtID;
    return text;
}

engine::Button& AddTextButton(engine::GameObject& parent, const std::string& name, const std::string& txtID,
                              const std::string& authored, const Placement& placement, engine::Color face) {
    engine::GameObject& object = engine::AddUIObject(parent, name, placement);
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&AddFill(object, face, true));
    // ProfileNameButton::Show finds the label by the name "Text" and switches its outline; under
    // another name the outline would silently stop following the button.
    engine::Text& label = AddLocalisedText(object, "Text", txtID, authored, 30, Placement::Stretch(10, 4, 10, 4));
    label.SetColor(engine::Color::white());
    auto& outline = label.gameObject().AddComponent<engine::Outline>();
    outline.SetEffectColor(kInk);
    outline.SetEffectDistance({1.5f, -1.5f});
    return button;
}

engine::Button& AddCloseButton(engine::GameObject& card) {
    engine::GameObject& object = engine::AddUIObject(card, "btn_Close", Placement::TopRight({-22, -22}, {64, 64}));
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&AddFill(object, kDanger, true));
    engine::Text& cross = AddText(object, "Cross", "X", 36, Placement::Stretch());
    cross.SetColor(engine::Color::white());
    cross.SetFontStyle(engine::FontStyle::Bold);
    // Sits on the button object, not on the cross, so the whole button changes sides.
    object.AddComponent<LTR_RTL_Arabic>();  // the other top corner in right-to-left languages
    return button;
}

// Returns the full-size root and writes the card into `card`, whatever it held before; content
// belongs on the card.
engine::GameObject& AddPopup(engine::Transform* parent, const std::string& name, engine::Vector2 cardSize,
                             engine::GameObject*& card) {
    engine::GameObject& root = engine::GameObject::CreateUI(name, parent);
    engine::Place(root, Placement::Stretch());
    // The dimming fill catches input, so presses beside the card do not reach the screen
    // underneath.
    AddFill(root, kDim, true);
    card = &engine::AddUIObject(root, "WindowContent", Placement::Centre(cardSize));
    AddFill(*card, kCard, true);
    // Takes its width from the card: a card 640 wide gets a strip of 640 by 14.
    engine::GameObject& band = engine::AddUIObject(*card, "Band", Placement::Top(0, {cardSize.x, 14}));
    AddFill(band, kBand);
    return root;
}

engine::InputField& AddNameField(engine::GameObject& parent, const Placement& placement) {
    engine::GameObject& object = engine::AddUIObject(parent, "InputField", placement);
    auto& field = object.AddComponent<engine::InputField>();
    field.SetTargetGraphic(&AddFill(object, kField, true));
    // The rim copies the width in `placement`, so that has to be a real size: 480 gives a rim of
    // 480 by 4.
    engine::GameObject& rim = engine::AddUIObject(object, "Rim", Placement::Bottom(0, {placement.size.x, 4}));
    AddFill(rim, kBand);
    engine::Text& placeholder = AddLocalisedText(object, "Placeholder", "txtEnterChildName", "Child's name", 30,
                                                 Placement::Stretch(20, 4, 20, 4), engine::TextAnchor::MiddleLeft);
    // The ink colour at 45% opacity, which sets the prompt apart from a typed name.
    placeholder.SetColor({kInk.r, kInk.g, kInk.b, 0.45f});
    // Has the same margins as the placeholder, so a typed name starts where the prompt stood.
    engine::Text& typed =
        AddText(object, "Text", "", 32, Placement::Stretch(20, 4, 20, 4), engine::TextAnchor::MiddleLeft);
    field.SetTextComponent(&typed);
    field.SetPlaceholder(&placeholder);
    return field;
}

}  // namespace profileparts
