// The building blocks the child-profile screen templates are laid out with: the dimmed layer and card of a popup,
// texts (plain or by text id), buttons with a label, the close cross and the name field.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPlacement.h"

namespace profileparts {

inline const engine::Color kDim{0, 0, 0, 0.6f};
inline const engine::Color kCard{1, 0.98f, 0.93f, 1};
inline const engine::Color kBand{0.36f, 0.62f, 0.93f, 1};
inline const engine::Color kInk{0.16f, 0.20f, 0.33f, 1};
inline const engine::Color kAccept{0.38f, 0.74f, 0.36f, 1};
inline const engine::Color kWarm{0.99f, 0.73f, 0.20f, 1};
inline const engine::Color kDanger{0.93f, 0.33f, 0.33f, 1};
inline const engine::Color kField{1, 1, 1, 1};
inline const engine::Color kRowFace{1, 1, 1, 1};

// A plain colour on `object`; with `catchesInput` it also takes the presses that land on it.
engine::Image& AddFill(engine::GameObject& object, engine::Color colour, bool catchesInput = false);
// A text element `name` under `parent`, showing `authored` until a text id replaces it.
engine::Text& AddText(engine::GameObject& parent, const std::string& name, const std::string& authored, float size,
                      const engine::Placement& placement,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// The same, kept in the language in force by the text id `txtID`.
engine::Text& AddLocalisedText(engine::GameObject& parent, const std::string& name, const std::string& txtID,
                               const std::string& authored, float size, const engine::Placement& placement,
                               engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A coloured button `name` with a localised label named "Text".
engine::Button& AddTextButton(engine::GameObject& parent, const std::string& name, const std::string& txtID,
                              const std::string& authored, const engine::Placement& placement, engine::Color face);
// The close cross "btn_Close" on the card's top right corner (top left in right-to-left languages).
engine::Button& AddCloseButton(engine::GameObject& card);
// The full-size dimmed layer `name` (taking every press) with its centred card "WindowContent" and a coloured band
// along the card's top.
engine::GameObject& AddPopup(engine::Transform* parent, const std::string& name, engine::Vector2 cardSize,
                             engine::GameObject*& card);
// The name field "InputField": a white box with the typed text "Text" and the placeholder "Placeholder".
engine::InputField& AddNameField(engine::GameObject& parent, const engine::Placement& placement);

}  // namespace profileparts
