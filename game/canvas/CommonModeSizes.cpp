// Brush and sticker sizes in and out, the size presses, and the eraser of the close panel.
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/CommonMode.h"
#include "game/canvas/LineConfig.h"
#include "game/canvas/PreferenceKeys.h"
#include "game/canvas/panel/ChangeBrushOnClick.h"
#include "game/canvas/panel/ToolNames.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/controller/GameUIController.h"

using engine::GameObject;
using engine::Ref;
namespace tween = engine::tween;
namespace tools = game::toolnames;

namespace {

// A size button's name as a whole number; none (logged) for anything else.
std::optional<int> SizeOf(const GameObject& button) {
    const std::string& name = button.name();
    int value = 0;
    // The parse must use up the whole name. "50" gives 50, while "50b", "", "0", "-5" and a number
    // too large for an int are all refused.
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    if (error != std::errc{} || end != name.data() + name.size() || value <= 0) {
        engine::Log::Error("CommonMode", "the size button \"" + name + "\" is not named by a whole number");
        return std::nullopt;
    }
    return value;
}

// Takes the holder by position, as the list's first child, whereas SizeStops looks it up by the
// name "Sizes". A new child put in front of the holder would break the lookups made here.
GameObject* SizeHolder(GameObject* list) {
    if (!list || list->transform().childCount() == 0)
        return nullptr;
    return &list->transform().GetChild(0)->gameObject();
}

GameObject* SizeButton(GameObject* list, const std::string& name) {
    GameObject* holder = SizeHolder(list);
    engine::Transform* found = holder ? holder->transform().Find(name) : nullptr;
    return found ? &found->gameObject() : nullptr;
}

// The modes that have sizes at all. EnableBrushSizeContent and resetBrushSize do nothing outside
// them.
bool CommonModeSizesInPaintModes(const CommonMode& panel) {
    return panel.IsTapToFillMode || panel.IsFillColorMode || panel.IsBlankSheetMode;
}

}  // namespace

// Brings in the size list that suits the tool and sends the other one away. A sticker press passes
// IsFromButton as true and skips the waits; otherwise the change is held back about half a second.
// PressdButton matters only for a sticker press.
engine::Routine CommonMode::EnableBrushSizeContent(Ref<GameObject> PressdButton, std::string ModeName,
                                                   bool IsFromButton) {
    if (!CommonModeSizesInPaintModes(*this))
        co_return;
    const bool sticker = ModeName == tools::kSticker;
    if (!IsFromButton) {
        if (sticker && StickerSizeContent) {
            if (GameObject* list = BrushSizeContent.get(); list && list->rectTransform()) {
                Ref<GameObject> ref = BrushSizeContent;
                // The callback holds a Ref and asks it again at the end of the slide, so a list
                // destroyed within those 0.2 seconds is passed over.
                tween::AnchorPosX(*list->rectTransform(), 100, 0.2f).OnComplete([ref] {
                    if (GameObject* l = ref.get())
                        l->SetActive(false);
                });
            }
            // Longer than the 0.2 second slide above, so the brush list is out and switched off
            // before the sticker sizes are set up.
            co_await engine::WaitForSeconds(0.45f);
        } else {
            co_await engine::WaitForSeconds(0.5f);
        }
    }
    if (sticker) {
        if (GameObject* sizes = StickerSizeContent.get()) {
            // The sizes hang on the pressed sticker. Without a press they go to "101", the sticker
            // SetDefaultStickerParticle also picks. If neither is found, the list stays under its
            // present parent and keeps its look.
            GameObject* anchor = IsFromButton ? PressdButton.get() : nullptr;
            if (!anchor && StickerModeObj)
                if (engine::Transform* fallback = StickerModeObj->transform().Find("101"))
                    anchor = &fallback->gameObject();
            if (anchor) {
                // A single list serves the whole row by changing parent. Its local position and
                // scale are set again after the move so that it sits 75 to the left of whichever
                // sticker now holds it.
                sizes->transform().SetParent(&anchor->transform(), false);
                sizes->transform().SetLocalPosition({-75, 0, 0});
                sizes->transform().SetLocalScale({1, 1, 1});
                // The size buttons take on the art of the chosen sticker, so the child sees that
                // sticker in each size. With empty art they keep the pictures they have.
                std::string art;
                if (engine::Transform* image = anchor->transform().Find("Image"))
                    if (auto* picture = image->gameObject().GetComponent<engine::Image>())
                        art = picture->art();
                if (GameObject* holder = SizeHolder(sizes))
                    for (engine::Transform* button : holder->transform().children()) {
                        // The name doubles as the size: a button called "65" becomes 65 by 65. One
                        // with an unusable name is skipped and the rest are still set.
                        const std::optional<int> size = SizeOf(button->gameObject());
                        if (!size)
                            continue;
                        if (auto* picture = button->gameObject().GetComponent<engine::Image>(); picture && !art.empty())
                            picture->SetArt(art);
                        if (engine::RectTransform* rect = button->asRect())
                            rect->SetSizeDelta({static_cast<float>(*size), static_cast<float>(*size)});
                    }
            }
            // Sends the brush list away: the first flag is false, so the sticker branch can't run.
            StartCoroutine(DisableBrushSizeContent(false, true));
            Ref<GameObject> ref = StickerSizeContent;
            Invoke("ShowStickerSizes", 0.5f, [ref] {
                if (GameObject* l = ref.get())
                    l->SetActive(true);
            });
        }
    } else if (GameObject* list = BrushSizeContent.get()) {
        // Here the flags are the other way round, so the sticker list is switched off, and just
        // when the sticker row is still the current one.
        StartCoroutine(DisableBrushSizeContent(true, false));
        // Tap-to-fill passes the check at the top for the sake of its stickers, but it gets no
        // brush sizes.
        if (!IsTapToFillMode) {
            list->SetActive(true);
            if (list->rectTransform())
                tween::AnchorPosX(*list->rectTransform(), -31, 0.2f);
        }
    }
    co_await engine::NextFrame{};
}

