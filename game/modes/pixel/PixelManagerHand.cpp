// Pixel art: the hand that shows a first-time player how to colour, until the first press anywhere on the board,
// a swatch, the number or the hint button.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "game/core/device/ResolutionDetector.h"
#include "game/modes/PixelManager.h"
#include "game/modes/PreferenceKeys.h"
#include "game/modes/pixel/ColorSwatch.h"
#include "game/modes/pixel/PixelColours.h"
#include "game/modes/pixel/PixelHand.h"
#include "game/modes/pixel/cellInfo.h"

using game::PixelHand;

namespace {

// Hand offsets are given in steps of this many canvas units, so the fingertip lands just off the target's centre.
constexpr float kOffsetUnit = 30;

// The fallback of 1.775 lies above both thresholds used below, so without a detector the hand gets
// the offsets for wide screens.
float Aspect() {
    ResolutionDetector* detector = ResolutionDetector::Instance.get();
    return detector ? detector->AspectRatio : 1.775f;
}

// Offset from a swatch, in steps of kOffsetUnit. A 4:3 screen (1.33) takes the middle case: 0.3 ×
// 30 = 9 units right and 0.65 × 30 = 19.5 down.
engine::Vector2 SwatchOffset() {
    const float aspect = Aspect();
    if (aspect <= 1.1f)
        return {0.3f, -0.7f};
    if (aspect <= 1.5f)
        return {0.3f, -0.65f};
    return {0.5f, -1.0f};
}

// Used when the hand comes back from the cells. It differs from SwatchOffset only in the middle
// band, where the hand sits 18 units down instead of 19.5.
engine::Vector2 ReturnOffset() {
    const float aspect = Aspect();
    if (aspect <= 1.1f)
        return {0.3f, -0.7f};
    if (aspect <= 1.5f)
        return {0.3f, -0.6f};
    return {0.5f, -1.0f};
}

// The result is added to world positions, so canvas units are multiplied by the parent's world
// scale: steps of (0.5, -1) at scale 0.01 give (0.15, -0.3). The x scale serves both axes.
engine::Vector3 Offset(const engine::GameObject& hand, engine::Vector2 steps) {
    const engine::Transform* parent = hand.transform().parent();
    const float scale = parent ? parent->lossyScale().x : 1.0f;
    return {steps.x * kOffsetUnit * scale, steps.y * kOffsetUnit * scale, 0};
}

bool HandShown(const engine::Ref<engine::GameObject>& hand) {
    return hand && hand->activeSelf();
}

}  // namespace

// The component sits on the child named hand_click, and null comes back if the hand, that child or
// the component is absent, so callers test the result.
PixelHand* PixelManager::Hand() const {
    engine::GameObject* hand = _handHelp.get();
    engine::Transform* click = hand ? hand->transform().Find("hand_click") : nullptr;
    return click ? click->gameObject().GetComponent<PixelHand>() : nullptr;
}

void PixelManager::SetHelpPosition() {
    engine::GameObject* hand = _handHelp.get();
    if (!hand || _colorSwatches.empty() || !_colorSwatches.front())
        return;
    positionOfFirstObject = _colorSwatches.front()->transform().position();
    hand->transform().SetPosition(positionOfFirstObject + Offset(*hand, SwatchOffset()));
    // Restarts the demonstration only when the flag asks for it and no press has yet stored 1 in
    // the preference; otherwise the hand is just moved.
    if (isCalledFromResolution && engine::PlayerPrefs::GetInt(game::prefs::kPixelModeHandAvailable, 0) == 0) {
        // Has to come before ResetHintObjects, which does nothing while the hand is inactive.
        hand->SetActive(true);
        if (PixelHand* click = Hand())
            click->SetTrigger(PixelHand::kClickHint);
        _animationObjectIndex = 0;
        ResetHintObjects();
        isCalledFromResolution = false;
        Invoke("MakeHintIdleAndPlayMoveAnimation", 0.6f, [this] { MakeHintIdleAndPlayMoveAnimation(); });
    }
    // Comes after ResetHintObjects, which still needs the old list to whiten the cells the hand
    // had coloured.
    TakePixelsForHintAnimation(selectedColor);
}

// Collects up to three unfilled, numbered cells of the colour, in the board's child order. With no
// board the list stays empty, and the animation goes straight to its return branch.
void PixelManager::TakePixelsForHintAnimation(engine::Color colour) {
    _objectsForHint.clear();
    engine::GameObject* board = _pixelAnswerBoard.get();
    if (!board)
        return;
    for (engine::Transform* child : board->transform().children()) {
        if (_objectsForHint.size() >= 3)
            break;
        cellInfo* cell = child->gameObject().GetComponent<cellInfo>();
        if (cell && !cell->_isFilled && cell->cellColorId != 0 &&
            game::pixelcolours::Same(game::pixelcolours::FromBytes(cell->cellColor), colour))
            _objectsForHint.push_back(cell);
    }
}

