// The last link of a mode's first-use help: after the tool answer the hand walks the brush sizes (or, after the
// sticker tool, the sticker sizes) while a blob on the picture grows and shrinks to each, until the child presses
// a size. The key is shared by every mode, so the hint shows once per install.
#include <array>

#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/CommonMode.h"
#include "game/canvas/LineConfig.h"
#include "game/canvas/PreferenceKeys.h"
#include "game/canvas/help/BrushHelpObj.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {

constexpr float kSparkleUnit = 10;  // the sparkle's start sizes are in tenths of a picture pixel

// Reads the stored key afresh on every call, so a hint routine that asks again after a wait sees
// an answer given in the meantime. A value of 1 means answered.
bool SizeHintDone() {
    return PlayerPrefs::GetInt(game::prefs::kIsObjectSizeHelpFinish) == 1;
}

// A null window, or one without a ScrollRect, is passed over, so callers can hand in the result of
// a failed lookup.
void SetScrolling(GameObject* window, bool on) {
    if (window)
        if (auto* scroll = window->GetComponent<engine::ScrollRect>())
            scroll->SetVertical(on);
}

}  // namespace

// Gathers the children of "Sizes" that carry a Button, in child order. That order matters: the
// hint routines use the same index for the stop and for the blob's scale, so the first button goes
// with the largest blob. A missing list or holder gives an empty vector, and the routines then run
// without moving the hand.
std::vector<GameObject*> CommonMode::SizeStops(bool stickers) const {
    std::vector<GameObject*> stops;
    GameObject* list = stickers ? StickerSizeContent.get() : BrushSizeContent.get();
    engine::Transform* holder = list ? list->transform().Find("Sizes") : nullptr;
    if (!holder)
        return stops;
    for (engine::Transform* button : holder->children())
        if (button->gameObject().GetComponent<engine::Button>())
            stops.push_back(&button->gameObject());
    return stops;
}

// Hands back the live blob if there is one, so the repeated passes of a hint share a single
// object. The paint, the sparkle's tint and the hidden marker are set up just once, when the blob
// is made.
GameObject* CommonMode::SizeHelpObject(bool stickers) {
    if (GameObject* blob = BrushObj.get())
        return blob;
    CanvasController* canvas = Canvas.get();
    engine::Transform* beside = canvas ? canvas->transform().parent() : nullptr;
    if (!beside) {
        engine::Log::Warning("CommonMode", "no canvas for the size hint's blob");
        return nullptr;
    }
    GameObject* made = engine::TemplateRegistry::Instantiate(game::brushhelp::kTemplatePath, beside);
    engine::Transform* blob = made ? made->transform().Find("MaskObj") : nullptr;
    if (!blob) {
        engine::Log::Error("CommonMode", "the size hint's blob template is missing");
        return nullptr;
    }
    // The root takes the help name and stays the parent, while BrushObj below refers to its
    // "MaskObj" child. DestroySizeHelpObject relies on this when it goes up one level to remove
    // the whole thing.
    made->SetName(game::brushhelp::kName);
    const auto& settings = *canvas->LineConfig->settings;
    game::brushhelp::ShowPaint(blob->gameObject(), settings.Texture, settings.Color.Color(), !stickers);
    blob->SetPosition({0, 0, 1});
    made->SetActive(true);
    BrushObj = &blob->gameObject();
    // The sparkle is taken from the root's first child, so the child order of the template counts.
    // Without a particle system Help_ps stays null, and its users check for that.
    engine::Transform* sparkle = made->transform().childCount() > 0 ? made->transform().GetChild(0) : nullptr;
    Help_ps = sparkle ? sparkle->gameObject().GetComponent<engine::ParticleSystem>() : nullptr;
    if (Help_ps && stickers)
        Help_ps->main.startColor = {1, 0xB2 / 255.0f, 0x4E / 255.0f, 1};
    // The brush marker is out of sight while the brush hint runs; PlaceMarker turns it on again
    // when a size is pressed.
    if (GameObject* marker = (stickers ? StickerSizePoint : BrushSizePoint).get(); marker && !stickers)
        marker->SetActive(false);
    return BrushObj.get();
}

// Destroys the root above the blob, which takes the sparkle with it, then clears both references.
// A hint routine that is still waiting finds BrushObj empty at its next stop and ends. A second
// call finds no blob and destroys nothing.
void CommonMode::DestroySizeHelpObject() {
    if (GameObject* blob = BrushObj.get())
        if (engine::Transform* root = blob->transform().parent())
            engine::Destroy(&root->gameObject());
    BrushObj = nullptr;
    Help_ps = nullptr;
}

