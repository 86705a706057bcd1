// Pixel art: the finished picture (the panels move, the grid lines go, the cells are replayed in the order they
// were filled), the next button and the clearing of the boards for the next picture.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/helpers/ExtentionMenthods.h"
#include "game/core/keyboard/KeyboardNavigationController.h"
#include "game/modes/PixelManager.h"
#include "game/modes/pixel/ColorSwatch.h"
#include "game/modes/pixel/PixelColours.h"
#include "game/modes/pixel/cellInfo.h"

namespace {

// Seconds between the starts of two successive cells, so 100 filled cells take 4 s to replay
// before the next button comes.
constexpr float kReplayStep = 0.04f;

// Falls back to 1136 units when the controller, its canvas or the canvas rect is absent, so
// OnComplete still has a finite target for the right panel.
float CanvasWidthOf(const PixelManager&) {
    GameUIController* controller = GameUIController::Instance.get();
    engine::GameObject* canvas = controller ? controller->UICanvas.get() : nullptr;
    return canvas && canvas->rectTransform() ? canvas->rectTransform()->rect().width : 1136;
}

void ClearChildren(engine::GameObject* parent) {
    if (!parent)
        return;
    // The loop detaches every child, which changes the parent's own list, so it walks a separate
    // vector taken beforehand.
    std::vector<engine::Transform*> children = parent->transform().children();
    for (engine::Transform* child : children) {
        // Out of the layout at once; the object itself goes at the end of the frame.
        child->gameObject().SetActive(false);
        // Destroy is deferred, so a child left attached would still turn up in children() for the
        // rest of the frame, for instance when TakePixelsForHintAnimation walks the answer board.
        child->SetParent(nullptr, false);
        engine::Destroy(&child->gameObject());
    }
}

// Slides a rect to an anchored position over `seconds`; `done` runs when it arrives and the rect still exists.
void Slide(engine::RectTransform& rect, engine::Vector2 to, float seconds, bool linear, std::function<void()> done) {
    // The object can be destroyed while the tween runs, so the callbacks hold a Ref and fetch the
    // rect again at each step instead of keeping the reference passed in.
    engine::Ref<engine::GameObject> object = &rect.gameObject();
    // The start is read once, here. For a move from y = -200 to 0, t = 0.25 gives -200 + 200 ×
    // 0.25 = -150.
    const engine::Vector2 from = rect.anchoredPosition();
    auto tween = engine::tween::Value(0, 1, seconds, [object, from, to](float t) {
        if (engine::GameObject* o = object.get())
            if (engine::RectTransform* r = o->rectTransform())
                r->SetAnchoredPosition(from + (to - from) * t);
    });
    if (linear)
        tween.SetEase(engine::Ease::Linear);
    tween.OnComplete([object, done = std::move(done)] {
        if (object && done)
            done();
    });
}

}  // namespace

// Starts a chain in which each stage launches the next: the right panel slides, its arrival
// whitens the cells and starts the replay, and the end of the replay calls OnNextButtonEnable.
// ResetColors calls this when no swatch is left.
void PixelManager::OnComplete() {
    // Set before anything else because ResetColors tests it, so another pending ResetColors cannot
    // start the ending twice.
    isGameCompleted = true;
    if (!_motivationSounds.empty()) {
        // Picks a random sound by shuffling the member list itself and taking its head; the
        // emptiness test above is needed because front() on an empty vector is undefined.
        ExtentionMenthods::Shuffle(_motivationSounds);
        PlaySound(_motivationSounds.front());
    }
    engine::Ref<PixelManager> self = this;
    // The left panel is switched off only once it has slid out; ResetGameData switches it on again
    // for the next picture.
    if (engine::GameObject* left = LeftPanel())
        if (engine::RectTransform* rect = left->rectTransform()) {
            engine::Ref<engine::GameObject> leftRef = left;
            Slide(*rect, {-500, 0}, 0.5f, false, [leftRef] {
                if (engine::GameObject* l = leftRef.get())
                    l->SetActive(false);
            });
        }
    // The first control of the screen takes the keyboard focus.
    if (KeyboardNavigationController::isKeyBoardNavigation)
        if (engine::EventSystem* events = engine::EventSystem::current())
            if (auto* first = gameObject().GetComponentInChildren<engine::Selectable>())
                events->SetSelectedGameObject(&first->gameObject());
    engine::GameObject* right = RightPanel();
    engine::RectTransform* rect = right ? right->rectTransform() : nullptr;
    // Without a right panel there is no arrival to hang the rest on, so the replay, sound and
    // confetti are skipped and the player still gets the next button.
    if (!rect) {
        OnNextButtonEnable();
        return;
    }
    // The target is minus half the canvas width, so a canvas 1136 wide gives x = -568. The
    // callback checks the screen through a Ref because it may be gone 0.5 s later.
    Slide(*rect, {-CanvasWidthOf(*this) / 2, 0}, 0.5f, false, [self] {
        PixelManager* screen = self.get();
        if (!screen)
            return;
        // Slide moves only x and y, so z is put to 0 here.
        if (engine::GameObject* r = screen->RightPanel())
            if (engine::RectTransform* panel = r->rectTransform())
                panel->SetAnchoredPosition3D({panel->anchoredPosition().x, 0, 0});
        screen->PlaySound(screen->_completeSound);
        OnOutlineHideEvent.Invoke();
        screen->ShowGridLines(false);
        if (engine::GameObject* confetti = screen->_completeConfetti.get())
            confetti->SetActive(true);
        std::vector<engine::Ref<cellInfo>> cells;
        // RemoveColorSwatch appended these cells as they were filled, which gives the replay its
        // order. Faces turn white first so that the replay can bring their colours back one by
        // one; destroyed cells are left out.
        for (const auto& ref : screen->_fillSequencePixels)
            if (cellInfo* cell = ref.get()) {
                if (engine::Image* face = cell->_primaryObj.get())
                    face->SetColor({1, 1, 1, 1});
                cells.push_back(cell);
            }
        screen->StartCoroutine(screen->AnimateCompletePixelBoard(std::move(cells)));
    });
}

