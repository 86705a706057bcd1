/*
 * Plays a reveal from start to close. The coroutine Reveal asks the variant for its box and its
 * flights, raises the box, starts one MoveColors coroutine per row, then shrinks the popup and
 * closes its screen. The row coroutines overlap with Reveal, and their tween callbacks can run
 * after the coroutine that made them, so they hold Refs and look each object up again before use.
 * Enabling shuts the input gate and disabling opens it, whether or not Reveal got to its end.
 */
#include "game/flow/reveal/RevealPopup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/canvas/CommonMode.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/OneShotClips.h"
#include "game/core/input/InputController.h"
#include "game/core/screens/StackManager.h"
#include "game/core/ui/ColourModeButtons.h"

using game::ColourModeButtons;
using game::RevealPopup;

namespace {
constexpr const char* kLabel = "RevealPopup";
}  // namespace

void RevealPopup::OnEnable() {
    if (InputController* gate = InputController::Instance())
        gate->DisableInput();
}

void RevealPopup::Start() {
    StartCoroutine(Reveal());
}

void RevealPopup::OnDisable() {
    if (InputController* gate = InputController::Instance())
        gate->EnableInput();
    if (engine::GameObject* box = targetColorBoxParent.get())
        RemoveCanvas(*box);
    // Reveal lowers the buttons itself when it gets to its end, and the flag then drops; this
    // covers a popup hidden earlier.
    if (fillButtonsRaised_)
        SetFillModeButtons(1, "Default");
}

// SetStickerParticle hangs the shine on a button outside the popup, so it would outlive the popup
// if it were not destroyed here.
void RevealPopup::OnDestroy() {
    if (engine::GameObject* shine = Sticker_Particle.get())
        engine::Destroy(shine);
}

void RevealPopup::PlaySound(const std::shared_ptr<const engine::AudioClip>& clip) {
    // The sound switch holds for these clips too.
    if (game::audio::PlayOneShot(audioSource.get(), clip))
        ++soundsPlayed;
}

void RevealPopup::ApplyCanvas(engine::GameObject& object, int order) {
    // The box is lifted over the dimming for the popup's time and then gets back the sorting it had.
    if (&object == targetColorBoxParent.get() && (!box_ || box_->object() != &object)) {
        box_.emplace(object, order, "UI", false);
        return;
    }
    // Flying items come this way, and so does a repeated call for a box that is already lifted,
    // which then only gets its order changed. The override must be on for the layer and order to
    // count apart from the parent canvas.
    engine::Canvas& canvas = object.GetOrAddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingLayerName("UI");
    canvas.SetSortingOrder(order);
}

void RevealPopup::RemoveCanvas(engine::GameObject& object) {
    if (box_ && box_->object() == &object) {
        box_.reset();
        return;
    }
    if (auto* canvas = object.GetComponent<engine::Canvas>())
        engine::Destroy(canvas);
}

void RevealPopup::UpdateCanvasSortingOrder(engine::GameObject* button, int order, const std::string& layer) {
    engine::Transform* image = button ? button->transform().Find("Image") : nullptr;
    auto* canvas = image ? image->gameObject().GetComponent<engine::Canvas>() : nullptr;
    if (!canvas)
        return;
    canvas->SetSortingLayerName(layer);
    canvas->SetSortingOrder(order);
}

void RevealPopup::SetFillModeButtons(int order, const std::string& layer) {
    ColourModeButtons* panel = ColourModeButtons::Current.get();
    if (!panel)
        return;
    for (engine::GameObject* button :
         {panel->Btn_CrayonColorMode.get(), panel->Btn_WaterColorMode.get(), panel->Btn_GlitterColorMode.get(),
          panel->Btn_PatternColorMode.get(), panel->Btn_AutomatiColorMode.get()})
        UpdateCanvasSortingOrder(button, order, layer);
    // Tells Reveal and OnDisable whether there is anything to lower. With no panel the early
    // return leaves the flag as it was.
    fillButtonsRaised_ = layer != "Default";
}

engine::GameObject* RevealPopup::Parent(engine::GameObject* button) {
    engine::Transform* up = button ? button->transform().parent() : nullptr;
    return up ? &up->gameObject() : nullptr;
}

// Parent answers nullptr for a null button or one without a parent, so the calls can be nested
// without a check between them.
engine::GameObject* RevealPopup::Grandparent(engine::GameObject* button) {
    return Parent(Parent(button));
}

void RevealPopup::SetStickerParticle(engine::GameObject& target) {
    engine::GameObject* shine = Sticker_Particle.get();
    if (!shine)
        return;
    // One shine serves all the rows: each cue takes it from the last button to this one. The old
    // local position and scale would come along, so both are reset.
    shine->transform().SetParent(&target.transform(), false);
    if (engine::RectTransform* rect = shine->rectTransform())
        rect->SetAnchoredPosition3D({0, 0, 0});
    shine->transform().SetLocalScale({1, 1, 1});
    // A shine still active from an earlier row would not be enabled anew by switching it on alone;
    // going off first makes each cue start it afresh.
    shine->SetActive(false);
    shine->SetActive(true);
}

