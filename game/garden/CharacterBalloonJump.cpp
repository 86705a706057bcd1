// The character's jump off the balloon stand once its last rope has gone.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "game/garden/CharacterDragControl.h"
#include "game/garden/effects/SpawnPartilcleControl.h"

namespace game::garden {

// A status other than BallonActivity ends the call at once, so a character already picked off the
// stand is left alone.
void CharacterDragControl::BallonCompleteAnimation() {
    if (CurrentStatus() != Status::BallonActivity)
        return;
    if (SpawnPartilcleControl* effects = SpawnPartilcleControl::Instance.get())
        effects->SpawnBallonsAgain();
    // Without a valid skeleton the animation is skipped, but the move below still runs.
    if (engine::SkeletonGraphic* skeleton = CharcterSkeleton(); skeleton && skeleton->valid()) {
        skeleton->state().ClearTracks();
        skeleton->state().SetAnimation(0, "Toy_Garden/Happy_Jumping", false);
    }
    engine::RectTransform* rect = CharRectTransform();
    if (!rect)
        return;
    const engine::Vector2 at = rect->anchoredPosition();
    // From x = 500, Tiko ends at 600 and the other character at 400. Both tweens wait 0.3 s, and
    // the sideways one ends 0.1 s before the vertical one.
    const float dx = characterName() == CharacterName::Tiko ? 100.0f : -100.0f;
    engine::tween::AnchorPosY(*rect, -197, 0.3f).SetDelay(0.3f).SetEase(engine::Ease::Linear);
    engine::tween::AnchorPosX(*rect, at.x + dx, 0.2f).SetDelay(0.3f).SetEase(engine::Ease::Linear);
}

}  // namespace game::garden
