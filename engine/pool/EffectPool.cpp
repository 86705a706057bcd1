/*
 * Reuses effect objects by template name instead of building a new one for each use. Take hands
 * out a waiting effect or has a factory build one; both Spawn overloads then place it, switch it
 * on and announce it. Despawn returns it through ReturnNow at once or queues it in pending_, which
 * RunDue works through after each update. An effect's PooledEffect mark ties these together: its
 * spawned_ flag says whether the effect is in use, and its template name says which list in
 * available_ it goes back to. The lists hold references that go null when an object is destroyed
 * elsewhere.
 */
#include "engine/pool/EffectPool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/pool/PooledEffect.h"

namespace engine {
namespace {
// Slack for rounding when clock times are compared: with a due time of 2.0, a clock at
// 1.9999999995 already counts as due and the effect does not wait another frame.
constexpr double kTimeEpsilon = 1e-9;

// Null for an object that carries no pool mark, which is how Despawn recognises foreign objects.
PooledEffect* Mark(GameObject& effect) {
    return effect.GetComponent<PooledEffect>();
}
}  // namespace

// The hook captures this, so the pool must stay at one address while the hook is registered.
EffectPool::EffectPool(Runtime& runtime) : runtime_(runtime) {
    hook_ = runtime_.AddHook(FramePhase::AfterUpdate, [this] { RunDue(); });
}

EffectPool::~EffectPool() {
    // Otherwise the runtime would go on calling RunDue on a destroyed pool.
    runtime_.RemoveHook(hook_);
}

EffectPool& EffectPool::Instance() {
    return Runtime::Current().Service<EffectPool>();
}

// An empty factory is refused and leaves an earlier one in place. A valid one replaces it, but
// effects already waiting under that name are still handed out.
void EffectPool::RegisterTemplate(std::string name, Factory factory) {
    if (!factory) {
        Log::Error("EffectPool", "template", name, "has no factory");
        return;
    }
    templates_[std::move(name)] = std::move(factory);
}

bool EffectPool::HasTemplate(std::string_view name) const {
    return templates_.find(name) != templates_.end() || TemplateRegistry::Has(std::string(name));
}

// Made on first need, and again if the previous root has been destroyed. It survives scene loads,
// so the effects parked under it do too.
Transform& EffectPool::root() {
    if (Transform* r = root_.get())
        return *r;
    GameObject& made = GameObject::Create("EffectPoolRoot");
    made.DontDestroyOnLoad();
    root_ = &made.transform();
    return made.transform();
}

// Null makes the next root() call create a default one. Effects already parked stay under the old
// root.
void EffectPool::SetRoot(Transform* root) {
    root_ = root;
}

// Returns an effect that is under parent but still inactive and not yet in out_; the caller
// completes the spawn.
GameObject* EffectPool::Take(std::string_view name, Transform* parent) {
    auto waiting = available_.find(name);
    if (waiting != available_.end()) {
        auto& list = waiting->second;
        // Waiting effects can be destroyed from outside, so dead references go first and back()
        // below is a live object.
        std::erase_if(list, [](const Ref<GameObject>& r) { return !r; });
        if (!list.empty()) {
            GameObject* effect = list.back().get();
            list.pop_back();
            effect->transform().SetParent(parent, false);
            return effect;
        }
    }
    auto own = templates_.find(name);
    // The pool's own templates win over the registry's when both have the name.
    const Factory* factory = own != templates_.end() ? &own->second : TemplateRegistry::Find(std::string(name));
    if (!factory) {
        Log::Error("EffectPool", "no template named", name);
        return nullptr;
    }
    GameObject* effect = nullptr;
    {
        // The whole effect is built before any of it wakes; it wakes switched off, and Spawn switches it on.
        ConstructionScope scope;
        // effect is assigned only once the factory has returned, so it is still null if the
        // factory fails.
        Guarded("EffectPool", std::string(name), [&] { effect = &(*factory)(parent); });
        if (!effect)
            return nullptr;
        if (effect->transform().parent() != parent)
            effect->transform().SetParent(parent, false);
        PooledEffect& mark = effect->GetOrAddComponent<PooledEffect>();
        mark.templateName_ = std::string(name);
        // Kept because an effect may change its scale while it plays: a template at scale 2 that
        // shrinks to 0 starts at 2 again on its next spawn.
        mark.templateScale_ = effect->transform().localScale();
        effect->SetActive(false);
    }
    return effect;
}

GameObject* EffectPool::Spawn(std::string_view name, Transform* parent) {
    GameObject* effect = Take(name, parent);
    if (!effect)
        return nullptr;
    PooledEffect& mark = *Mark(*effect);
    Transform& t = effect->transform();
    if (RectTransform* rect = t.asRect())
        rect->SetAnchoredPosition3D({});
    else
        t.SetLocalPosition({});
    t.SetLocalRotation(Quaternion::identity());
    t.SetLocalScale(mark.templateScale_);
    // Set before activation, so an effect that despawns itself as it wakes or in OnSpawned is
    // recognised as spawned; ReturnNow ignores it otherwise.
    mark.spawned_ = true;
    out_.emplace_back(effect);
    effect->SetActive(true);
    effect->SendMessage("OnSpawned");
    spawned.Invoke(*effect);
    return effect;
}

GameObject* EffectPool::Spawn(std::string_view name, Vector3 position, Quaternion rotation, Transform* parent) {
    GameObject* effect = Take(name, parent);
    if (!effect)
        return nullptr;
    PooledEffect& mark = *Mark(*effect);
    // World pose, applied after Take has set the parent, unlike the other overload, which resets
    // the local one.
    effect->transform().SetPosition(position);
    effect->transform().SetRotation(rotation);
    effect->transform().SetLocalScale(mark.templateScale_);
    mark.spawned_ = true;
    out_.emplace_back(effect);
    effect->SetActive(true);
    effect->SendMessage("OnSpawned");
    spawned.Invoke(*effect);
    return effect;
}

void EffectPool::Despawn(GameObject& effect, float delay) {
    PooledEffect* mark = Mark(effect);
    if (!mark) {
        Log::Error("EffectPool", effect.name(), "did not come from the pool; not despawned");
        return;
    }
    if (!mark->spawned_)
        return;  // already back
    double due = runtime_.clock().time + std::max(0.0f, delay);
    for (auto& p : pending_)
        if (p.effect.get() == &effect) {
            // The earlier time wins. At time 10 with a return due at 15, a delay of 2 moves it to
            // 12, while a delay of 9 leaves it at 15.
            p.due = std::min(p.due, due);
            return;
        }
    if (delay <= 0) {
        ReturnNow(effect);
        return;
    }
    pending_.push_back({&effect, due});
}

void EffectPool::ReturnNow(GameObject& effect) {
    PooledEffect* mark = Mark(effect);
    if (!mark || !mark->spawned_)
        return;
    // Cleared before the callbacks below, so a nested Despawn of this effect finds it already back
    // and stops.
    mark->spawned_ = false;
    std::erase_if(out_, [&](const Ref<GameObject>& r) { return !r || r.get() == &effect; });
    // A delayed return left in the queue would cut short the effect's next use.
    std::erase_if(pending_, [&](const Pending& p) { return !p.effect || p.effect.get() == &effect; });
    effect.SetActive(false);
    effect.transform().SetParent(&root(), false);
    available_[mark->templateName_].emplace_back(&effect);
    effect.SendMessage("OnDespawned");
    despawned.Invoke(effect);
}

void EffectPool::RunDue() {
    double now = runtime_.clock().time;
    // Collected first because ReturnNow erases from pending_, which would invalidate a loop over
    // it.
    std::vector<Ref<GameObject>> due;
    for (const Pending& p : pending_)
        if (p.effect && now + kTimeEpsilon >= p.due)
            due.push_back(p.effect);
    std::erase_if(pending_, [](const Pending& p) { return !p.effect; });
    for (auto& ref : due)
        if (GameObject* effect = ref.get())
            ReturnNow(*effect);
}

void EffectPool::DespawnAll() {
    // A copy, because ReturnNow erases from out_. Effects spawned by callbacks meanwhile are not
    // in it and stay out.
    auto out = out_;
    for (auto& ref : out)
        if (GameObject* effect = ref.get())
            ReturnNow(*effect);
}

bool EffectPool::IsSpawned(const GameObject& effect) const {
    const PooledEffect* mark = effect.GetComponent<PooledEffect>();
    return mark && mark->spawned_;
}

int EffectPool::availableCount(std::string_view name) const {
    auto it = available_.find(name);
    if (it == available_.end())
        return 0;
    // Counts living references only; dead ones stay in the list until Take removes them.
    return static_cast<int>(std::count_if(it->second.begin(), it->second.end(),
                                          [](const Ref<GameObject>& r) { return static_cast<bool>(r); }));
}

int EffectPool::spawnedCount(std::string_view name) const {
    return static_cast<int>(std::count_if(out_.begin(), out_.end(), [&](const Ref<GameObject>& r) {
        const PooledEffect* mark = r ? r->GetComponent<PooledEffect>() : nullptr;
        // Matches the name stored when the effect was built, so the cost grows with the effects in
        // use under all names.
        return mark && mark->templateName() == name;
    }));
}

}  // namespace engine
