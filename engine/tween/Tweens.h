// Making tweens: transforms (position, local position, anchored position, scale, rotation, punch, shake),
// widgets through the interfaces of PropertyTargets.h (fade, colour, fill, scroll, volume), plain values and
// sequences; and finding them again by id or target. Every tween starts playing at once (on the next tween
// update) with the ease OutQuad unless told otherwise.
//
// Index: Generic values · Transforms · Rect transforms · Punch and shake · Widgets · Sequences · Finding
#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/core/PropertyTargets.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace engine {

class GameObject;

// How a rotation tween goes round.
enum class RotateMode {
    Fast,           // the short way to the given angles (at most 180 degrees per axis)
    FastBeyond360,  // through every degree between the current and the given angles (spins past 360)
};

namespace tween {

// --- Generic values ------------------------------------------------------------------------------

// Tweens any float, Vector2, Vector3 or Color through a getter and a setter, to `end` in `seconds`.
template <class T, class Getter, class Setter>
Tween To(Getter getter, Setter setter, T end, float seconds) {
    auto core = std::make_shared<Tweener<T>>(typename Tweener<T>::Getter(std::move(getter)),
                                             typename Tweener<T>::Setter(std::move(setter)), end, seconds);
    return TweenManager::Instance().Add(std::move(core));
}
// Calls `onValue` with a value running from `from` to `to` in `seconds`.
Tween Value(float from, float to, float seconds, std::function<void(float)> onValue);
Tween Value(Vector3 from, Vector3 to, float seconds, std::function<void(Vector3)> onValue);
// Calls `callback` after `seconds` (a tween with nothing to move, killed like any other).
Tween DelayedCall(float seconds, std::function<void()> callback, bool realTime = false);

// --- Transforms (world position, local position, local scale, rotation) ----------------------------
Tween Move(Transform& transform, Vector3 to, float seconds, bool snapping = false);
Tween MoveX(Transform& transform, float to, float seconds, bool snapping = false);
Tween MoveY(Transform& transform, float to, float seconds, bool snapping = false);
Tween MoveZ(Transform& transform, float to, float seconds, bool snapping = false);
Tween LocalMove(Transform& transform, Vector3 to, float seconds, bool snapping = false);
Tween LocalMoveX(Transform& transform, float to, float seconds, bool snapping = false);
Tween LocalMoveY(Transform& transform, float to, float seconds, bool snapping = false);
Tween LocalMoveZ(Transform& transform, float to, float seconds, bool snapping = false);
Tween Scale(Transform& transform, float to, float seconds);
Tween Scale(Transform& transform, Vector3 to, float seconds);
Tween ScaleX(Transform& transform, float to, float seconds);
Tween ScaleY(Transform& transform, float to, float seconds);
Tween ScaleZ(Transform& transform, float to, float seconds);
// Euler angles in degrees.
Tween Rotate(Transform& transform, Vector3 to, float seconds, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& transform, Vector3 to, float seconds, RotateMode mode = RotateMode::Fast);

// --- Rect transforms (anchored position) ----------------------------------------------------------
Tween AnchorPos(RectTransform& transform, Vector2 to, float seconds, bool snapping = false);
Tween AnchorPosX(RectTransform& transform, float to, float seconds, bool snapping = false);
Tween AnchorPosY(RectTransform& transform, float to, float seconds, bool snapping = false);
Tween AnchorPos3D(RectTransform& transform, Vector3 to, float seconds, bool snapping = false);

// --- Punch and shake --------------------------------------------------------------------------------
// A push by `punch` that swings back `vibrato` times to where it began; `elasticity` (0 to 1) is how far
// the back swings go past the start.
Tween PunchPosition(Transform& transform, Vector3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Transform& transform, Vector3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Transform& transform, Vector3 punch, float seconds, int vibrato = 10, float elasticity = 1);
// A random jiggle within `strength`, `vibrato` moves a second, each turning by up to `randomness` degrees
// from the opposite of the last; with `fadeOut` it calms down towards the end. It ends where it began.
Tween ShakePosition(Transform& transform, float seconds, Vector3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeScale(Transform& transform, float seconds, Vector3 strength, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);
Tween ShakeRotation(Transform& transform, float seconds, Vector3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);

// --- Widgets ------------------------------------------------------------------------------------------
// Fades the colour's alpha (images, text, sprite renderers).
Tween Fade(ColorTarget& target, float alpha, float seconds);
// Fades a group's own transparency (canvas groups).
Tween Fade(AlphaTarget& target, float alpha, float seconds);
Tween ColorTo(ColorTarget& target, Color to, float seconds);
Tween FillAmount(FillTarget& target, float to, float seconds);
Tween ScrollPosition(ScrollTarget& target, Vector2 to, float seconds, bool snapping = false);
Tween ScrollHorizontal(ScrollTarget& target, float to, float seconds, bool snapping = false);
Tween ScrollVertical(ScrollTarget& target, float to, float seconds, bool snapping = false);
Tween Volume(VolumeTarget& target, float to, float seconds);

// --- Sequences ------------------------------------------------------------------------------------------
Sequence NewSequence();

// --- Finding (counts are of the tweens affected) ----------------------------------------------------------
int KillId(std::string_view id, bool complete = false);
template <class T>
int KillTarget(const T& target, bool complete = false) {
    return TweenManager::Instance().KillTargetKey(TweenTargetKey(target), complete);
}
// Kills the tweens of an object, its transform and its components.
int KillObject(const GameObject& object, bool complete = false);
int KillAll(bool complete = false);
int CompleteId(std::string_view id);
template <class T>
int CompleteTarget(const T& target) {
    return TweenManager::Instance().CompleteTargetKey(TweenTargetKey(target));
}
template <class T>
int PauseTarget(const T& target) {
    return TweenManager::Instance().PauseTargetKey(TweenTargetKey(target));
}
template <class T>
int PlayTarget(const T& target) {
    return TweenManager::Instance().PlayTargetKey(TweenTargetKey(target));
}
bool IsTweeningId(std::string_view id);
template <class T>
bool IsTweening(const T& target) {
    return TweenManager::Instance().IsTweeningTargetKey(TweenTargetKey(target));
}

}  // namespace tween
}  // namespace engine
