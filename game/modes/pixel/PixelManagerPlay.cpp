// Pixel art: selecting a colour, filling cells by press and drag, the end of a colour, the number and hint
// buttons and the mode's sounds.
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/EventSystem.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/OneShotClips.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/keyboard/KeyboardNavigationController.h"
#include "game/modes/PixelManager.h"
#include "game/modes/PreferenceKeys.h"
#include "game/modes/pixel/ColorSwatch.h"
#include "game/modes/pixel/PixelColours.h"
#include "game/modes/pixel/cellInfo.h"

namespace {

void PressFeedback(engine::GameObject* control) {
    if (GameUIController* controller = GameUIController::Instance.get())
        controller->Object_Scale_Animation(control, 0);
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->PlayButtonClickSound();
}

// The cell the pointer is over, when it is one.
std::string CellNameUnder(const engine::PointerEventData& eventData) {
    engine::GameObject* under = eventData.pointerCurrentRaycast.gameObject.get();
    if (!under || under->name().find("pixelCell_") == std::string::npos)
        return {};
    return under->name();
}

}  // namespace

// Moves the keyboard focus to the first answer cell, in list order, that takes a press. If none
// does, the focus stays where it was.
void PixelManager::FocusNextCell() {
    if (!KeyboardNavigationController::isKeyBoardNavigation)
        return;
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events)
        return;
    for (const auto& ref : _cellInformation)
        if (cellInfo* cell = ref.get(); cell && !cell->_isQuestion && cell->takesPress()) {
            events->SetSelectedGameObject(&cell->gameObject());
            return;
        }
}

void PixelManager::PlaySound(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (!clip || !game::audio::SoundOn())
        return;
    // Counts by clip name, starting from 0 for a new name. A clip is counted even without an audio
    // source, but not while sound is off.
    ++soundsPlayed[clip->name()];
    if (engine::AudioSource* source = _audioSource.get())
        source->PlayOneShot(clip);
}

// Question cells share the list with answer cells and are passed over. Returns null when no name
// matches, which FillCell accepts.
cellInfo* PixelManager::AnswerCell(const std::string& name) const {
    for (const auto& ref : _cellInformation)
        if (cellInfo* cell = ref.get(); cell && !cell->_isQuestion && cell->gameObject().name() == name)
            return cell;
    return nullptr;
}

void PixelManager::OnColorClick(engine::GameObject* swatch, engine::Color32 colour, const std::string& swatchName) {
    ResetHintObjects();
    PressFeedback(swatch);
    for (const auto& ref : _colorSwatches)
        if (ColorSwatch* each = ref.get())
            if (engine::GameObject* ring = each->_selectedCircle.get())
                ring->SetActive(each->gameObject().name() == swatchName);
    selectedColor = game::pixelcolours::FromBytes(colour);
    // Has to precede FocusNextCell, which looks for cells that take a press, and those depend on
    // the selected colour.
    OnColorSelection.Invoke(selectedColor);
    // Stored before CheckForHandHelp reads it, so that call hides the hand now and on later runs.
    engine::PlayerPrefs::SetInt(game::prefs::kPixelModeHandAvailable, 1);
    CheckForHandHelp();
    // From the keyboard, Enter on a swatch goes on to its first cell.
    FocusNextCell();
}

void PixelManager::FillCell(cellInfo* cell) {
    // Only a cell of the selected colour takes a press (its face is then a pointer target).
    if (cell && cell->takesPress())
        cell->FillBlock();
}

// A press on a cell of the wrong colour still taps and dismisses the hand; only FillCell turns it
// away. OnCellKeyPressed differs, as it ignores such a cell from the start.
void PixelManager::OnPointerDown(engine::PointerEventData& eventData) {
    if (!InputController::canInput())
        return;
    const std::string name = CellNameUnder(eventData);
    if (name.empty())
        return;
    ResetHintObjects();
    engine::PlayerPrefs::SetInt(game::prefs::kPixelModeHandAvailable, 1);
    CheckForHandHelp();
    PlaySound(_tapSound);
    isSwatchUpdates = false;
    // Remembered so that OnDrag does not repeat the tap while the pointer stays on this cell.
    _lastDragged = name;
    FillCell(AnswerCell(name));
}

void PixelManager::OnCellKeyPressed(cellInfo& cell) {
    if (!InputController::canInput() || !cell.takesPress())
        return;
    ResetHintObjects();
    engine::PlayerPrefs::SetInt(game::prefs::kPixelModeHandAvailable, 1);
    CheckForHandHelp();
    PlaySound(_tapSound);
    isSwatchUpdates = false;
    _lastDragged = cell.gameObject().name();
    FillCell(&cell);
    // The filled cell is done with, so the focus moves on and repeated key presses can colour one
    // cell after another.
    FocusNextCell();
}

