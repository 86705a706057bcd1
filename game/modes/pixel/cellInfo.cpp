/*
 * Keeps one board cell's face, number label and press control in step with the screen's events.
 * UpdateCelldetails gives the cell its pixel and closes it to presses; a colour selection opens
 * the answer cells of that colour, and FillBlock closes the cell again and reports it to the
 * screen. The fill, the hint flash and the fade all write the face's colour, the last two over
 * time, so they share flash_ as a ticket: a tween step writes only while its own ticket is the
 * current one.
 */
#include "game/modes/pixel/cellInfo.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/modes/PixelManager.h"
#include "game/modes/pixel/PixelColours.h"

namespace {
const engine::Color kWhite{1, 1, 1, 1};
}

void cellInfo::Awake() {
    _primaryObj = GetComponent<engine::Image>();
    if (engine::Transform* outline = transform().Find("Outline"))
        _secondaryObj = &outline->gameObject();
    if (engine::Transform* id = transform().Find("PixelId"))
        _idText = id->gameObject().GetComponent<engine::Text>();
    _button = GetComponent<engine::Button>();
    SetTakesPress(false);
}

void cellInfo::SetTakesPress(bool takesPress) {
    if (engine::Image* face = _primaryObj.get())
        face->SetRaycastTarget(takesPress);
    if (engine::Button* button = _button.get())
        button->SetInteractable(takesPress);
}

// Read from the face, which SetTakesPress changes together with the button; a cell without a face
// takes no press.
bool cellInfo::takesPress() const {
    const engine::Image* face = _primaryObj.get();
    return face && face->raycastTarget();
}

void cellInfo::OnEnable() {
    // Each handler captures a bare `this`, so OnDisable has to drop the subscriptions. A disabled
    // cell misses the selections made meanwhile and reacts to the next one.
    selection_ = engine::Subscription(PixelManager::OnColorSelection, [this](engine::Color c) { OnColorSelected(c); });
    numbers_ = engine::Subscription(PixelManager::OnNumberPressedEvent, [this] { OnNumberPressedEvent(); });
    outline_ = engine::Subscription(PixelManager::OnOutlineHideEvent, [this] { OnOutlineHideEvent(); });
    hint_ = engine::Subscription(PixelManager::OnHintEvent, [this] { OnHintEvent(); });
}

void cellInfo::OnDisable() {
    selection_.reset();
    numbers_.reset();
    outline_.reset();
    hint_.reset();
}

void cellInfo::UpdateCelldetails(int x, int y, engine::Color32 colour, int colourId, bool isQuestion) {
    _isQuestion = isQuestion;
    _isFilled = false;
    pixelId_x = x;
    pixelId_y = y;
    cellColorId = colourId;
    cellColor = colour;
    if (engine::Text* label = _idText.get()) {
        label->SetText(std::to_string(colourId));
        // White keeps the number readable on a dark preview cell; any other label keeps the colour
        // it already has.
        if (isQuestion && game::pixelcolours::IsDark(colour))
            label->SetColor(kWhite);
    }
    gameObject().SetName("pixelCell_" + std::to_string(x) + "_" + std::to_string(y));
    // Answer cells wait for their colour's selection; a preview cell never takes a press.
    SetTakesPress(false);
    // OnColorSelected passes over preview cells, so no selection makes this control interactable
    // again.
    if (isQuestion && _button)
        _button->SetEnabled(false);
}

void cellInfo::FillBlock() {
    // A second fill stops here, so the screen hears of each filled cell once.
    if (_isFilled)
        return;
    ++flash_;  // a hint flash under way ends here
    if (engine::Image* face = _primaryObj.get())
        face->SetColor(game::pixelcolours::FromBytes(cellColor));
    SetTakesPress(false);
    _isFilled = true;
    if (engine::Text* label = _idText.get())
        label->gameObject().SetActive(false);
    if (PixelManager* screen = manager.get())
        screen->RemoveColorSwatch(cellColor, this);
}

void cellInfo::OnColorSelected(engine::Color colour) {
    if (_isQuestion || _isFilled || cellColorId == 0)
        return;
    // Sets both ways: a newly selected colour opens its own cells and closes those of the colour
    // selected before.
    SetTakesPress(game::pixelcolours::Same(game::pixelcolours::FromBytes(cellColor), colour));
}

void cellInfo::OnNumberPressedEvent() {
    if (_isFilled)
        return;
    engine::Text* label = _idText.get();
    if (!label)
        return;
    // Toggles from the label's own state. With id 0 the label can be hidden here but not shown
    // again.
    if (label->gameObject().activeSelf())
        label->gameObject().SetActive(false);
    else if (cellColorId != 0)
        label->gameObject().SetActive(true);
    _isTextActive = label->gameObject().activeSelf();
}

void cellInfo::OnOutlineHideEvent() {
    if (engine::GameObject* outline = _secondaryObj.get())
        outline->SetActive(!outline->activeSelf());
}

void cellInfo::OnHintEvent() {
    if (_isQuestion || _isFilled || cellColorId == 0)
        return;
    engine::Image* face = _primaryObj.get();
    PixelManager* screen = manager.get();
    // Only unfilled answer cells of the colour now selected on the screen flash.
    if (!face || !screen || !game::pixelcolours::Same(game::pixelcolours::FromBytes(cellColor), screen->selectedColor))
        return;
    const engine::Color remembered = face->color();
    engine::Color shown = game::pixelcolours::FromBytes(cellColor);
    shown.a = 0;
    face->SetColor(shown);
    // The steps below compare this ticket with flash_. If the hint took 5 and a fill then moves
    // flash_ to 6, the late steps still run but leave the filled face alone.
    const unsigned flash = ++flash_;
    engine::Ref<cellInfo> self = this;
    // In over 0.3 s, out over 2 s, then the face it had.
    engine::tween::Value(0, 1, 0.3f, [self, flash, shown](float a) {
        cellInfo* cell = self.get();
        if (cell && cell->flash_ == flash)
            if (engine::Image* f = cell->_primaryObj.get())
                f->SetColor({shown.r, shown.g, shown.b, a});
    }).OnComplete([self, flash, shown, remembered] {
        // The second tween starts even when the first was overtaken, so its steps test the ticket
        // again.
        engine::tween::Value(1, 0, 2.0f, [self, flash, shown](float a) {
            cellInfo* cell = self.get();
            if (cell && cell->flash_ == flash)
                if (engine::Image* f = cell->_primaryObj.get())
                    f->SetColor({shown.r, shown.g, shown.b, a});
        }).OnComplete([self, flash, remembered] {
            cellInfo* cell = self.get();
            if (cell && cell->flash_ == flash) {
                cell->flash_ = 0;
                if (engine::Image* f = cell->_primaryObj.get())
                    f->SetColor(remembered);
            }
        });
    });
}

void cellInfo::FadeFaceIn(engine::Color colour, float seconds) {
    engine::Image* face = _primaryObj.get();
    if (!face)
        return;
    colour.a = 0;
    face->SetColor(colour);
    // Taking a new ticket also stops a hint flash under way from writing over this fade.
    const unsigned flash = ++flash_;
    engine::Ref<cellInfo> self = this;
    engine::tween::Value(0, 1, seconds, [self, flash, colour](float a) {
        cellInfo* cell = self.get();
        if (cell && cell->flash_ == flash)
            if (engine::Image* f = cell->_primaryObj.get())
                f->SetColor({colour.r, colour.g, colour.b, a});
    }).OnComplete([self, flash] {
        if (cellInfo* cell = self.get(); cell && cell->flash_ == flash)
            cell->flash_ = 0;
    });
}
