/*
 * Cycles three lines through one text component on a repeating timer, each line carried by a chain
 * of two tweens. The timer and both tweens go by fixed names, which lets disabling stop them at
 * any stage. Every enable starts again from the first line.
 */
#include "game/menu/popups/SloganUpdate.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr const char* kFadeId = "SloganFade";
}  // namespace

// Counts wrap by remainder: 0, 1, 2 give the three lines and 3 gives the first again.
const char* SloganUpdate::SloganFor(int count) {
    switch (count % 3) {
        case 0:
            return "Check out our inspirational story.";
        case 1:
            return "The story behind our journey.";
        default:
            return "Why we create free apps without ads?";
    }
}

void SloganUpdate::OnEnable() {
    ShowCount = 0;
    if (!currentText && transform().childCount() > 0)
        currentText = transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
    // A line takes 1 s in, 5 s held and 1 s out, 7 s in all, so the 7.8 s period leaves 0.8 s
    // blank and the chains don't overlap.
    InvokeRepeating("ShowDisplayText", kFirstDelay, kRepeat, [this] { ShowDisplayText(); });
}

void SloganUpdate::OnDisable() {
    CancelInvoke("ShowDisplayText");
    engine::tween::KillId(kFadeId);
    if (engine::Text* text = currentText.get())
        text->SetText("");
}

void SloganUpdate::ShowDisplayText() {
    engine::Text* text = currentText.get();
    if (!text)
        return;
    text->SetText(SloganFor(ShowCount));
    ++ShowCount;
    engine::Color c = text->color();
    // Alpha drops to 0 together with the text change, so the new line doesn't flash before its
    // fade.
    c.a = 0;
    text->SetColor(c);
    engine::Ref<engine::Text> shown = text;
    auto alpha = [shown](float a) {
        if (engine::Text* t = shown.get()) {
            engine::Color faded = t->color();
            faded.a = a;
            t->SetColor(faded);
        }
    };
    engine::tween::Value(0, 1, 1, alpha).SetEase(engine::Ease::Linear).SetId(kFadeId).OnComplete([shown, alpha] {
        engine::tween::Value(1, 0, 1, alpha)
            .SetDelay(5)
            .SetEase(engine::Ease::Linear)
            .SetId(kFadeId)
            .OnComplete([shown] {
                if (engine::Text* after = shown.get())
                    after->SetText("");
            });
    });
}
