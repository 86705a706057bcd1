/*
 * Builds up a clip from curves, sprite keys and events, and writes the clip's state at a given
 * time onto a tree of transforms. The Add methods append or insert bindings and stretch the clip's
 * length to cover them. Sample then resolves each binding's path from the root and sets the
 * values, curves first and sprites after. It keeps no playback state and doesn't touch the events,
 * which are only stored here in time order.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/animation/SpriteTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyTargets.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// An empty path means the root itself. The result is null when the path finds nothing, and Sample
// relies on that to skip the binding.
Transform* Resolve(Transform& root, const std::string& path) {
    return path.empty() ? &root : root.Find(path);
}

// Sets one component and writes the others back as they are now, so separate curves for X and Y on
// one object add up instead of overwriting each other. An object without the rect or target
// component that a property needs is left unchanged, and Sample doesn't report it as missing.
void Apply(Transform& t, AnimatedProperty property, float v) {
    GameObject& object = t.gameObject();
    // Reads the whole colour, lets the caller change one channel and writes it back, so curves on
    // r, g, b and a can run side by side.
    auto withColor = [&](auto change) {
        if (auto* target = object.GetComponent<ColorTarget>()) {
            Color c = target->tweenColor();
            change(c);
            target->SetTweenColor(c);
        }
    };
    switch (property) {
        case AnimatedProperty::PositionX: {
            Vector3 p = t.localPosition();
            t.SetLocalPosition({v, p.y, p.z});
            break;
        }
        case AnimatedProperty::PositionY: {
            Vector3 p = t.localPosition();
            t.SetLocalPosition({p.x, v, p.z});
            break;
        }
        case AnimatedProperty::PositionZ: {
            Vector3 p = t.localPosition();
            t.SetLocalPosition({p.x, p.y, v});
            break;
        }
        case AnimatedProperty::AnchoredX:
            if (RectTransform* r = t.asRect())
                r->SetAnchoredPosition({v, r->anchoredPosition().y});
            break;
        case AnimatedProperty::AnchoredY:
            if (RectTransform* r = t.asRect())
                r->SetAnchoredPosition({r->anchoredPosition().x, v});
            break;
        case AnimatedProperty::ScaleX: {
            Vector3 s = t.localScale();
            t.SetLocalScale({v, s.y, s.z});
            break;
        }
        case AnimatedProperty::ScaleY: {
            Vector3 s = t.localScale();
            t.SetLocalScale({s.x, v, s.z});
            break;
        }
        case AnimatedProperty::ScaleZ: {
            Vector3 s = t.localScale();
            t.SetLocalScale({s.x, s.y, v});
            break;
        }
        case AnimatedProperty::RotationX: {
            Vector3 e = t.localEulerAngles();
            t.SetLocalEulerAngles({v, e.y, e.z});
            break;
        }
        case AnimatedProperty::RotationY: {
            Vector3 e = t.localEulerAngles();
            t.SetLocalEulerAngles({e.x, v, e.z});
            break;
        }
        case AnimatedProperty::RotationZ: {
            Vector3 e = t.localEulerAngles();
            t.SetLocalEulerAngles({e.x, e.y, v});
            break;
        }
        case AnimatedProperty::ColorR:
            withColor([v](Color& c) { c.r = v; });
            break;
        case AnimatedProperty::ColorG:
            withColor([v](Color& c) { c.g = v; });
            break;
        case AnimatedProperty::ColorB:
            withColor([v](Color& c) { c.b = v; });
            break;
        case AnimatedProperty::ColorA:
            withColor([v](Color& c) { c.a = v; });
            break;
        case AnimatedProperty::GroupAlpha:
            if (auto* target = object.GetComponent<AlphaTarget>())
                target->SetTweenAlpha(v);
            break;
        case AnimatedProperty::FillAmount:
            if (auto* target = object.GetComponent<FillTarget>())
                target->SetTweenFillAmount(v);
            break;
        case AnimatedProperty::Active:
            object.SetActive(v >= 0.5f);
            break;
    }
}

}  // namespace

void AnimationClip::AddCurve(std::string path, AnimatedProperty property, AnimationCurve curve) {
    // The duration is read before the curve is moved from on the next line.
    length_ = std::max(length_, curve.duration());
    curves_.push_back({std::move(path), property, std::move(curve)});
}

void AnimationClip::AddSprites(std::string path, std::vector<std::pair<float, std::string>> keys) {
    // Sorting puts the latest key at the back, where the length is taken from, and lets Sample
    // scan in time order. Being stable, it keeps keys of equal time in the order given, so the
    // last of them wins in Sample.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    if (!keys.empty())
        length_ = std::max(length_, keys.back().first);
    sprites_.push_back({std::move(path), std::move(keys)});
}

void AnimationClip::AddEvent(float time, std::string method) {
    AnimationEvent event{time, std::move(method)};
    // Finds the first event later than the new one, so events at the same time stay in the order
    // they were added: with events at 0.2 and 0.5, another at 0.5 goes last.
    auto at = std::upper_bound(events_.begin(), events_.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
    length_ = std::max(length_, time);
}

void AnimationClip::Sample(Transform& root, float time, std::vector<std::string>* missing) const {
    for (const CurveBinding& binding : curves_) {
        Transform* t = Resolve(root, binding.path);
        if (!t) {
            // A path is added once for each binding that fails, so three curves on one lost path
            // give three entries.
            if (missing)
                missing->push_back(binding.path);
            continue;
        }
        Apply(*t, binding.property, binding.curve.Evaluate(time));
    }
    for (const SpriteBinding& binding : sprites_) {
        if (binding.keys.empty())
            continue;
        Transform* t = Resolve(root, binding.path);
        auto* target = t ? t->gameObject().GetComponent<SpriteTarget>() : nullptr;
        // Unlike curves, a sprite binding also counts as missing when the object exists but has no
        // SpriteTarget.
        if (!target) {
            if (missing)
                missing->push_back(binding.path);
            continue;
        }
        // Starts from the first key so that a time before it still shows a sprite. With keys at
        // 0.2 and 0.5, time 0.1 gives the first sprite, 0.4 the first and 0.5 the second.
        const std::string* sprite = &binding.keys.front().second;
        for (const auto& [keyTime, name] : binding.keys)
            if (keyTime <= time)
                sprite = &name;
        target->SetAnimatedSprite(*sprite);
    }
}

}  // namespace engine