// At most one list goes per call, even when both flags are true: the sticker list if the sticker
// row is current, otherwise the brush list. That lets the size presses pass true for both and
// leave the choice to the current row. With no current row nothing happens.
engine::Routine CommonMode::DisableBrushSizeContent(bool IsStickerDisabled, bool IsBrushDisabled) {
    if (!CurrentSelectedMode)
        co_return;
    if (IsStickerDisabled && CurrentRowName() == tools::kSticker && StickerSizeContent) {
        co_await engine::WaitForSeconds(0.5f);
        // Fetched again after the wait, because the list may be gone half a second later.
        if (GameObject* list = StickerSizeContent.get())
            list->SetActive(false);
    } else if (IsBrushDisabled && BrushSizeContent) {
        if (GameObject* list = BrushSizeContent.get(); list->rectTransform()) {
            Ref<GameObject> ref = BrushSizeContent;
            // An x of 100 is the brush list's resting place when out, against -31 when in. It is
            // switched off after 0.5 + 0.2 = 0.7 seconds, not before, so that the slide can be
            // seen.
            tween::AnchorPosX(*list->rectTransform(), 100, 0.2f).SetDelay(0.5f).OnComplete([ref] {
                if (GameObject* l = ref.get())
                    l->SetActive(false);
            });
        }
    }
}

// Moves the one marker under the chosen button and clears what it kept from the last one. Its size
// is the button's plus the extra: a 65 by 65 sticker button with {6, 16} gives 71 by 81. If either
// has no RectTransform, the marker keeps its old size.
void CommonMode::PlaceMarker(GameObject& marker, GameObject& onButton, engine::Vector2 extra) {
    marker.transform().SetParent(&onButton.transform(), false);
    marker.SetActive(true);
    marker.transform().SetLocalPosition({0, 0, 0});
    marker.transform().SetLocalScale({1, 1, 1});
    if (engine::RectTransform* rect = marker.rectTransform())
        if (engine::RectTransform* button = onButton.rectTransform())
            rect->SetSizeDelta({button->sizeDelta().x + extra.x, button->sizeDelta().y + extra.y});
}

// Order matters here: the hint is answered first, then the gate is asked, and the name is read
// last. A button with an unusable name therefore still clicks and closes the gate, but no size
// changes.
void CommonMode::OnBrushSizeButtonUpdateClicked(GameObject* PressedButton) {
    if (!PressedButton)
        return;
    // A live BrushObj means the hint is on the picture right now; without it, a press leaves the
    // key alone and the hint can still come later.
    if (engine::PlayerPrefs::GetInt(game::prefs::kIsObjectSizeHelpFinish) == 0 && BrushObj)
        AnswerSizeHint(false);
    // Read after AnswerSizeHint, which sets this very flag. Taken any earlier, the press that
    // answers the hint could be lost to a closed gate.
    const bool helpDone = Canvas && Canvas->LineConfig && Canvas->LineConfig->settings->IsHelpDone;
    if (!GateOpen() && !helpDone)
        return;
    ClickSound(false);
    CloseGate(0.5f);
    const std::optional<int> s = SizeOf(*PressedButton);
    if (!s)
        return;
    // The brush in use is set on its own because SizePaintBrushes covers a fixed choice of
    // brushes, and EraserBrush, for one, is not among them.
    if (Canvas && Canvas->LineConfig)
        if (auto& current = Canvas->LineConfig->settings->Brush)
            current->BaseSize = {static_cast<float>(*s), static_cast<float>(*s)};
    SizePaintBrushes(static_cast<float>(*s));
    // This is the value OnEraserButtonPressed copies into EraserSize, so it has to follow the
    // press.
    GameUIController::BrushSize = static_cast<float>(*s);
    GameUIController::BrushSizeReset = true;
    // The larger drops start above 70: a size of 70 still gives 1, and 71 gives 1.4.
    ChangeParticleSize(*s > 70 ? 1.4f : 1.0f);
    if (GameObject* marker = BrushSizePoint.get())
        PlaceMarker(*marker, *PressedButton, {0, 0});
    StartCoroutine(DisableBrushSizeContent(true, true));
}

