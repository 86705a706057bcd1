// The parts every screen template is built from, drawn with the art kit (data/Art/Kit/) in the palette of the art
// guide, so that a factory reads as a description of its screen: backdrops and dimmed layers, popup cards, labels
// (fixed, or localised by a text id), buttons that look pressable, the close cross, check boxes, the name field,
// and the binding of a control to its screen component's handler.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPlacement.h"

namespace game::screenkit {

// --- The palette (art guide names) and the roles screens give it ----------------------------------------------
inline const engine::Color kInk{0x2B / 255.0f, 0x2D / 255.0f, 0x42 / 255.0f, 1};
inline const engine::Color kPaper{1, 0xF8 / 255.0f, 0xEC / 255.0f, 1};
inline const engine::Color kSky{0x8F / 255.0f, 0xD3 / 255.0f, 1, 1};
inline const engine::Color kGrass{0x7B / 255.0f, 0xD3 / 255.0f, 0x89 / 255.0f, 1};
inline const engine::Color kSun{1, 0xC9 / 255.0f, 0x3C / 255.0f, 1};
inline const engine::Color kTangerine{1, 0x8A / 255.0f, 0x3D / 255.0f, 1};
inline const engine::Color kBerry{0xF2 / 255.0f, 0x5C / 255.0f, 0x8A / 255.0f, 1};
inline const engine::Color kGrape{0x8E / 255.0f, 0x6C / 255.0f, 0xDF / 255.0f, 1};
inline const engine::Color kSea{0x3D / 255.0f, 0xA5 / 255.0f, 0xD9 / 255.0f, 1};
inline const engine::Color kCloud{1, 1, 1, 1};

inline const engine::Color kDim{0, 0, 0, 0.6f};
inline const engine::Color kCard = kPaper;
inline const engine::Color kMuted{0.45f, 0.48f, 0.58f, 1};
inline const engine::Color kAccent = kTangerine;
inline const engine::Color kChoice = kCloud;
inline const engine::Color kChosen = kGrass;
inline const engine::Color kShadow{0, 0, 0, 0.15f};
inline const engine::Color kBand = kSky;
inline const engine::Color kField = kCloud;
inline const engine::Color kRowFace = kCloud;
inline const engine::Color kAccept = kGrass;
inline const engine::Color kWarm = kSun;
inline const engine::Color kDanger = kBerry;

// --- The art kit -----------------------------------------------------------------------------------------------
namespace art {
inline constexpr const char* kPanel = "Art/Kit/Panel";
inline constexpr const char* kPanelHeader = "Art/Kit/PanelHeader";
inline constexpr const char* kCard = "Art/Kit/Card";
inline constexpr const char* kCardSelected = "Art/Kit/CardSelected";
inline constexpr const char* kTile = "Art/Kit/Tile";
inline constexpr const char* kToast = "Art/Kit/Toast";
inline constexpr const char* kClose = "Art/Kit/Close";
inline constexpr const char* kRound = "Art/Kit/ButtonRound";
inline constexpr const char* kRoundBlue = "Art/Kit/ButtonRoundBlue";
inline constexpr const char* kCheckBox = "Art/Kit/CheckBox";
inline constexpr const char* kCheckBoxTicked = "Art/Kit/CheckBoxTicked";
inline constexpr const char* kPageDot = "Art/Kit/PageDot";
inline constexpr const char* kPageDotActive = "Art/Kit/PageDotActive";
inline constexpr const char* kProgressTrack = "Art/Kit/ProgressTrack";
inline constexpr const char* kProgressFill = "Art/Kit/ProgressFill";
inline constexpr const char* kBackdrop = "Art/Backgrounds/Meadow";
inline constexpr const char* kPopupBackdrop = "Art/Backgrounds/Popup";
// Nine-slice borders (left, bottom, right, top, in canvas units) of the stretchable pieces.
inline const engine::Vector4 kPanelBorder{40, 44, 40, 40};
inline const engine::Vector4 kCardBorder{34, 40, 34, 34};
inline const engine::Vector4 kTileBorder{22, 24, 22, 20};
inline const engine::Vector4 kButtonBorder{30, 26, 30, 22};
inline const engine::Vector4 kToastBorder{34, 24, 34, 22};
inline const engine::Vector4 kBarBorder{24, 18, 24, 18};
}  // namespace art

// What a text button says about itself: the main action (sun), a quieter one (sky), going on or saying yes
// (grass), or something that cannot be undone (berry).
enum class Look { Primary, Secondary, Go, Danger };
// The kit art of a look ("Art/Kit/ButtonPrimary"); its pressed and disabled drawings add "Pressed", "Disabled".
std::string ButtonArt(Look look);

// Swaps a kit button's art for its pressed and disabled drawings as the button's state changes.
class KitButtonArt : public engine::Component {
  public:
    std::string normal;  // the art path; "Pressed" and "Disabled" are appended for the other states
    engine::Vector4 border;
    void LateUpdate() override;

