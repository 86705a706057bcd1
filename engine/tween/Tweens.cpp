/*
 * Builds ready-made tweens by pairing a getter and a setter for one property with an end value,
 * then hands them to the current runtime's TweenManager, which runs them. Most factories go
 * through MakeTweener, which ties the tween to its target, and Start, which registers it. Punches
 * and shakes add a path that replaces the straight line from start to end, while plain values and
 * delayed calls have no target and are added directly. The functions at the end pass lookups on to
 * the manager, so they see free-standing tweens and whole sequences, not the tweens inside a
 * sequence.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine::tween {
namespace {

// Makes the core without registering it, so callers can still set the ease, path or adjustEnd
// before Start. The getter and setter given here hold plain references to the target; the key is
// what later lookups match on, and the tracked reference records the target's lifetime where its
// type allows that.
template <class T, class Target>
std::shared_ptr<Tweener<T>> MakeTweener(const Target& target, typename Tweener<T>::Getter getter,
                                        typename Tweener<T>::Setter setter, T end, float seconds) {
    auto core = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end, seconds);
    core->targetKey = TweenTargetKey(target);
    // dynamic_cast from a base needs a polymorphic type, so other targets are skipped at compile
    // time and stay untracked. For the rest it looks at the real object, so a reference to an
    // interface can still lead to the object's Trackable part.
    if constexpr (std::is_polymorphic_v<Target>) {
        if (auto* trackable = dynamic_cast<const Trackable*>(&target)) {
            // The const_cast is there because the target comes in by const reference while Ref is
            // built from a non-const pointer.
            core->target = Ref<Trackable>(const_cast<Trackable*>(trackable));
            core->tracksTarget = true;
        }
    }
    return core;
}

// With snapping on, Tweener rounds every value it writes to whole units, so the motion goes in
// steps instead of gliding. The manager takes over the core here, so anything else must be set on
// it beforehand.
template <class T>
Tween Start(std::shared_ptr<Tweener<T>> core, bool snapping = false) {
    core->snapping = snapping;
    return TweenManager::Instance().Add(std::move(core));
}

// Gives an angle equal to the wanted one, give or take full turns, that lies at most 180 degrees
// from the start. The result may fall outside 0 to 360, and has to, since the tween interpolates
// plain numbers: from 350 to 10 the difference is -340, which becomes 20, so the end is 370 and
// the tween turns 20 degrees forward. From 10 to 350 it ends at -10.
float ShortWay(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    // A difference of exactly 180 or -180 is left alone, so a half turn keeps the direction its
    // sign gives.
    if (d > 180)
        d -= 360;
    if (d < -180)
        d += 360;
    return from + d;
}

Vector3 ShortWay(const Vector3& from, const Vector3& to) {
    return {ShortWay(from.x, to.x), ShortWay(from.y, to.y), ShortWay(from.z, to.z)};
}

// Shared by Rotate and LocalRotate; the flag picks world or local angles for reading and writing
// alike, as mixing the two would start the tween from the wrong pose under a rotated parent.
Tween RotateWith(Transform& t, Vector3 to, float seconds, RotateMode mode, bool local) {
    auto getter = [&t, local] { return local ? t.localEulerAngles() : t.eulerAngles(); };
    auto setter = [&t, local](const Vector3& e) {
        if (local)
            t.SetLocalEulerAngles(e);
        else
            t.SetEulerAngles(e);
    };
    auto core = MakeTweener<Vector3>(t, getter, setter, to, seconds);
    // The short way depends on the start angles, which are not read until the tween starts, so it
    // is left to adjustEnd. Without it the angles are used as given: 0 to 720 makes two full
    // turns. A relative tween does not use adjustEnd either, so a relative turn of 270 degrees
    // really covers 270 even in Fast mode.
    if (mode == RotateMode::Fast)
        core->adjustEnd = [](const Vector3& a, const Vector3& b) { return ShortWay(a, b); };
    return Start(std::move(core));
}

// Offset of a punch at progress t: half-waves that shrink to nothing at the end.
Vector3 PunchOffset(Vector3 punch, float t, int vibrato, float elasticity) {
    // Gives an exact zero at the end, so no rounding error from the sine is left on the target.
    if (t >= 1)
        return {};
    // Each half-wave takes 1 / vibrato of the time; a count below 1 is raised to 1, which gives a
    // single push out and back.
    float wave = std::sin(t * kPi * static_cast<float>(std::max(1, vibrato)));
    // Elasticity scales the negative half-waves alone. With vibrato 10 and elasticity 1, t = 0.05
    // gives a sine of 1 and an offset of 0.95 of the punch, and t = 0.15 gives -1 and -0.85. With
    // elasticity 0 the back swings flatten out and the target waits at its start.
    if (wave < 0)
        wave *= std::clamp(elasticity, 0.0f, 1.0f);
    return punch * (wave * (1 - t));
}

// The end value is a mere placeholder, because the path below works from the start value and
// ignores the end. As the offset is added to the start, the target returns to where it was when
// the tween began.
Tween Punch(Transform& t, Vector3 punch, float seconds, int vibrato, float elasticity, std::function<Vector3()> getter,
            std::function<void(const Vector3&)> setter) {
    auto core = MakeTweener<Vector3>(t, std::move(getter), std::move(setter), Vector3{}, seconds);
    // The path already has its own shape and fade, so progress must run evenly; another ease would
    // squeeze the swings together at one end.
    core->ease = Ease::Linear;
    core->path = [punch, vibrato, elasticity](const Vector3& start, const Vector3&, float p) {
        return start + PunchOffset(punch, p, vibrato, elasticity);
    };
    return Start(std::move(core));
}

// A small fixed random sequence (xorshift), so shakes repeat exactly run after run.
struct ShakeRandom {
    // Must not be zero: shifts and xors of zero give zero, and each draw would then return 0.
    unsigned state;
    float Next() {  // [0, 1)
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The remainder is at most 1000002, which a float holds exactly, so the quotient stays
        // below 1.
        return static_cast<float>(state % 1000003u) / 1000003.0f;
    }
};

// Works out the whole shake in advance as evenly spaced offsets. The order and number of random
// draws are part of the result: adding or moving a draw changes the points that follow for the
// same seed.
std::vector<Vector3> ShakePoints(float seconds, Vector3 strength, int vibrato, float randomness, bool fadeOut,
                                 unsigned seed) {
    // One segment per move: 0.5 seconds at vibrato 10 gives 5 segments and 6 points. The minimum
    // of 2 leaves at least one random point between the two resting ends, even for a very short or
    // zero duration.
    int count = std::max(2, static_cast<int>(std::lround(std::max(0.0f, seconds) * std::max(1, vibrato))));
    // Setting the lowest bit keeps the state from being zero.
    ShakeRandom random{seed | 1u};
    std::vector<Vector3> points(count + 1);
    float angle = random.Next() * 360.0f;
    for (int i = 1; i < count; ++i) {
        // With 5 segments the amplitudes of the inner points are 0.8, 0.6, 0.4 and 0.2. Without
        // the fade they stay at 1 and just the last segment brings the target back to rest.
        float amplitude = fadeOut ? 1.0f - static_cast<float>(i) / count : 1.0f;
        // Each point lies roughly opposite the last one. Randomness 0 swings back and forth along
        // one line; 90 turns by 90 to 270 degrees; values over 180 add nothing, as 180 already
        // reaches every direction.
        angle = angle + 180.0f + (random.Next() * 2 - 1) * std::clamp(randomness, 0.0f, 180.0f);
        float radians = angle * kDeg2Rad;
        // The angle covers x and y alone, so z gets its own random sign and, below, its own random
        // size.
        float zSign = random.Next() < 0.5f ? -1.0f : 1.0f;
        points[i] = {std::cos(radians) * strength.x * amplitude, std::sin(radians) * strength.y * amplitude,
                     zSign * strength.z * amplitude * random.Next()};
    }
    return points;  // the first and last points are zero: the shake starts and ends at rest
}

// The points are drawn when the shake is made, not when it starts, so the seed follows the order
// of creation. They are then fixed for the life of the tween, and each loop repeats the same
// shake.
Tween Shake(Transform& t, float seconds, Vector3 strength, int vibrato, float randomness, bool fadeOut,
            std::function<Vector3()> getter, std::function<void(const Vector3&)> setter) {
    auto core = MakeTweener<Vector3>(t, std::move(getter), std::move(setter), Vector3{}, seconds);
    core->ease = Ease::Linear;
    auto points = ShakePoints(seconds, strength, vibrato, randomness, fadeOut, TweenManager::Instance().NextSeed());
    core->path = [points](const Vector3& start, const Vector3&, float p) {
        // Turns progress into a position among the points: with 6 points, p = 0.5 gives 2.5,
        // halfway between points 2 and 3. At p = 1 the position is 5, and the index is held at 4
        // so that points[i + 1] exists; the fraction is then 1 and lands on the final zero.
        float at = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
        size_t i = std::min(static_cast<size_t>(at), points.size() - 2);
        return start + Vector3::Lerp(points[i], points[i + 1], at - static_cast<float>(i));
    };
    return Start(std::move(core));
}

}  // namespace

// --- Generic values --------------------------------------------------------------------------------

Tween Value(float from, float to, float seconds, std::function<void(float)> onValue) {
    // There is no object to read from, so the getter and setter share this number on the heap,
    // which lives as long as either closure. The setter updates it before calling out, so it holds
    // the current value even when onValue is empty. No target key is set, so such a tween is found
    // by its id or handle.
    auto current = std::make_shared<float>(from);
    auto core = std::make_shared<Tweener<float>>([current] { return *current; },
                                                 [current, onValue](const float& v) {
                                                     *current = v;
                                                     if (onValue)
                                                         onValue(v);
                                                 },
                                                 to, seconds);
    return TweenManager::Instance().Add(std::move(core));
}

Tween Value(Vector3 from, Vector3 to, float seconds, std::function<void(Vector3)> onValue) {
    // Works as the float version does, with the three components moving together.
    auto current = std::make_shared<Vector3>(from);
    auto core = std::make_shared<Tweener<Vector3>>([current] { return *current; },
                                                   [current, onValue](const Vector3& v) {
                                                       *current = v;
                                                       if (onValue)
                                                           onValue(v);
                                                   },
                                                   to, seconds);
    return TweenManager::Instance().Add(std::move(core));
}

Tween DelayedCall(float seconds, std::function<void()> callback, bool realTime) {
    // The tween lasts no time and its setter does nothing; the whole wait is the delay, and the
    // callback runs as the tween's completion. A negative wait counts as zero. The call still
    // comes from a tween update, not from inside this function.
    auto core = std::make_shared<Tweener<float>>([] { return 0.0f; }, [](const float&) {}, 0.0f, 0.0f);
    core->delay = std::max(0.0f, seconds);
    core->realTime = realTime;
    core->onComplete = std::move(callback);
    return TweenManager::Instance().Add(std::move(core));
}

// --- Transforms ----------------------------------------------------------------------------------------

Tween Move(Transform& t, Vector3 to, float seconds, bool snapping) {
    // Writes all three axes on each step, so it overrides whatever else moves the transform
    // meanwhile; use the single-axis versions to combine movements.
    return Start(MakeTweener<Vector3>(
                     t, [&t] { return t.position(); }, [&t](const Vector3& p) { t.SetPosition(p); }, to, seconds),
                 snapping);
}

Tween MoveX(Transform& t, float to, float seconds, bool snapping) {
    return Start(MakeTweener<float>(
                     t, [&t] { return t.position().x; },
                     [&t](const float& v) {
                         // Reads the position afresh on each step and replaces one axis, so a
                         // MoveY or other code can change the rest at the same time. The other
                         // single-axis setters below work the same way.
                         Vector3 p = t.position();
                         t.SetPosition({v, p.y, p.z});
                     },
                     to, seconds),
                 snapping);
}

Tween MoveY(Transform& t, float to, float seconds, bool snapping) {
    return Start(MakeTweener<float>(
                     t, [&t] { return t.position().y; },
                     [&t](const float& v) {
                         Vector3 p = t.position();
                         t.SetPosition({p.x, v, p.z});
                     },
                     to, seconds),
                 snapping);
}

Tween MoveZ(Transform& t, float to, float seconds, bool snapping) {
    return Start(MakeTweener<float>(
                     t, [&t] { return t.position().z; },
                     [&t](const float& v) {
                         Vector3 p = t.position();
                         t.SetPosition({p.x, p.y, v});
                     },
                     to, seconds),
                 snapping);
}

Tween LocalMove(Transform& t, Vector3 to, float seconds, bool snapping) {
    // Reads and writes relative to the parent, so the target keeps following a moving parent
    // during the tween.
    return Start(
        MakeTweener<Vector3>(
            t, [&t] { return t.localPosition(); }, [&t](const Vector3& p) { t.SetLocalPosition(p); }, to, seconds),
        snapping);
}

Tween LocalMoveX(Transform& t, float to, float seconds, bool snapping) {
    return Start(MakeTweener<float>(
                     t, [&t] { return t.localPosition().x; },
                     [&t](const float& v) {
                         Vector3 p = t.localPosition();
                         t.SetLocalPosition({v, p.y, p.z});
                     },
                     to, seconds),
                 snapping);
}

Tween LocalMoveY(Transform& t, float to, float seconds, bool snapping) {
    return Start(MakeTweener<float>(
                     t, [&t] { return t.localPosition().y; },
                     [&t](const float& v) {
                         Vector3 p = t.localPosition();
                         t.SetLocalPosition({p.x, v, p.z});
                     },
                     to, seconds),
                 snapping);
}

Tween LocalMoveZ(Transform& t, float to, float seconds, bool snapping) {
    return Start(MakeTweener<float>(
                     t, [&t] { return t.localPosition().z; },
                     [&t](const float& v) {
                         Vector3 p = t.localPosition();
                         t.SetLocalPosition({p.x, p.y, v});
                     },
                     to, seconds),
                 snapping);
}

Tween Scale(Transform& t, float to, float seconds) {
    return Scale(t, Vector3{to, to, to}, seconds);
}

Tween Scale(Transform& t, Vector3 to, float seconds) {
    return Start(MakeTweener<Vector3>(
        t, [&t] { return t.localScale(); }, [&t](const Vector3& s) { t.SetLocalScale(s); }, to, seconds));
}

Tween ScaleX(Transform& t, float to, float seconds) {
    return Start(MakeTweener<float>(
        t, [&t] { return t.localScale().x; },
        [&t](const float& v) {
            Vector3 s = t.localScale();
            t.SetLocalScale({v, s.y, s.z});
        },
        to, seconds));
}

Tween ScaleY(Transform& t, float to, float seconds) {
    return Start(MakeTweener<float>(
        t, [&t] { return t.localScale().y; },
        [&t](const float& v) {
            Vector3 s = t.localScale();
            t.SetLocalScale({s.x, v, s.z});
        },
        to, seconds));
}

Tween ScaleZ(Transform& t, float to, float seconds) {
    return Start(MakeTweener<float>(
        t, [&t] { return t.localScale().z; },
        [&t](const float& v) {
            Vector3 s = t.localScale();
            t.SetLocalScale({s.x, s.y, v});
        },
        to, seconds));
}

Tween Rotate(Transform& t, Vector3 to, float seconds, RotateMode mode) {
    return RotateWith(t, to, seconds, mode, false);
}

Tween LocalRotate(Transform& t, Vector3 to, float seconds, RotateMode mode) {
    return RotateWith(t, to, seconds, mode, true);
}

// --- Rect transforms -------------------------------------------------------------------------------------

Tween AnchorPos(RectTransform& t, Vector2 to, float seconds, bool snapping) {
    return Start(MakeTweener<Vector2>(
                     t, [&t] { return t.anchoredPosition(); }, [&t](const Vector2& p) { t.SetAnchoredPosition(p); }, to,
                     seconds),
                 snapping);
}

Tween AnchorPosX(RectTransform& t, float to, float seconds, bool snapping) {
    return Start(MakeTweener<float>(
                     t, [&t] { return t.anchoredPosition().x; },
                     [&t](const float& v) {
                         // The other axis is read at the time of writing, so AnchorPosX and
                         // AnchorPosY can run side by side.
                         t.SetAnchoredPosition({v, t.anchoredPosition().y});
                     },
                     to, seconds),
                 snapping);
}

Tween AnchorPosY(RectTransform& t, float to, float seconds, bool snapping) {
    return Start(MakeTweener<float>(
                     t, [&t] { return t.anchoredPosition().y; },
                     [&t](const float& v) {
                         t.SetAnchoredPosition({t.anchoredPosition().x, v});
                     },
                     to, seconds),
                 snapping);
}

Tween AnchorPos3D(RectTransform& t, Vector3 to, float seconds, bool snapping) {
    return Start(MakeTweener<Vector3>(
                     t, [&t] { return t.anchoredPosition3D(); }, [&t](const Vector3& p) { t.SetAnchoredPosition3D(p); },
                     to, seconds),
                 snapping);
}

// --- Punch and shake ---------------------------------------------------------------------------------------

Tween PunchPosition(Transform& t, Vector3 punch, float seconds, int vibrato, float elasticity) {
    // Punches act on local values, so the swing rides along with a parent that moves meanwhile.
    return Punch(
        t, punch, seconds, vibrato, elasticity, [&t] { return t.localPosition(); },
        [&t](const Vector3& p) { t.SetLocalPosition(p); });
}

Tween PunchScale(Transform& t, Vector3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(
        t, punch, seconds, vibrato, elasticity, [&t] { return t.localScale(); },
        [&t](const Vector3& s) { t.SetLocalScale(s); });
}

Tween PunchRotation(Transform& t, Vector3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(
        t, punch, seconds, vibrato, elasticity, [&t] { return t.localEulerAngles(); },
        [&t](const Vector3& e) { t.SetLocalEulerAngles(e); });
}

Tween ShakePosition(Transform& t, float seconds, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(
        t, seconds, strength, vibrato, randomness, fadeOut, [&t] { return t.localPosition(); },
        [&t](const Vector3& p) { t.SetLocalPosition(p); });
}

Tween ShakeScale(Transform& t, float seconds, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(
        t, seconds, strength, vibrato, randomness, fadeOut, [&t] { return t.localScale(); },
        [&t](const Vector3& s) { t.SetLocalScale(s); });
}

Tween ShakeRotation(Transform& t, float seconds, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(
        t, seconds, strength, vibrato, randomness, fadeOut, [&t] { return t.localEulerAngles(); },
        [&t](const Vector3& e) { t.SetLocalEulerAngles(e); });
}

// --- Widgets ---------------------------------------------------------------------------------------------------

Tween Fade(ColorTarget& target, float alpha, float seconds) {
    return Start(MakeTweener<float>(
        target, [&target] { return target.tweenColor().a; },
        [&target](const float& a) {
            // Takes the current colour each time and replaces its alpha, so the red, green and
            // blue set by others during the fade are kept.
            Color c = target.tweenColor();
            c.a = a;
            target.SetTweenColor(c);
        },
        alpha, seconds));
}

Tween Fade(AlphaTarget& target, float alpha, float seconds) {
    return Start(MakeTweener<float>(
        target, [&target] { return target.tweenAlpha(); }, [&target](const float& a) { target.SetTweenAlpha(a); },
        alpha, seconds));
}

Tween ColorTo(ColorTarget& target, Color to, float seconds) {
    // Alpha is tweened along with the other channels. If a Fade runs on the same target, both
    // write alpha, and the one later in the manager's list wins each frame.
    return Start(MakeTweener<Color>(
        target, [&target] { return target.tweenColor(); }, [&target](const Color& c) { target.SetTweenColor(c); }, to,
        seconds));
}

Tween FillAmount(FillTarget& target, float to, float seconds) {
    return Start(MakeTweener<float>(
        target, [&target] { return target.tweenFillAmount(); },
        [&target](const float& v) { target.SetTweenFillAmount(std::clamp(v, 0.0f, 1.0f)); }, to, seconds));
}

Tween ScrollPosition(ScrollTarget& target, Vector2 to, float seconds, bool snapping) {
    return Start(MakeTweener<Vector2>(
                     target, [&target] { return target.tweenScrollPosition(); },
                     [&target](const Vector2& p) { target.SetTweenScrollPosition(p); }, to, seconds),
                 snapping);
}

Tween ScrollHorizontal(ScrollTarget& target, float to, float seconds, bool snapping) {
    return Start(MakeTweener<float>(
                     target, [&target] { return target.tweenScrollPosition().x; },
                     [&target](const float& v) {
                         target.SetTweenScrollPosition({v, target.tweenScrollPosition().y});
                     },
                     to, seconds),
                 snapping);
}

Tween ScrollVertical(ScrollTarget& target, float to, float seconds, bool snapping) {
    return Start(MakeTweener<float>(
                     target, [&target] { return target.tweenScrollPosition().y; },
                     [&target](const float& v) {
                         target.SetTweenScrollPosition({target.tweenScrollPosition().x, v});
                     },
                     to, seconds),
                 snapping);
}

Tween Volume(VolumeTarget& target, float to, float seconds) {
    return Start(MakeTweener<float>(
        target, [&target] { return target.tweenVolume(); },
        [&target](const float& v) { target.SetTweenVolume(std::clamp(v, 0.0f, 1.0f)); }, to, seconds));
}

// --- Sequences and finding -------------------------------------------------------------------------------------

Sequence NewSequence() {
    // The manager and the returned handle are given the same core. The sequence is registered
    // while still empty, so it is due to run from the next tween update like any other tween.
    auto core = std::make_shared<SequenceCore>();
    TweenManager::Instance().Add(core);
    return Sequence(core);
}

int KillId(std::string_view id, bool complete) {
    return TweenManager::Instance().KillId(id, complete);
}

int KillObject(const GameObject& object, bool complete) {
    TweenManager& manager = TweenManager::Instance();
    // Tweens are keyed by the exact thing they were made for, so the object, its transform and
    // each component have to be asked for separately. If two of them share a key, nothing is
    // counted twice, because the lookup skips tweens already killed.
    int n = manager.KillTargetKey(TweenTargetKey(object), complete);
    n += manager.KillTargetKey(TweenTargetKey(object.transform()), complete);
    for (const auto& component : object.components())
        n += manager.KillTargetKey(TweenTargetKey(*component), complete);
    return n;
}

int KillAll(bool complete) {
    return TweenManager::Instance().KillAll(complete);
}
int CompleteId(std::string_view id) {
    return TweenManager::Instance().CompleteId(id);
}
bool IsTweeningId(std::string_view id) {
    return TweenManager::Instance().IsTweeningId(id);
}

}  // namespace engine::tween