// Fills without a sound and leaves _lastDragged alone, so if the pointer has already reached
// another cell, the next OnDrag gives the tap.
void PixelManager::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!InputController::canInput())
        return;
    const std::string name = CellNameUnder(eventData);
    if (name.empty())
        return;
    FillCell(AnswerCell(name));
}

void PixelManager::OnDrag(engine::PointerEventData& eventData) {
    // After ResetColors has chosen a new colour, a drag still under way is ignored until the next
    // press clears the flag, so the same stroke does not run on into that colour.
    if (!InputController::canInput() || isSwatchUpdates)
        return;
    const std::string name = CellNameUnder(eventData);
    if (name.empty())
        return;
    if (name != _lastDragged)
        PlaySound(_tapSound);
    _lastDragged = name;
    FillCell(AnswerCell(name));
}

// Counts a filled pixel and, when its colour is complete, removes the swatch and schedules
// ResetColors. With 12 cells in a group, calls 1 to 11 only count and the 12th removes the swatch.
void PixelManager::RemoveColorSwatch(engine::Color32 colour, cellInfo* pixel) {
    const int number = ColourNumber(game::pixelcolours::FromBytes(colour));
    // Zero means the colour has no number; such a pixel is neither counted nor replayed.
    if (number == 0)
        return;
    // Each cell must be reported once: a repeat would raise the count, take the swatch away early
    // and put the cell into the replay twice.
    const int filled = ++FilledColorsCount[number];
    _fillSequencePixels.push_back(pixel);
    if (filled != static_cast<int>(PixelGroups[number].size()))
        return;
    for (auto it = _colorSwatches.begin(); it != _colorSwatches.end(); ++it)
        if (ColorSwatch* swatch = it->get(); swatch && swatch->ID == number) {
            // Taken before the erase, which invalidates the iterator; for the same reason the loop
            // must break afterwards.
            engine::GameObject& object = swatch->gameObject();
            _colorSwatches.erase(it);
            // Out of the row now, so the layout and the next selection see it gone.
            object.transform().SetParent(nullptr, false);
            engine::Destroy(&object);
            break;
        }
    Invoke("ResetColors", 0.2f, [this] { ResetColors(); });
}

// Runs 0.2 s after a colour is finished and either selects the first remaining swatch or, with
// none left, ends the picture.
void PixelManager::ResetColors() {
    // Dead entries go first, because an empty list means the picture is finished and the front
    // swatch is dereferenced below without a test.
    std::erase_if(_colorSwatches, [](const engine::Ref<ColorSwatch>& s) { return !s; });
    if (_colorSwatches.empty()) {
        // Two colours finished within 0.2 s can leave two of these calls waiting; the flag lets
        // only the first start the ending.
        if (!isGameCompleted)
            OnComplete();
        return;
    }
    isSwatchUpdates = true;
    ColorSwatch* first = _colorSwatches.front().get();
    selectedColor = first->SwatchColor;
    OnColorSelection.Invoke(selectedColor);
    for (const auto& ref : _colorSwatches)
        if (ColorSwatch* each = ref.get())
            if (engine::GameObject* ring = each->_selectedCircle.get())
                ring->SetActive(each == first);
    FocusNextCell();
}

void PixelManager::OnNumberButtonPressed(engine::GameObject* btn) {
    // Uses the value from before the flip: if numbers are on, child 0 is shown and child 1 hidden,
    // and then the flag turns off.
    if (engine::GameObject* button = _numberButton.get(); button && button->transform().childCount() >= 2) {
        button->transform().GetChild(0)->gameObject().SetActive(isNumberActive);
        button->transform().GetChild(1)->gameObject().SetActive(!isNumberActive);
    }
    PressFeedback(btn);
    isNumberActive = !isNumberActive;
    // Comes after the flip so that labels hidden by the hand return according to the new setting.
    ResetHintObjects();
    OnNumberPressedEvent.Invoke();
    engine::PlayerPrefs::SetInt(game::prefs::kPixelModeHandAvailable, 1);
    CheckForHandHelp();
}

void PixelManager::OnHintButtonPressed(engine::GameObject* btn) {
    if (!InputController::canInput())
        return;
    ResetHintObjects();
    if (InputController* gate = InputController::Instance()) {
        if (KeyboardNavigationController::isKeyBoardNavigation)
            gate->DisableInputForDelayKeyBoard(2.5f);
        else
            gate->DisableInputForDelay(2.5f);
    }
    PressFeedback(btn);
    engine::PlayerPrefs::SetInt(game::prefs::kPixelModeHandAvailable, 1);
    CheckForHandHelp();
    // Raised last, when the cells coloured by the hand are white again and the hand is hidden, so
    // listeners do not meet a half-shown demonstration.
    OnHintEvent.Invoke();
}
