/*
 * Builds screen pieces by adding objects and components under a parent and returning references
 * for the caller to wire up. Larger pieces are made from smaller ones: a popup is a dimmed layer
 * with a card on it, and a text button is sliced art, a state swapper and a label. Two components
 * go on working after the build, both in LateUpdate: one picks a button's drawing from its state,
 * the other resizes a drawing to cover its parent.
 */
#include "game/core/ui/ScreenKit.h"

#include "engine/core/Transform.h"
#include "engine/ui/Outline.h"
#include "game/content/locales/LocaleText_uGUI.h"
#include "game/content/rtl/LTR_RTL_Arabic.h"

namespace game::screenkit {

using engine::Placement;

std::string ButtonArt(Look look) {
    switch (look) {
        case Look::Primary:
            return "Art/Kit/ButtonPrimary";
        case Look::Secondary:
            return "Art/Kit/ButtonSecondary";
        case Look::Go:
            return "Art/Kit/ButtonGo";
        case Look::Danger:
            return "Art/Kit/ButtonDanger";
    }
    // Reached only by a value outside the four looks, which then gets the primary art.
    return "Art/Kit/ButtonPrimary";
}

// Polls the button's state instead of listening for changes, so a builder only has to set
// `normal`, plus `border` for sliced art. Until `normal` is set nothing is touched.
void KitButtonArt::LateUpdate() {
    auto* button = gameObject().GetComponent<engine::Button>();
    auto* image = gameObject().GetComponent<engine::Image>();
    if (!button || !image || normal.empty())
        return;
    std::string wanted = normal;
    switch (button->currentSelectionState()) {
        case engine::Selectable::SelectionState::Pressed:
            wanted += "Pressed";
            break;
        case engine::Selectable::SelectionState::Disabled:
            wanted += "Disabled";
            break;
        // Every other state, such as highlighted, shows the plain drawing.
        default:
            break;
    }
    // `shown_` starts empty, so the first pass applies the art; after that the image is touched
    // only when the path changes.
    if (wanted != shown_) {
        shown_ = wanted;
        image->SetArt(wanted, border);
    }
}

void CoverParent::LateUpdate() {
    engine::RectTransform* rect = gameObject().rectTransform();
    if (!rect || aspect <= 0)
        return;
    const engine::Rect area = rect->parentRect();
    // A parent without a size yet is skipped and tried again next frame.
    if (area.width <= 0 || area.height <= 0)
        return;
    // Fits the width first and switches to the height if that leaves a gap. With aspect 2, a 1000
    // x 800 parent first gives 1000 x 500, which is too short, so the result is 1600 x 800 with
    // 300 cut from each side.
    engine::Vector2 size{area.width, area.width / aspect};
    if (size.y < area.height)
        size = {area.height * aspect, area.height};
    if (rect->sizeDelta() != size)
        rect->SetSizeDelta(size);
}

// Adds a new Image on each call. Art comes through here too, so an object that has had Art should
// be recoloured through the returned image, not filled again.
engine::Image& Fill(engine::GameObject& object, engine::Color colour, bool blocksTouches) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor(colour);
    image.SetRaycastTarget(blocksTouches);
    return image;
}

engine::Image& Art(engine::GameObject& object, const std::string& path, engine::Vector4 border, bool blocksTouches) {
    // A white tint leaves the drawing's own colours unchanged.
    engine::Image& image = Fill(object, engine::Color::white(), blocksTouches);
    image.SetArt(path, border);
    return image;
}