// Turns input off for the length of the hint; AnswerSizeHint turns it on again. EnableModeContent
// comes here before starting the routine, which gives up without a hand, so the hand is spawned
// here if there is none.
void CommonMode::ShowHandForSizes() {
    InputController::Instance()->DisableInput();
    if (!anim)
        if (GameUIController* controller = GameUIController::Instance.get())
            anim = controller->SpwanHelpContent(false);
    engine::Animator* hand = anim.get();
    // The animator sits on a child, and its parent is what gets placed, scaled and moved. The
    // tweens of both hints move this same parent, so the hand's own animation and its travel don't
    // disturb each other.
    engine::Transform* holder = hand ? hand->transform().parent() : nullptr;
    if (!holder || !Top_ColorBox)
        return;
    if (holder->parent() != &Top_ColorBox->transform())
        holder->SetParent(&Top_ColorBox->transform(), false);
    holder->SetAsLastSibling();
    holder->SetLocalScale({0.6f, 0.6f, 0.6f});
    holder->gameObject().SetActive(true);
    hand->SetEnabled(true);
}

// Both tables go from the largest size to the smallest and share the index of the stop. Stop 0
// gives a blob scale of 160 and a sparkle of 3 * 10 = 30; stop 4 gives 90 and 20. An index outside
// 0 to 4 changes nothing.
void CommonMode::SetScale(GameObject& blob, int i) {
    static constexpr std::array<float, 5> kScale{160, 140, 120, 110, 90};
    static constexpr std::array<float, 5> kSparkle{3, 3, 2.5f, 2.5f, 2};
    if (i < 0 || i >= static_cast<int>(kScale.size()))
        return;
    blob.transform().SetLocalScale({kScale[i], kScale[i], 1});
    if (engine::ParticleSystem* sparkle = Help_ps.get())
        sparkle->main.startSize = kSparkle[i] * kSparkleUnit;
}

// One pass over the five brush sizes, about 5 * (1 + 1.3) = 11.5 seconds. IsTrue marks a repeat
// pass, which skips the opening wait. The key is checked after that wait, since it may have been
// set during it.
engine::Routine CommonMode::ShowObjectSizeHelp(bool IsTrue) {
    if (!IsTrue)
        co_await engine::WaitForSeconds(1);
    if (SizeHintDone())
        co_return;
    GameObject* blob = SizeHelpObject(false);
    if (!blob || !anim) {
        // Nothing to show the sizes with: the hint is taken as answered so the child is not left waiting.
        engine::Log::Warning("CommonMode", "no blob or hand for the brush-size hint; it is skipped");
        ShowObjectSizeHelp_1 = 0;  // this routine ends by itself
        AnswerSizeHint(false);
        co_return;
    }
    // The list must be active and in place for the hand to have something to point at; -31 is the
    // same resting x that EnableBrushSizeContent uses.
    if (GameObject* list = BrushSizeContent.get()) {
        list->SetActive(true);
        if (engine::RectTransform* rect = list->rectTransform())
            engine::tween::AnchorPosX(*rect, -31, 0.2f);
    }
    // At zero scale the blob can't be seen until the first SetScale, one second into the pass,
    // after the hand has reached the first button.
    blob->transform().SetLocalScale({0, 0, 1});
    SetRowScrolling(false);
    ShowHandForSizes();
    const std::vector<GameObject*> stops = SizeStops(false);
    for (int i = 0; i < 5; ++i) {
        // Checked at the start of each stop because the waits below give a press time to end the
        // hint. It also covers the plain uses of anim that follow, which need a live hand.
        if (SizeHintDone() || !BrushObj || !anim) {
            SetRowScrolling(true);
            DestroySizeHelpObject();
            co_return;
        }
        if (anim->gameObject().activeInHierarchy())
            anim->SetTrigger("draw paint help-taping");
        // With fewer than five buttons the hand rests where it is while the blob still goes
        // through the remaining sizes. The move ends after 0.3 + 0.2 = 0.5 seconds, well before
        // the blob changes.
        if (i < static_cast<int>(stops.size()))
            if (engine::Transform* holder = anim->transform().parent())
                engine::tween::Move(*holder, stops[i]->transform().position(), 0.2f).SetDelay(0.3f);
        co_await engine::WaitForSeconds(1);
        // The blob is fetched again after the wait, as the pointer taken at the top of the routine
        // may be out of date by now.
        if (GameObject* shown = BrushObj.get()) {
            if (Help_ps)
                Help_ps->gameObject().SetActive(true);
            SetScale(*shown, i);
        }
        co_await engine::WaitForSeconds(1.3f);
        if (Help_ps)
            Help_ps->gameObject().SetActive(false);
    }
    // The next pass is a new routine, so its id replaces the old one. AnswerSizeHint could not
    // stop the hint if this id were not kept.
    ShowObjectSizeHelp_1 = StartCoroutine(ShowObjectSizeHelp(true));
}

