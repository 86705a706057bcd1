/*
 * Creates the rabbit for a reward screen, plays and moves her, and passes effects out of and back
 * into one shared pool. AddRabbit returns null when the skeleton fails to load, and PlayRabbit and
 * MoveRabbit do nothing when given that null, so a screen can hand its pointer on unchecked. The
 * confetti template registers itself under its name during static initialization.
 */
#include "game/flow/rewards/RewardRabbit.h"

#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/pool/EffectPool.h"
#include "engine/tween/Tweens.h"
#include "game/canvas/mascot/MascotTestScene.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/effects/ParticleSpawner.h"
#include "game/core/ui/ScreenKit.h"

using game::kRabbitSkeleton;

namespace game::rewards {

namespace {
constexpr const char* kLabel = "RewardRabbit";
}

engine::SkeletonGraphic* AddRabbit(engine::GameObject& parent, const engine::Placement& placement) {
    engine::GameObject& object = engine::AddUIObject(parent, "Tikko", placement);
    object.transform().SetLocalScale({kRabbitScale, kRabbitScale, 1});
    auto& rabbit = object.AddComponent<engine::SkeletonGraphic>();
    rabbit.SetRaycastTarget(false);
    // The object already stands under the parent when loading fails, so it is destroyed here;
    // otherwise an empty "Tikko" would stay behind on the screen.
    if (auto loaded = rabbit.InitializeFromResource(kRabbitSkeleton); !loaded.ok()) {
        engine::Log::Error(kLabel, "the rabbit is left out:", loaded.error());
        engine::Destroy(&object);
        return nullptr;
    }
    return &rabbit;
}

void PlayRabbit(engine::SkeletonGraphic* rabbit, std::string_view animation, bool loop) {
    if (!rabbit)
        return;
    rabbit->state().ClearTracks();
    rabbit->state().SetAnimation(0, animation, loop);
}

void MoveRabbit(engine::SkeletonGraphic* rabbit, engine::Vector3 to, float seconds) {
    if (!rabbit)
        return;
    if (engine::RectTransform* rect = rabbit->gameObject().rectTransform())
        engine::tween::AnchorPos3D(*rect, to, seconds).SetTarget(*rect);
}

engine::GameObject* SpawnEffect(std::string_view name, engine::Transform& parent, engine::Vector3 at) {
    engine::GameObject* effect = ParticleSpawner::Pool().Spawn(name, &parent);
    if (!effect)
        return nullptr;
    // A pooled object may still carry the name, position and scale of its last use, so all three
    // are set again before it is activated.
    effect->SetName(std::string(name));
    if (engine::RectTransform* rect = effect->rectTransform())
        rect->SetAnchoredPosition3D(at);
    else
        effect->transform().SetLocalPosition(at);
    effect->transform().SetLocalScale({1, 1, 1});
    effect->SetActive(true);
    return effect;
}

void DespawnEffect(engine::GameObject& effect, float delay) {
    ParticleSpawner::Pool().Despawn(effect, delay);
}

void RabbitListening::Stop() {
    // The rabbit may be gone before the screen is; the reference then reads null and only the
    // stored pointers are cleared. That also makes a second call harmless, as when the destructor
    // follows an OnDisable.
    if (engine::SkeletonGraphic* rabbit = listened_.get())
        engine::StopListening(rabbit->state(), owner_);
    listened_ = nullptr;
    owner_ = nullptr;
}

namespace {

// The confetti the rabbit throws from her skateboard: a burst that falls and fades, back in the pool after 2 s.
engine::GameObject& BuildThrowConfetti(engine::Transform* parent) {
    engine::GameObject& burst = engine::GameObject::CreateUI("rabbit_throw_confetti", parent);
    engine::Place(burst, engine::Placement::Centre({520, 360}));
    game::screenkit::Art(burst, "Art/Rewards/Confetti").SetRaycastTarget(false);
    return burst;
}

const engine::TemplateRegistrar throwConfetti("rabbit_throw_confetti", &BuildThrowConfetti);

}  // namespace

}  // namespace game::rewards