namespace {

// A big stretched panel draws its flat middle as a plain fill: only the rim comes from the art, so a card covering
// most of the screen costs little more than a rectangle of colour. The middle of the panel drawings is paper.
void FlatMiddle(engine::GameObject& panel, engine::Image& rim, engine::Vector4 border, engine::Color tint) {
    rim.SetFillCenter(false);
    // Inset by the slice borders, so the fill covers exactly the centre that the rim no longer
    // draws.
    engine::GameObject& middle =
        engine::AddUIObject(panel, "Middle", Placement::Stretch(border.x, border.y, border.z, border.w));
    // The image tint multiplies the rim's paper, so the same product is worked out here to make
    // the middle match; a tint of 0.5 grey gives a red of 0.5 in both.
    const engine::Color paper{kPaper.r * tint.r, kPaper.g * tint.g, kPaper.b * tint.b, tint.a};
    Fill(middle, paper);
    // First among the children, so that the panel's content is drawn over the fill.
    middle.transform().SetAsFirstSibling();
}

}  // namespace

engine::GameObject& Layer(engine::Transform* parent, const std::string& name) {
    engine::GameObject& root = engine::GameObject::CreateUI(name, parent);
    engine::Place(root, Placement::Stretch());
    Fill(root, kDim, true);
    return root;
}

engine::GameObject& Backdrop(engine::Transform* parent, const std::string& name) {
    engine::GameObject& root = engine::GameObject::CreateUI(name, parent);
    engine::Place(root, Placement::Stretch());
    Fill(root, kSky, true);  // under the drawing while it renders
    engine::GameObject& meadow = engine::AddUIObject(root, "Backdrop", Placement::Centre({2272, 1136}));
    Art(meadow, art::kBackdrop);
    // The drawing is 2272 x 1136, a ratio of 2; that size only holds until CoverParent's first
    // LateUpdate.
    meadow.AddComponent<CoverParent>().aspect = 2;
    return root;
}

engine::GameObject& Panel(engine::GameObject& parent, const std::string& name, const Placement& placement,
                          engine::Color colour) {
    engine::GameObject& panel = engine::AddUIObject(parent, name, placement);
    // A stretched panel is as big as its parent's rectangle allows; one over a parent not laid out yet is a screen's.
    engine::Vector2 size = placement.size;
    // With differing anchors placement.size does not give the panel's extent, so the laid-out
    // rectangle is measured instead.
    if (placement.anchorMin != placement.anchorMax) {
        const engine::Rect area = panel.rectTransform()->rect();
        size = {area.width, area.height};
        if (size.x <= 0 || size.y <= 0)
            size = {1e4f, 1e4f};
    }
    // Both sides have to reach their limit: 200 x 160 gets the panel art, a 600 x 120 row gets the
    // tile.
    const bool large = size.x >= 200 && size.y >= 160;
    engine::Image& image = Art(panel, large ? art::kPanel : art::kTile, large ? art::kPanelBorder : art::kTileBorder);
    // The art is already paper coloured, so tinting it with kCard would apply the paper twice;
    // white stands in for it.
    const engine::Color tint = colour == kCard ? engine::Color::white() : colour;
    image.SetColor(tint);
    if (large)
        FlatMiddle(panel, image, art::kPanelBorder, tint);
    return panel;
}

engine::GameObject& Popup(engine::Transform* parent, const std::string& name, engine::Vector2 cardSize,
                          engine::GameObject*& card) {
    engine::GameObject& root = Layer(parent, name);
    // `card` is an out parameter: whatever the caller had in it is overwritten.
    card = &engine::AddUIObject(root, "WindowContent", Placement::Centre(cardSize));
    engine::Image& rim = Art(*card, art::kPanelHeader, art::kPanelBorder, true);
    FlatMiddle(*card, rim, art::kPanelBorder, engine::Color::white());
    return root;
}

engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text, float size,
                    const Placement& placement, engine::TextAnchor alignment, engine::Color colour) {
    engine::GameObject& object = engine::AddUIObject(parent, name, placement);
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(colour);
    label.SetAlignment(alignment);
    // Text never takes touches, so a tap on a caption reaches the button's own image.
    label.SetRaycastTarget(false);
    label.SetVerticalOverflow(engine::VerticalWrapMode::Overflow);  // tall scripts are not cut off
    return label;
}