// The list is taken by value so that it lives in the coroutine frame; a reference to the caller's
// vector would dangle after the first wait.
engine::Routine PixelManager::AnimateCompletePixelBoard(std::vector<engine::Ref<cellInfo>> cells) {
    // Each cell at its own moment (i × 0.04 s from the start), so frame lengths never stretch the replay.
    const float start = engine::Time::time();
    const size_t count = cells.size();
    size_t next = 0;
    for (;;) {
        // The small addition keeps float rounding from holding a cell back a frame when the
        // elapsed time lands just under a multiple of the step.
        const float elapsed = engine::Time::time() - start + 1e-4f;
        // A loop rather than a single step, so a slow frame catches up: if cell 0 has started and
        // the next frame comes at 0.1 s, cells 1 (0.04 s) and 2 (0.08 s) start together.
        for (; next < count && next * kReplayStep <= elapsed; ++next) {
            if (cellInfo* cell = cells[next].get())
                cell->FadeFaceIn(game::pixelcolours::FromBytes(cell->cellColor), 0.3f);
            // Cells 0, 3, 6 and so on carry a tap, about one every 0.12 s, even if the cell itself
            // no longer exists.
            if (next % 3 == 0)
                PlaySound(_tapSound);
        }
        // Waits one more step after the last start: with 100 cells the last begins at 3.96 s and
        // the loop ends at 4 s. An empty list leaves on the first pass.
        if (next == count && elapsed >= count * kReplayStep)
            break;
        co_await engine::NextFrame{};
    }
    OnNextButtonEnable();
}

void PixelManager::OnNextButtonEnable() {
    if (GameUIController* controller = GameUIController::Instance.get())
        controller->isPixelMode = false;
    engine::GameObject* next = nextButtonTransform.get();
    if (!next)
        return;
    next->transform().SetLocalScale({1, 1, 1});
    next->SetActive(true);
    next->transform().SetAsLastSibling();
    // Arms OnNextButtonClick. It is set before the rect test, so a button that cannot slide still
    // takes its press.
    nextShown_ = true;
    engine::RectTransform* rect = next->rectTransform();
    if (!rect)
        return;
    engine::Ref<engine::GameObject> nextRef = next;
    const std::string pulseId = NextPulseId();
    Slide(*rect, {rect->anchoredPosition().x, 0}, 0.2f, true, [nextRef, pulseId] {
        engine::GameObject* button = nextRef.get();
        if (!button || button->transform().childCount() == 0)
            return;
        engine::Ref<engine::GameObject> face = &button->transform().GetChild(0)->gameObject();
        // The pulse swings between 1 and 1.12 without end and stops only through its id, which
        // OnNextButtonClick kills. Starting from 1 also overwrites any scale a killed pulse left
        // on the face.
        engine::tween::Value(1, 1.12f, 0.5f,
                             [face](float s) {
                                 if (engine::GameObject* f = face.get())
                                     f->transform().SetLocalScale({s, s, 1});
                             })
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetId(pulseId);
    });
}

void PixelManager::OnNextButtonClick(engine::GameObject* nextButton) {
    // One press per showing: a second tap during the slide would build a second picture into the boards.
    if (!nextShown_)
        return;
    nextShown_ = false;
    if (GameUIController* controller = GameUIController::Instance.get())
        controller->Object_Scale_Animation(nextButton, 0);
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->PlayButtonClickSound();
    engine::tween::KillId(NextPulseId());
    if (engine::GameObject* next = nextButtonTransform.get())
        if (engine::RectTransform* rect = next->rectTransform()) {
            engine::Ref<engine::GameObject> nextRef = next;
            Slide(*rect, {rect->anchoredPosition().x, -200}, 0.2f, true, [nextRef] {
                if (engine::GameObject* n = nextRef.get())
                    n->SetActive(false);
            });
        }
    if (GameUIController* controller = GameUIController::Instance.get())
        controller->StartCoroutine(controller->RainBowAnimation(true));
    if (engine::GameObject* confetti = _completeConfetti.get())
        confetti->SetActive(false);
    // The 0.35 s wait outlasts the 0.2 s slide, so the button has time to sink before the boards
    // are emptied and rebuilt.
    Invoke("ResetGameData", 0.35f, [this] { ResetGameData(); });
}

// Drops the bookkeeping of the old picture, then its objects, and calls StartGame last, so the
// next picture begins with empty lists and boards.
void PixelManager::ResetGameData() {
    _cellInformation.clear();
    _cellColorsForQuestion.clear();
    _cellColors.clear();
    _colorSwatches.clear();
    _fillSequencePixels.clear();
    _objectsForHint.clear();
    PixelGroups.clear();
    Colors.clear();
    FilledColorsCount.clear();
    ID = 1;
    ClearChildren(_pixelAnswerBoard.get());
    ClearChildren(_pixelQuestionBoard.get());
    ClearChildren(_colorSwatchContainer.get());
    if (engine::GameObject* left = LeftPanel())
        left->SetActive(true);
    SetUI();
    // Undoes the slide made by OnComplete, in one jump instead of a tween.
    if (engine::GameObject* right = RightPanel())
        if (engine::RectTransform* rect = right->rectTransform())
            rect->SetAnchoredPosition({-410, 0});
    StartGame();
}