// The sticker counterpart of ShowObjectSizeHelp, with a 1.5 second opening wait and three stops,
// about 6.9 seconds a pass.
engine::Routine CommonMode::ShowStickerSizeHelp(bool IsTrue) {
    if (!IsTrue)
        co_await engine::WaitForSeconds(1.5f);
    if (SizeHintDone())
        co_return;
    GameObject* blob = SizeHelpObject(true);
    if (!blob || !anim) {
        engine::Log::Warning("CommonMode", "no blob or hand for the sticker-size hint; it is skipped");
        // The id is cleared first so that AnswerSizeHint, called from inside this very routine,
        // doesn't try to stop it.
        ShowStickerSizeHelp_1 = 0;
        AnswerSizeHint(true);
        co_return;
    }
    blob->transform().SetLocalScale({0, 0, 1});
    ShowHandForSizes();
    GameObject* stickerRow = StickerModeObj.get();
    engine::Transform* inner = stickerRow ? stickerRow->transform().Find("Mask/ScrollContent") : nullptr;
    SetScrolling(inner ? &inner->gameObject() : nullptr, false);
    static constexpr std::array<float, 3> kSparkle{2.5f, 2, 1.5f};
    const std::vector<GameObject*> stops = SizeStops(true);
    for (int i = 0; i < 3; ++i) {
        if (SizeHintDone() || !BrushObj || !anim) {
            SetScrolling(stickerRow, true);
            DestroySizeHelpObject();
            co_return;
        }
        // The start size is set before the sparkle is switched on further down: 25, 20 and 15 for
        // the three stops.
        if (Help_ps)
            Help_ps->main.startSize = kSparkle[i] * kSparkleUnit;
        if (i < static_cast<int>(stops.size()))
            if (engine::Transform* holder = anim->transform().parent())
                engine::tween::Move(*holder, stops[i]->transform().position(), 0.2f).SetDelay(0.3f);
        if (anim->gameObject().activeInHierarchy())
            anim->SetTrigger("draw paint help-taping");
        co_await engine::WaitForSeconds(1);
        if (GameObject* shown = BrushObj.get()) {
            // Gives 100, 80 and 60 for the three stops.
            const float scale = 100 - 20.0f * i;
            shown->transform().SetLocalScale({scale, scale, 1});
            if (Help_ps)
                Help_ps->gameObject().SetActive(true);
        }
        co_await engine::WaitForSeconds(1.3f);
        if (Help_ps)
            Help_ps->gameObject().SetActive(false);
    }
    ShowStickerSizeHelp_1 = StartCoroutine(ShowStickerSizeHelp(true));
}

// Ends the size hint from whichever side it is answered: a size press, the tool hint when the key
// is already set, or a hint routine that has nothing to show. The flag tells which scroll area
// gets its scrolling back.
void CommonMode::AnswerSizeHint(bool stickers) {
    // Both ids are handled, whichever hint was running. An id of 0 means no routine.
    for (engine::RoutineId* running : {&ShowObjectSizeHelp_1, &ShowStickerSizeHelp_1}) {
        if (*running != 0)
            StopCoroutine(*running);
        *running = 0;
    }
    PlayerPrefs::SetInt(game::prefs::kIsObjectSizeHelpFinish, 1);
    if (stickers) {
        GameObject* stickerRow = StickerModeObj.get();
        engine::Transform* inner = stickerRow ? stickerRow->transform().Find("Mask/ScrollContent") : nullptr;
        SetScrolling(inner ? &inner->gameObject() : nullptr, true);
    } else {
        SetRowScrolling(true);
    }
    InputController::Instance()->EnableInput();
    // IsHelpDone has to be set before this returns: the size presses read it right afterwards, and
    // it lets the answering press through even if the gate is closed.
    if (Canvas && Canvas->LineConfig) {
        Canvas->LineConfig->settings->IsHelpDone = true;
        Canvas->LineConfig->settings->IsModeHelpDone = true;
        Canvas->LineConfig->settings->Scale = 1;
    }
    IsModeHelpDone = true;
    DestroySizeHelpObject();
    // The hand goes last, with its holder. Clearing anim matters to EnableModeContent, which turns
    // input on only when there is no hand.
    if (engine::Animator* hand = anim.get())
        if (engine::Transform* holder = hand->transform().parent())
            engine::Destroy(&holder->gameObject());
    anim = nullptr;
}