engine::Text& Toast(engine::GameObject& toast) {
    Art(toast, art::kToast, art::kToastBorder);
    // Starts empty for the caller to fill. The larger bottom inset, 10 against 4, lifts the line
    // slightly above the middle.
    engine::Text& text = Label(toast, "Text", "", 26, Placement::Stretch(24, 10, 24, 4),
                               engine::TextAnchor::MiddleCenter, engine::Color::white());
    return text;
}

engine::Text& LocalisedLabel(engine::GameObject& parent, const std::string& name, const std::string& txtID, float size,
                             const Placement& placement, engine::TextAnchor alignment) {
    return LocalisedLabel(parent, name, txtID, "", size, placement, alignment);
}

engine::Text& LocalisedLabel(engine::GameObject& parent, const std::string& name, const std::string& txtID,
                             const std::string& authored, float size, const Placement& placement,
                             engine::TextAnchor alignment) {
    engine::Text& label = Label(parent, name, authored, size, placement, alignment);
    // Added after the authored text is set, so the label has something to show before the lookup.
    label.gameObject().AddComponent<LocaleText_uGUI>().txtID = txtID;
    return label;
}

engine::Button& TextButton(engine::GameObject& parent, const std::string& name, const Placement& placement,
                           const std::string& caption, const std::string& txtID, Look look) {
    engine::GameObject& object = engine::AddUIObject(parent, name, placement);
    auto& button = object.AddComponent<engine::Button>();
    // This image is the one part of the button that takes touches, as the label lets them through.
    button.SetTargetGraphic(&Art(object, ButtonArt(look), art::kButtonBorder, true));
    button.SetTransition(engine::Selectable::Transition::None);  // the art shows the state
    auto& swap = object.AddComponent<KitButtonArt>();
    // Needs the same path and border as the Art call above, or the first swap would change how the
    // button looks.
    swap.normal = ButtonArt(look);
    swap.border = art::kButtonBorder;
    // The caption sits on the raised face, above the lip.
    const Placement face = Placement::Stretch(16, 10, 16, 4);
    // Buttons 60 units or taller get 28, lower ones 24; this is also the upper limit for best fit
    // below.
    const float size = placement.size.y >= 60 ? 28 : 24;
    engine::Text& label = txtID.empty() ? Label(object, "Text", caption, size, face)
                                        : LocalisedLabel(object, "Text", txtID, caption, size, face);
    label.SetFontStyle(engine::FontStyle::Bold);
    // A long caption (some languages say more) shrinks to fit the face instead of spilling over it.
    label.SetVerticalOverflow(engine::VerticalWrapMode::Truncate);
    // Works together with Truncate, which replaces the Overflow set by Label: the text has to be
    // bounded by the face for shrinking to apply. It stops at 12, and what still does not fit is
    // cut.
    label.SetResizeTextForBestFit(true);
    label.SetResizeTextMinSize(12);
    label.SetResizeTextMaxSize(static_cast<int>(size));
    const bool strong = look == Look::Go || look == Look::Danger;
    // Set here because both label builders leave the text in kInk, which the strong looks replace
    // with white.
    label.SetColor(strong ? engine::Color::white() : kInk);
    auto& edge = label.gameObject().AddComponent<engine::Outline>();
    edge.SetEffectColor(strong ? kInk : engine::Color{1, 1, 1, 0.5f});
    edge.SetEffectDistance({1.5f, -1.5f});
    return button;
}