// With two flights the rows leave at about 2 s and 3.5 s, the closing begins at 5 s, and the popup
// is gone at about 5.6 s (0.15 + 0.15 + 0.3), or 5.45 s when it shrinks straight.
engine::Routine RevealPopup::Reveal() {
    // The popup's own shine is its template object itself: a copy would lose the drawn art, which does not clone.
    if (!Sticker_Particle && Stickerparticle) {
        Stickerparticle->SetName("Sticker_Shine");
        Stickerparticle->SetActive(false);
        Sticker_Particle = Stickerparticle;
    }
    Panels panels{CommonMode::Instance.get(), ColourModeButtons::Current.get()};
    if (panels.tools)
        panels.colours = nullptr;  // the painting panel wins where both exist
    // Runs before the card is moved and before BoxOf and Flights are asked, so whatever the
    // variant changes here is in place for them. A card at x = -120 is then moved to 120; one
    // already right of the middle keeps its x.
    Prepare(panels);
    // The colour-pages panel stands along the left edge: the card moves right of the middle, clear of it.
    if (engine::Transform* card = panels.colours ? transform().Find("Container") : nullptr)
        if (engine::RectTransform* rect = card->gameObject().rectTransform())
            rect->SetAnchoredPosition({std::abs(rect->anchoredPosition().x), rect->anchoredPosition().y});
    // Must be stored before ApplyCanvas is called, which compares against it to choose the lift
    // that can be undone.
    targetColorBoxParent = BoxOf(panels);
    if (auto* dim = gameObject().GetComponent<engine::Image>())
        dim->SetColor({0, 0, 0, 0.7f});
    // Flying items get order 11, so they pass in front of the box at 10.
    if (engine::GameObject* box = targetColorBoxParent.get())
        ApplyCanvas(*box, 10);
    co_await engine::WaitForSeconds(1);

    if (engine::GameObject* tag = newTag.get())
        engine::tween::Scale(tag->transform(), 1.32f, 0.5f)
            .SetLoops(2, engine::LoopType::Yoyo)
            .SetTarget(tag->transform());
    co_await engine::WaitForSeconds(1);

    const std::vector<Flight> flights = Flights(panels);
    // No flights is not a failure: the popup still waits one row gap, shrinks and closes.
    if (flights.empty())
        engine::Log::Info(kLabel, gameObject().name(), "has no panel to fly into: nothing flies");
    for (std::size_t i = 0; i < flights.size(); ++i) {
        if (i > 0)
            co_await engine::WaitForSeconds(kRowGap);
        ++rowsFlown;
        // Started without being awaited, so a row may still be in the air when the next one
        // leaves. Eight items launch within 7 x 0.07 = 0.49 s.
        StartCoroutine(MoveColors(flights[i].row.get(), flights[i].target.get()));
    }
    // The last row needs this gap as well: its items are still children of the popup and would
    // shrink along with it.
    co_await engine::WaitForSeconds(kRowGap);

    closing = true;
    if (engine::GameObject* dark = bgBlackImage.get(); dark && hidesDarkOnClose())
        dark->SetActive(false);
    engine::Transform& own = transform();
    // Each wait below is as long as the tween before it, so the next scaling of the same transform
    // starts when the last one is due to end.
    engine::tween::Scale(own, 1.2f, 0.15f).SetTarget(own);
    co_await engine::WaitForSeconds(0.15f);
    if (auto* dim = gameObject().GetComponent<engine::Image>())
        dim->SetColor({0, 0, 0, 0});
    if (shrink() == Shrink::ThroughPointFour) {
        engine::tween::Scale(own, 0.4f, 0.15f).SetTarget(own);
        co_await engine::WaitForSeconds(0.15f);
    }
    engine::tween::Scale(own, 0.0f, 0.3f).SetTarget(own);
    co_await engine::WaitForSeconds(0.3f);
    if (engine::GameObject* box = targetColorBoxParent.get())
        RemoveCanvas(*box);
    if (fillButtonsRaised_)
        SetFillModeButtons(1, "Default");
    CloseOwnScreen();
}

void RevealPopup::CloseOwnScreen() {
    if (closed)
        return;
    // Set before the stack is called, so a second call arriving during the closing stops at the
    // guard above.
    closed = true;
    StackManager* stack = StackManager::Instance.get();
    // Only the popup's own screen closes: one pushed over it stays.
    if (stack && stack->PeekScreen() == &gameObject()) {
        stack->OnBackButtonPressed(true);
        return;
    }
    engine::Log::Warning(kLabel, "another screen is over the popup; the popup closes on its own");
    if (stack) {
        // The entry leaves the stack before the object is destroyed, so no dead screen stays
        // listed, and the other screens keep their order.
        auto& screens = stack->GameWindowStack;
        std::erase_if(screens, [this](const engine::Ref<engine::GameObject>& s) { return s.get() == &gameObject(); });
    }
    engine::Destroy(&gameObject());
}

