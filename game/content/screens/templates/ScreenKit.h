// The parts the language screens' templates are built from, so that each factory reads as its layout: a dimmed
// layer, a card, labels (fixed, or localised by a text id), buttons with a caption child "Text", check boxes and
// the binding of a control to its screen component's handler.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPlacement.h"

namespace screenkit {

inline const engine::Color kDim{0, 0, 0, 0.6f};
inline const engine::Color kCard{1, 0.98f, 0.93f, 1};
inline const engine::Color kInk{0.16f, 0.20f, 0.33f, 1};
inline const engine::Color kMuted{0.45f, 0.48f, 0.58f, 1};
inline const engine::Color kAccent{1.0f, 0.62f, 0.05f, 1};
inline const engine::Color kButton{0.99f, 0.73f, 0.20f, 1};
inline const engine::Color kChoice{1, 1, 1, 1};
inline const engine::Color kChosen{0.38f, 0.74f, 0.36f, 1};
inline const engine::Color kShadow{0, 0, 0, 0.18f};

engine::Image& Fill(engine::GameObject& object, engine::Color colour, bool blocksTouches = false);
// A screen's root: stretched over its parent, dimmed, catching every touch meant for what lies below.
engine::GameObject& Layer(engine::Transform* parent, const std::string& name);
// A plain rectangle of colour.
engine::GameObject& Panel(engine::GameObject& parent, const std::string& name, const engine::Placement& placement,
                          engine::Color colour);
engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text, float size,
                    const engine::Placement& placement, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                    engine::Color colour = kInk);
// A label whose text follows the id in the language in force.
engine::Text& LocalisedLabel(engine::GameObject& parent, const std::string& name, const std::string& txtID, float size,
                             const engine::Placement& placement,
                             engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A coloured button with the caption child "Text" (localised when `txtID` is not empty).
engine::Button& TextButton(engine::GameObject& parent, const std::string& name, const engine::Placement& placement,
                           const std::string& caption, const std::string& txtID = "", engine::Color colour = kButton);
// A round close button with a cross.
engine::Button& CloseButton(engine::GameObject& parent, const std::string& name, const engine::Placement& placement);
// A check box as two siblings: "Checkbox", the ticked box, and "Deselected", the empty one.
void CheckBox(engine::GameObject& parent, engine::Vector2 at);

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

}  // namespace screenkit