engine::Button& IconButton(engine::GameObject& parent, const std::string& name, const Placement& placement,
                           const std::string& iconArt, const std::string& buttonArt) {
    engine::GameObject& object = engine::AddUIObject(parent, name, placement);
    auto& button = object.AddComponent<engine::Button>();
    engine::Image& face = Art(object, buttonArt, {}, true);
    face.SetPreserveAspect(true);
    button.SetTargetGraphic(&face);
    button.SetTransition(engine::Selectable::Transition::None);
    // `border` stays empty, matching the unsliced face, so the swapped drawings are not sliced
    // either.
    object.AddComponent<KitButtonArt>().normal = buttonArt;
    // The shorter side sets the icon's size, so it fits a face that keeps its aspect: a 100 x 80
    // button gives an icon 46.4 square, raised by 2.4.
    const float side = std::min(placement.size.x, placement.size.y);
    engine::GameObject& icon =
        engine::AddUIObject(object, "Icon", Placement::Centre({side * 0.58f, side * 0.58f}, {0, side * 0.03f}));
    Art(icon, iconArt).SetPreserveAspect(true);
    return button;
}

engine::Button& CloseButton(engine::GameObject& parent, const std::string& name, const Placement& placement) {
    engine::GameObject& object = engine::AddUIObject(parent, name, placement);
    auto& button = object.AddComponent<engine::Button>();
    engine::Image& face = Art(object, art::kClose, {}, true);
    face.SetPreserveAspect(true);
    button.SetTargetGraphic(&face);
    button.SetTransition(engine::Selectable::Transition::None);
    object.AddComponent<KitButtonArt>().normal = art::kClose;
    return button;
}

engine::Button& CloseButton(engine::GameObject& card) {
    // Offsets run from the card's top right corner, 16 in and 14 down.
    engine::Button& button = CloseButton(card, "btn_Close", Placement::TopRight({-16, -14}, {76, 82}));
    button.gameObject().AddComponent<LTR_RTL_Arabic>();  // the other top corner in right-to-left languages
    return button;
}

// Both boxes start out visible at the same spot with the ticked one made second, so the caller has
// to show or hide them to match the value. Neither takes touches; the tap has to land on a graphic
// of the parent.
void CheckBox(engine::GameObject& parent, engine::Vector2 at) {
    engine::GameObject& empty = engine::AddUIObject(parent, "Deselected", Placement::Centre({40, 44}, at));
    Art(empty, art::kCheckBox).SetPreserveAspect(true);
    engine::GameObject& ticked = engine::AddUIObject(parent, "Checkbox", Placement::Centre({40, 44}, at));
    Art(ticked, art::kCheckBoxTicked).SetPreserveAspect(true);
}

engine::InputField& NameField(engine::GameObject& parent, const Placement& placement) {
    engine::GameObject& object = engine::AddUIObject(parent, "InputField", placement);
    auto& field = object.AddComponent<engine::InputField>();
    // The tile takes the tap for the whole field, since both texts let touches through.
    field.SetTargetGraphic(&Art(object, art::kTile, art::kTileBorder, true));
    engine::Text& placeholder = LocalisedLabel(object, "Placeholder", "txtEnterChildName", "Child's name", 30,
                                               Placement::Stretch(24, 10, 24, 4), engine::TextAnchor::MiddleLeft);
    // The ink colour at 45% opacity sets the hint apart from a typed name.
    placeholder.SetColor({kInk.r, kInk.g, kInk.b, 0.45f});
    // Same insets and alignment as the placeholder, so typing begins where the hint stood.
    engine::Text& typed =
        Label(object, "Text", "", 32, Placement::Stretch(24, 10, 24, 4), engine::TextAnchor::MiddleLeft);
    field.SetTextComponent(&typed);
    field.SetPlaceholder(&placeholder);
    return field;
}

void MarkPageDots(const std::vector<engine::Ref<engine::Image>>& dots, int current, const std::string& on,
                  const std::string& off) {
    // A dot that is gone is skipped but still counts as a position, so the others keep their page.
    // A `current` outside the row, such as -1, turns every dot off.
    for (size_t i = 0; i < dots.size(); ++i)
        if (engine::Image* dot = dots[i].get())
            if (const std::string& art = static_cast<int>(i) == current ? on : off; dot->art() != art)
                dot->SetArt(art, {});
}

}  // namespace game::screenkit