// Follows the same order as the brush press, but the size goes to the canvas as StickerSize and
// the brushes are left alone.
void CommonMode::OnStickerSizeButtonUpdateClicked(GameObject* PressedButton) {
    if (!PressedButton)
        return;
    if (engine::PlayerPrefs::GetInt(game::prefs::kIsObjectSizeHelpFinish) == 0 && BrushObj)
        AnswerSizeHint(true);
    const bool helpDone = Canvas && Canvas->LineConfig && Canvas->LineConfig->settings->IsHelpDone;
    if (!GateOpen() && !helpDone)
        return;
    ClickSound(false);
    CloseGate(0.5f);
    const std::optional<int> s = SizeOf(*PressedButton);
    if (!s)
        return;
    if (Canvas)
        Canvas->StickerSize = static_cast<float>(*s);
    if (GameObject* marker = StickerSizePoint.get())
        PlaceMarker(*marker, *PressedButton, {6, 16});
    // DisableBrushSizeContent adds its own half second for stickers, so the list goes about one
    // second after the press and the child sees the marker land. The Ref covers a panel destroyed
    // before the call is due.
    Invoke("HideStickerSizes", 0.5f, [self = Ref<CommonMode>(this)] {
        if (CommonMode* panel = self.get())
            panel->StartCoroutine(panel->DisableBrushSizeContent(true, true));
    });
}

// Sets the emitting shape of the crayon and water-colour particles, flat in z. Either system may
// be missing; the other is still set.
void CommonMode::ChangeParticleSize(float v) {
    engine::Transform* home = ParticleHome();
    if (!home)
        return;
    for (const char* name : {"crayon_colour", "water_colour_drops"}) {
        engine::Transform* found = home->Find(name);
        auto* system = found ? found->gameObject().GetComponent<engine::ParticleSystem>() : nullptr;
        if (system)
            system->shape.scale = {v, v, 0};
        else if (std::string(name) == "water_colour_drops")
            engine::Log::Info("CommonMode", "No particle found");
    }
}

// Gives one size to the three brushes the panel holds and to those of the tool column. The sticker
// tool is left out, since stickers take their size from the canvas. A null brush is skipped, and
// one that turns up twice simply gets the same size again.
void CommonMode::SizePaintBrushes(float s) {
    std::vector<BrushPtr> brushes{InkBrush, brush, BrushWithoutRegion};
    if (GameObject* column = Top_ColorBox.get())
        for (engine::Transform* tool : column->transform().children())
            if (tool->gameObject().name() != tools::kSticker)
                if (auto* holder = tool->gameObject().GetComponent<ChangeBrushOnClick>())
                    brushes.push_back(holder->Brush);
    for (const BrushPtr& b : brushes)
        if (b)
            b->BaseSize = {s, s};
}

// Puts both sizes back to their defaults, each half depending on its own marker being there.
void CommonMode::resetBrushSize() {
    if (!CommonModeSizesInPaintModes(*this))
        return;
    if (GameObject* marker = BrushSizePoint.get()) {
        // The marker's button is found by the literal name "50", while the size itself comes from
        // defaultSize. The two must be changed together, or the marker will point at a size that
        // is not in use; the same goes for "65" and defaultStickerSize below.
        if (GameObject* button = SizeButton(BrushSizeContent.get(), "50"))
            PlaceMarker(*marker, *button, {0, 0});
        SizePaintBrushes(defaultSize);
        GameUIController::BrushSize = defaultSize;
        GameUIController::BrushSizeReset = true;
        ChangeParticleSize(1);
    }
    if (GameObject* marker = StickerSizePoint.get()) {
        if (GameObject* button = SizeButton(StickerSizeContent.get(), "65"))
            PlaceMarker(*marker, *button, {6, 16});
        if (Canvas)
            Canvas->StickerSize = defaultStickerSize;
    }
}

