// One cell of a pixel-art board, made from "Prefabs/Pixel": the face (the cell's own image, which alone catches
// presses and carries the name "pixelCell_<x>_<y>") and the number label "PixelId". It answers the
// board's four events while it is shown.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PixelManager;

class cellInfo : public engine::Component {
  public:
    engine::Ref<engine::Image> _primaryObj;  // the face; its colour is the fill
    // The cell's own outline, when its template gives it one ("Outline"); the screen's template draws the grid
    // lines once behind each board instead, which costs one graphic rather than one a cell.
    engine::Ref<engine::GameObject> _secondaryObj;
    engine::Ref<engine::Text> _idText;    // the number label
    engine::Ref<PixelManager> manager;    // the screen the cell belongs to
    engine::Ref<engine::Button> _button;  // the press and keyboard control of an answer cell

    bool _isFilled = false;
    bool _isQuestion = false;          // a cell of the preview board
    bool _isTextActive = true;         // the number label is meant to be shown
    int pixelId_x = 0, pixelId_y = 0;  // the pixel's column and row; row 0 is the bottom row
    int cellColorId = 0;               // the number shown; 0 outside the picture
    engine::Color32 cellColor;

    // Fills the record, writes the number and names the cell "pixelCell_<x>_<y>".
    void UpdateCelldetails(int x, int y, engine::Color32 colour, int colourId, bool isQuestion);
    // Colours an unfilled answer cell and reports it to the screen.
    void FillBlock();
    // Whether the cell is a pointer target (and its control interactable).
    void SetTakesPress(bool takesPress);
    bool takesPress() const;

    // The event reactions.
    void OnColorSelected(engine::Color colour);
    void OnNumberPressedEvent();
    void OnOutlineHideEvent();
    void OnHintEvent();

    // The face fades from `colour` at alpha 0 to full alpha over `seconds` (the hand's and the replay's reveal).
    void FadeFaceIn(engine::Color colour, float seconds);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Subscription selection_, numbers_, outline_, hint_;
    unsigned flash_ = 0;  // counts flashes, fades and the fill, so a late step of an older one changes nothing
};
