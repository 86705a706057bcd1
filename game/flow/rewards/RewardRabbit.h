// The rabbit Tiko on the reward screens: made by each template from the built-in rabbit skeleton, played one
// animation at a time (the tracks cleared first), moved by anchored position, and her completions and keyed events
// handed to the screen while it is shown.
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/skeletal/AnimationListeners.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/UIPlacement.h"

namespace game::rewards {

// Her size on the reward screens; the celebration's resolution rule gives 0.3 for this size.
inline constexpr float kRabbitScale = 0.75f;
inline constexpr float kTemplateRabbitScale = 0.3f;

// The rabbit "Tikko" under `parent`, her feet on the placement's pivot, at kRabbitScale. nullptr (logged) when the
// skeleton does not load, and the screen goes on without her.
engine::SkeletonGraphic* AddRabbit(engine::GameObject& parent, const engine::Placement& placement);
void PlayRabbit(engine::SkeletonGraphic* rabbit, std::string_view animation, bool loop = false);
void MoveRabbit(engine::SkeletonGraphic* rabbit, engine::Vector3 to, float seconds);
// A pooled effect under `parent` at an anchored position, scale 1; nullptr (logged) without its template.
engine::GameObject* SpawnEffect(std::string_view name, engine::Transform& parent, engine::Vector3 at);
// Back to the pool after `delay` seconds.
void DespawnEffect(engine::GameObject& effect, float delay);

// A screen's handlers on the rabbit's notices: subscribed once however often the screen is shown, dropped when it
// is hidden or goes.
class RabbitListening {
  public:
    RabbitListening() = default;
    RabbitListening(const RabbitListening&) = delete;
    RabbitListening& operator=(const RabbitListening&) = delete;
    ~RabbitListening() { Stop(); }

    template <class C>
    void Start(engine::SkeletonGraphic* rabbit, C& owner, void (C::*complete)(engine::TrackEntry&),
               void (C::*event)(const engine::SkeletonEvent&) = nullptr) {
        if (!rabbit || listened_.get() == rabbit)
            return;
        Stop();
        auto listeners = engine::Listen(rabbit->state(), owner).OnComplete(complete);
        if (event)
            listeners.OnEvent(event);
        listened_ = rabbit;
        owner_ = &owner;
    }
    void Stop();
    bool listening() const { return listened_.get() != nullptr; }

  private:
    engine::Ref<engine::SkeletonGraphic> listened_;
    const void* owner_ = nullptr;
};

}  // namespace game::rewards
