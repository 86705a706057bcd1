/*
 * Shows one numbered colour swatch: it finds its label and ring by child name, fills in number and
 * colour, and shows the ring while selected. Completion is final, as nothing here clears it and
 * SetSelected then does nothing.
 */
#include "game/modes/pixel/ColorSwatch.h"

#include <string>

#include "engine/core/Transform.h"
#include "game/modes/PixelManager.h"
#include "game/modes/pixel/PixelColours.h"

void ColorSwatch::Awake() {
    if (engine::Transform* id = transform().Find("Id"))
        _idObject = id->gameObject().GetComponent<engine::Text>();
    if (engine::Transform* ring = transform().Find("SelectedCircle"))
        _selectedCircle = &ring->gameObject();
}

void ColorSwatch::OnEnable() {
    // The callback captures this, so OnDisable drops the subscription; a disabled swatch therefore
    // misses presses and its label keeps its state.
    numbers_ = engine::Subscription(PixelManager::OnNumberPressedEvent, [this] { OnNumberPressedEvent(); });
}

void ColorSwatch::OnDisable() {
    numbers_.reset();
}

void ColorSwatch::SetData(int id, engine::Color colour) {
    ID = id;
    SwatchColor = colour;
    if (auto* image = GetComponent<engine::Image>())
        image->SetColor(colour);
    if (engine::Text* label = _idObject.get()) {
        label->SetText(std::to_string(id));
        // Only dark swatches change the label to white; on a light one it keeps the colour it had.
        if (game::pixelcolours::IsDark(game::pixelcolours::ToBytes(colour)))
            label->SetColor({1, 1, 1, 1});
    }
}

void ColorSwatch::SetSelected(bool selected) {
    if (isCompleted)
        return;
    isSelected = selected;
    if (engine::GameObject* ring = _selectedCircle.get())
        ring->SetActive(selected);
}

void ColorSwatch::SetCompleted() {
    isCompleted = true;
    isSelected = false;
    if (engine::GameObject* ring = _selectedCircle.get())
        ring->SetActive(false);
}

void ColorSwatch::OnNumberPressedEvent() {
    if (engine::Text* label = _idObject.get())
        label->gameObject().SetActive(!label->gameObject().activeSelf());
}