  private:
    std::string shown_;
};

// Keeps a drawing covering its parent's rectangle with its own aspect (a background: cut at the edges, never
// squeezed).
class CoverParent : public engine::Component {
  public:
    float aspect = 2;  // width / height of the drawing
    void LateUpdate() override;
};

// --- Pieces ----------------------------------------------------------------------------------------------------

engine::Image& Fill(engine::GameObject& object, engine::Color colour, bool blocksTouches = false);
// Kit art on `object`, nine-sliced when `border` is given.
engine::Image& Art(engine::GameObject& object, const std::string& path, engine::Vector4 border = {},
                   bool blocksTouches = false);
// Shows `on` on dot `current` of a row of page dots and `off` on the others; a dot showing its art already is left
// as it is, since a new art drops the cached picture.
void MarkPageDots(const std::vector<engine::Ref<engine::Image>>& dots, int current, const std::string& on,
                  const std::string& off);
// A popup's root: stretched over its parent, dimmed, catching every touch meant for what lies below.
engine::GameObject& Layer(engine::Transform* parent, const std::string& name);
// A full screen's root: the meadow drawn over the whole screen (cut, not squeezed), catching every touch.
engine::GameObject& Backdrop(engine::Transform* parent, const std::string& name);
// A rounded card of the kit, tinted by `colour` (the paper card when it is kCard), with its shadow and outline:
// the large panel for a stretched or big placement, a small tile otherwise.
engine::GameObject& Panel(engine::GameObject& parent, const std::string& name, const engine::Placement& placement,
                          engine::Color colour = kCard);
// A dimmed layer `name` with its centred card "WindowContent" (the kit panel with a sky band along the top).
engine::GameObject& Popup(engine::Transform* parent, const std::string& name, engine::Vector2 cardSize,
                          engine::GameObject*& card);
engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text, float size,
                    const engine::Placement& placement, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                    engine::Color colour = kInk);
// A label whose text follows the id in the language in force (`authored` until the table answers).
engine::Text& LocalisedLabel(engine::GameObject& parent, const std::string& name, const std::string& txtID, float size,
                             const engine::Placement& placement,
                             engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
engine::Text& LocalisedLabel(engine::GameObject& parent, const std::string& name, const std::string& txtID,
                             const std::string& authored, float size, const engine::Placement& placement,
                             engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A raised kit button with the caption child "Text" (localised when `txtID` is not empty), bold ink on the light
// looks and white with an ink edge on the strong ones.
engine::Button& TextButton(engine::GameObject& parent, const std::string& name, const engine::Placement& placement,
                           const std::string& caption, const std::string& txtID = "", Look look = Look::Primary);
// A round kit button showing the icon `iconArt` ("Art/Kit/IconHome").
engine::Button& IconButton(engine::GameObject& parent, const std::string& name, const engine::Placement& placement,
                           const std::string& iconArt, const std::string& buttonArt = art::kRound);
// The kit's dark rounded toast strip drawn on `toast`, with its one line of white text "Text"; touches go through.
engine::Text& Toast(engine::GameObject& toast);
// The close control: a cross on tangerine.
engine::Button& CloseButton(engine::GameObject& parent, const std::string& name, const engine::Placement& placement);
// The close control "btn_Close" on a card's top right corner (top left in right-to-left languages).
engine::Button& CloseButton(engine::GameObject& card);
// A check box as two siblings: "Checkbox", the ticked box, and "Deselected", the empty one.
void CheckBox(engine::GameObject& parent, engine::Vector2 at);
// The name field "InputField": a light rounded box with the typed text "Text" and the placeholder "Placeholder".
engine::InputField& NameField(engine::GameObject& parent, const engine::Placement& placement);

// Runs `handler` of `component` with the pressed control when the button is clicked.
template <class C>
void Bind(engine::Button& button, C& component, void (C::*handler)(engine::GameObject*)) {
    engine::Ref<C> self = &component;
    engine::Ref<engine::GameObject> pressed = &button.gameObject();
    button.onClick.AddListener([self, pressed, handler] {
        if (C* c = self.get())
            (c->*handler)(pressed.get());
    });
}
template <class C>
void Bind(engine::Button& button, C& component, void (C::*handler)()) {
    engine::Ref<C> self = &component;
    button.onClick.AddListener([self, handler] {
        if (C* c = self.get())
            (c->*handler)();
    });
}

}  // namespace game::screenkit