// Sends the items off last child first, one beat apart, and returns after the last beat, while
// tweens may still be running. Two tweens move each item: the sideways one ends in the cue, the
// climb ends in the flight.
engine::Routine RevealPopup::MoveColors(engine::GameObject* row, engine::GameObject* target) {
    if (!row || !target)
        co_return;
    const Nudge nudge = NudgeFor(row->name());
    if (logsTargets())
        engine::Log::Info(kLabel, row->name(), "flies to", target->name(), "at", target->transform().position().x,
                          target->transform().position().y);
    // Collected up front because the loop suspends between items. One destroyed in the meantime
    // comes back as null and just uses up its beat.
    std::vector<engine::Ref<engine::GameObject>> items;
    for (int i = row->transform().childCount() - 1; i >= 0; --i)
        items.emplace_back(&row->transform().GetChild(i)->gameObject());
    engine::Ref<RevealPopup> self = this;
    engine::Ref<engine::GameObject> aim = target;
    // The launch counter names the item whose turn it is; it moves on 0.07 s after each launch.
    auto counter = std::make_shared<int>(static_cast<int>(items.size()) - 1);
    // Launches keep to their 0.07 s beat from the row's start, whatever the frame length.
    const double start = engine::Time::timeAsDouble();
    int launch = 0;
    auto nextBeat = [start, &launch] {
        ++launch;
        // Taking 0.1 ms off lets a frame that lands on the beat count despite rounding. With
        // frames of 0.1 s, the beats at 0.07, 0.14 and 0.21 s are met at 0.1, 0.2 and 0.3 s, so
        // delays do not add up.
        const double due = start + kItemGap * launch - 1e-4;
        return engine::WaitUntil([due] { return engine::Time::timeAsDouble() >= due; });
    };
    bool first = true;
    for (const auto& held : items) {
        engine::GameObject* item = held.get();
        engine::RectTransform* rect = item ? item->rectTransform() : nullptr;
        // A skipped item still spends its beat and its count, so the counter goes on matching the
        // items left.
        if (!rect || !nudge.flies) {
            co_await nextBeat();
            --*counter;
            continue;
        }
        ++itemsLaunched;
        const engine::Vector2 p = rect->anchoredPosition();
        // Only an item that really launches clears the flag, so a skipped one at the front passes
        // the first-launch cue on to the next.
        const bool firstItem = first;
        first = false;
        auto clip = [held, nudge](bool on) {
            engine::GameObject* it = held.get();
            if (!it)
                return;
            if (auto* image = it->GetComponent<engine::Image>())
                image->SetMaskable(on);
            if (nudge.clipFirstChild && it->transform().childCount() > 0)
                if (auto* inner = it->transform().GetChild(0)->gameObject().GetComponent<engine::Image>())
                    inner->SetMaskable(on);
        };
        // Set before the climb, so a variant can have the window cut the item as it rises. The
        // flight turns clipping off again, or the item would vanish at the window's edge.
        clip(nudge.clipped);
        auto fly = [self, held, aim, clip, nudge] {
            RevealPopup* popup = self.get();
            engine::GameObject* it = held.get();
            engine::GameObject* to = aim.get();
            if (!popup || !it || !to)
                return;
            popup->ApplyCanvas(*it, 11);
            clip(false);
            // Where the button is now: read when the climb ends.
            engine::tween::Move(it->transform(), to->transform().position(), kFlightSeconds)
                .SetEase(nudge.flightOutCirc ? engine::Ease::OutCirc : engine::Ease::OutQuad)
                .SetTarget(it->transform());
        };
        // The counter is read when the sideways move ends, not at launch. With eight items it is 0
        // from 0.49 to 0.56 s, so a 0.1 s nudge gives the cue to the seventh item, ending at 0.52
        // s; the eighth ends at 0.59 s, with the counter at -1. A vanished target loses the shine
        // but not the sound.
        auto cue = [self, aim, nudge, firstItem, counter] {
            RevealPopup* popup = self.get();
            if (!popup || (nudge.cueOnFirstLaunch ? !firstItem : *counter != 0))
                return;
            if (nudge.shine)
                if (engine::GameObject* to = aim.get())
                    popup->SetStickerParticle(*to);
            if (nudge.sound)
                popup->PlaySound(popup->*nudge.sound);
        };
        // Both end points come from the position read before either tween began, so the two moves
        // do not shift each other's goal.
        engine::tween::AnchorPosX(*rect, p.x + nudge.dx, nudge.xSeconds).SetTarget(*rect).OnComplete(cue);
        engine::tween::AnchorPosY(*rect, p.y + nudge.dy, nudge.ySeconds)
            .SetEase(nudge.climbOutCirc ? engine::Ease::OutCirc : engine::Ease::Linear)
            .SetTarget(*rect)
            .OnComplete(fly);
        co_await nextBeat();
        --*counter;
    }
}