// Works in two ways. With doChangeScale it clears the texture, gives the current brush the passed
// size and returns, with no sound, shine or change of brush. Otherwise it is the full press that
// picks up the eraser.
void CommonMode::OnEraserButtonPressed(bool doChangeScale, float value) {
    eraserButtonActive = true;
    // Keeps the painting size from before the eraser; AnswerToolHint puts it back when it is not
    // 0.
    EraserSize = GameUIController::BrushSize;
    if (Canvas && Canvas->LineConfig) {
        Canvas->LineConfig->settings->Scale = 1;
        Canvas->LineConfig->settings->Texture = nullptr;
    }
    if (doChangeScale) {
        if (Canvas && Canvas->LineConfig)
            if (auto& current = Canvas->LineConfig->settings->Brush)
                current->BaseSize = {value, value};
        return;
    }
    // A missing AudioManager counts as sound switched on.
    if (AudioManager* audio = AudioManager::Instance.get(); !audio || audio->isSoundEnabled())
        PlaySound(ButtonTapSound);
    if (GameObject* eraser = Eraserbutton.get()) {
        // The shine is made on the first full press and found by its name on later ones.
        // DisableEraserParticle looks for the same name and hides the shine rather than destroying
        // it, so there is one copy at most.
        engine::Transform* shine = eraser->transform().Find("Sticker_Shine");
        if (!shine && EraserParticle) {
            GameObject* copy = engine::Instantiate(*EraserParticle, &eraser->transform());
            copy->SetName("Sticker_Shine");
            copy->transform().SetLocalPosition({0, 8, 0});
            copy->transform().SetLocalScale({1, 1, 1});
            copy->SetLayer(12);
            shine = &copy->transform();
        }
        if (shine)
            shine->gameObject().SetActive(true);
    }
    // Erasing is painting in plain white without a texture. In tap-to-fill the bucket does it, so
    // a tap turns a whole region white.
    SetPaint({1, 1, 1, 1}, nullptr);
    SetBrush(IsTapToFillMode ? BucketBrush : EraserBrush);
    if (Canvas) {
        Canvas->InputTresholdMargin = 1000;
        Canvas->SetInputBounds(false);
    }
    DisableSelectedColorPen();
}

// Puts the chosen colour back among the others. No reference to it is used: it is recognised by
// how it stands out, by scale in glow mode and by position in the other rows.
void CommonMode::DisableSelectedColorPen() {
    if (IsGlowMode) {
        if (GameObject* list = Content.get())
            if (engine::Transform* colours = list->transform().Find("Content"))
                for (engine::Transform* button : colours->children())
                    if (std::abs(button->localScale().x - 1.15f) < 1e-4f) {
                        tween::Scale(*button, 1, 0.2f);
                        if (engine::Transform* selected = button->Find("selected_obj"))
                            selected->gameObject().SetActive(false);
                        break;
                    }
        return;
    }
    if (Is123Mode)
        return;  // the number pens put themselves back
    GameObject* row = CurrentSelectedMode.get();
    if (!row)
        return;
    // Stickers don't slide out when chosen, so their row is skipped. In the others, the chosen pen
    // is the one whose first child has moved off x = 0, and it slides back in 0.2 seconds.
    if (row->name() != tools::kSticker)
        for (engine::Transform* button : row->transform().children()) {
            engine::Transform* body = button->childCount() > 0 ? button->GetChild(0) : nullptr;
            engine::RectTransform* rect = body ? body->asRect() : nullptr;
            if (rect && std::abs(rect->anchoredPosition().x) > 1e-5f) {
                tween::AnchorPosX(*rect, 0, 0.2f);
                break;
            }
        }
    // The tool's own sparkle goes out while the eraser is in hand; DisableEraserParticle lights it
    // again.
    if (GameObject* tool = ToolButton(row->name()))
        if (engine::Transform* sparkle = tool->transform().Find("ParticleModeSelect"))
            sparkle->gameObject().SetActive(false);
}

// Undoes the looks of a full eraser press. Everything but the flag depends on the shine being
// there, so before the first full press this just clears eraserButtonActive.
void CommonMode::DisableEraserParticle() {
    if (GameObject* eraser = Eraserbutton.get())
        if (engine::Transform* shine = eraser->transform().Find("Sticker_Shine")) {
            shine->gameObject().SetActive(false);
            if (engine::Transform* sizes = eraser->transform().Find("Content"))
                sizes->gameObject().SetActive(false);
            if (!IsBlankSheetMode && Canvas && Canvas->LineConfig)
                Canvas->LineConfig->settings->Scale = 1;
            // A tool at x scale 0 is folded away, and its sparkle must not light up on its own.
            if (GameObject* tool = CurrentSelectedMode ? ToolButton(CurrentSelectedMode->name()) : nullptr)
                if (tool->transform().localScale().x != 0)
                    if (engine::Transform* sparkle = tool->transform().Find("ParticleModeSelect"))
                        sparkle->gameObject().SetActive(true);
        }
    eraserButtonActive = false;
}
