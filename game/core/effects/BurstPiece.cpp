/*
 * Restarts a piece at the centre, fully opaque, and hands its move, growth and fade to tweens that
 * run side by side. Clearing hides the image through alpha alone, so the object itself stays
 * active.
 */
#include "game/core/effects/BurstPiece.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace game::effects {

void PlayBurstPiece(engine::GameObject& piece, const BurstFlight& flight) {
    engine::RectTransform* rect = piece.rectTransform();
    auto* image = piece.GetComponent<engine::Image>();
    if (!rect || !image)
        return;
    engine::tween::KillObject(piece);
    rect->SetAnchoredPosition({0, 0});
    piece.transform().SetLocalScale({flight.fromScale, flight.fromScale, 1});
    image->SetColor({1, 1, 1, 1});
    engine::tween::AnchorPos(*rect, flight.to, flight.seconds).SetEase(engine::Ease::OutQuad);
    engine::tween::Scale(piece.transform(), flight.toScale, flight.growSeconds).SetEase(flight.grow);
    // The tween outlives this call, so it checks a Ref at each step instead of keeping a raw
    // pointer.
    engine::Ref<engine::Image> faded = image;
    // With the defaults the fade waits 0.3 s and lasts 0.6 - 0.3 = 0.3 s, ending together with the
    // move.
    engine::tween::Value(1, 0, flight.seconds - flight.fadeAfter, [faded](float a) {
        if (engine::Image* im = faded.get())
            im->SetColor({1, 1, 1, a});
    }).SetDelay(flight.fadeAfter);
}

void ClearBurstPiece(engine::GameObject& piece) {
    engine::tween::KillObject(piece);
    if (auto* image = piece.GetComponent<engine::Image>())
        image->SetColor({1, 1, 1, 0});
}

}  // namespace game::effects