void PixelManager::CheckForHandHelp() {
    engine::GameObject* hand = _handHelp.get();
    if (!hand)
        return;
    // Zero, also the default when nothing is stored, means the player still needs the hand. The
    // press handlers store 1 and then call this method, so the same call that shows the hand also
    // puts it away for good.
    if (engine::PlayerPrefs::GetInt(game::prefs::kPixelModeHandAvailable, 0) != 0) {
        hand->SetActive(false);
        return;
    }
    if (_colorSwatches.empty())
        return;  // nothing to point at yet
    hand->SetActive(true);
    hand->transform().SetAsLastSibling();
    if (PixelHand* click = Hand()) {
        click->machineEnabled = true;
        click->SetTrigger(PixelHand::kClickHint);
    }
    Invoke("MakeHintIdleAndPlayMoveAnimation", 0.6f, [this] { MakeHintIdleAndPlayMoveAnimation(); });
}

// One step of a loop that keeps rescheduling itself. Each call sends the hand to the next cell,
// about 2.1 s apart (0.5 delay, 1.0 move, 0.6 pause); once the list is used up, the hand returns
// to the first swatch and starts over. Hiding the hand ends the loop at the next check.
void PixelManager::MakeHintIdleAndPlayMoveAnimation() {
    if (!HandShown(_handHelp))
        return;
    engine::GameObject& hand = *_handHelp;
    if (PixelHand* click = Hand())
        click->SetTrigger(PixelHand::kIdle);
    // Destroyed cells are removed first because the entry picked below is dereferenced without a
    // test.
    std::erase_if(_objectsForHint, [](const engine::Ref<cellInfo>& c) { return !c; });
    engine::Ref<PixelManager> self = this;
    engine::Ref<engine::GameObject> handRef = &hand;
    if (_animationObjectIndex < static_cast<int>(_objectsForHint.size())) {
        engine::Ref<cellInfo> cell = _objectsForHint[_animationObjectIndex];
        const engine::Vector2 steps = Aspect() > 1.1f ? engine::Vector2{0.4f, -0.85f} : engine::Vector2{0.4f, -0.6f};
        const engine::Vector3 from = hand.transform().position();
        const engine::Vector3 to = cell->transform().position() + Offset(hand, steps);
        ++_animationObjectIndex;
        engine::tween::Value(from, to, 1.0f,
                             [handRef](engine::Vector3 p) {
                                 if (engine::GameObject* h = handRef.get())
                                     h->transform().SetPosition(p);
                             })
            .SetDelay(0.5f)
            .OnComplete([self, handRef, cell] {
                PixelManager* screen = self.get();
                // The player may have pressed during the 1.5 s trip. The handlers have then
                // whitened the cells and hidden the hand, so colouring this one now would leave a
                // false fill behind.
                if (!screen || !HandShown(handRef))
                    return;
                if (cellInfo* c = cell.get(); c && !c->_isFilled) {
                    // Only a demonstration: ResetHintObjects turns the face white again as long as
                    // the cell is not filled.
                    c->FadeFaceIn(game::pixelcolours::FromBytes(c->cellColor), 0.5f);
                    if (engine::Text* label = c->_idText.get())
                        label->gameObject().SetActive(false);
                }
                if (PixelHand* click = screen->Hand())
                    click->SetTrigger(PixelHand::kClickHint);
                screen->Invoke("MakeHintIdleAndPlayMoveAnimation", 0.6f,
                               [screen] { screen->MakeHintIdleAndPlayMoveAnimation(); });
            });
        return;
    }
    Invoke("MakeHintIdleAndPlayMoveAnimation", 1.0f, [this] {
        if (!HandShown(_handHelp))
            return;
        // ResetColors may have put another swatch first since the last round, so the position is
        // read again; with no swatch the last known one is kept.
        if (!_colorSwatches.empty() && _colorSwatches.front())
            positionOfFirstObject = _colorSwatches.front()->transform().position();
        _handHelp->transform().SetPosition(positionOfFirstObject + Offset(*_handHelp, ReturnOffset()));
        if (PixelHand* click = Hand())
            click->SetTrigger(PixelHand::kClickHint);
        _animationObjectIndex = 0;
        // Must run before TakePixelsForHintAnimation replaces the list, or the cells just shown
        // would keep their colour.
        ResetHintObjects();
        TakePixelsForHintAnimation(selectedColor);
        Invoke("MakeHintIdleAndPlayMoveAnimation", 0.75f, [this] { MakeHintIdleAndPlayMoveAnimation(); });
    });
}

// Takes back what the hand coloured and leaves cells the player has filled alone. It works only
// while the hand is visible, so handlers must call it before CheckForHandHelp hides the hand.
void PixelManager::ResetHintObjects() {
    if (!HandShown(_handHelp))
        return;
    for (const auto& ref : _objectsForHint)
        if (cellInfo* cell = ref.get(); cell && !cell->_isFilled) {
            cell->FadeFaceIn({1, 1, 1, 1}, 0);
            if (engine::Image* face = cell->_primaryObj.get())
                face->SetColor({1, 1, 1, 1});
            // The animation hid this label; it returns only if numbers are switched on at the
            // moment.
            if (engine::Text* label = cell->_idText.get())
                label->gameObject().SetActive(isNumberActive);
        }
}
