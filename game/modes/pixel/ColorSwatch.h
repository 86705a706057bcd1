// One colour of the swatch row, made from "Prefabs/ColorSwatch": the tinted paint drop, its number "Id" and the
// selection ring "SelectedCircle". It toggles its number with the board's number button.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ColorSwatch : public engine::Component {
  public:
    int ID = 0;  // the colour number
    engine::Color SwatchColor;
    engine::Ref<engine::Text> _idObject;
    engine::Ref<engine::GameObject> _selectedCircle;
    // The older sprite variant's marks.
    bool isSelected = false;
    bool isCompleted = false;

    // Sets the number and the colour; the number is white on a dark colour.
    void SetData(int id, engine::Color colour);
    // The older variant: selecting a completed swatch does nothing.
    void SetSelected(bool selected);
    void SetCompleted();
    void OnNumberPressedEvent();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Subscription numbers_;
};
