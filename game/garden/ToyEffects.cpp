/*
 * Packs each call from a toy into one EffectRequest, logs it and raises it on the shared event,
 * with neutral values in the fields that kind does not use. No request is stored here.
 */
#include "game/garden/ToyEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game::garden {
namespace {

void Raise(const EffectRequest& request) {
    engine::Log::Debug("GardenEffects", static_cast<int>(request.kind), static_cast<int>(request.status),
                       request.object ? request.object->name() : std::string("-"), request.name);
    // Listeners get a reference to a temporary, so one that needs the request later must copy it;
    // the object pointer inside is not owned.
    ToyEffects::requested.Invoke(request);
}

}  // namespace

void ToyEffects::OnActivityStart(Status status, engine::GameObject* object, bool flag) {
    Raise({EffectRequest::Kind::ActivityStart, status, object, flag, {}, {}, 0});
}

void ToyEffects::OnActivityEnd() {
    // Idle is only a filler here, as the end of an activity names no status.
    Raise({EffectRequest::Kind::ActivityEnd, Status::Idle, nullptr, false, {}, {}, 0});
}

void ToyEffects::SetInActiveParticle(const std::string& name) {
    Raise({EffectRequest::Kind::Hide, Status::Idle, nullptr, false, name, {}, 0});
}

void ToyEffects::SpawningpartilcesFrompool(engine::GameObject* parent, const std::string& name, engine::Vector3 at,
                                           float delay) {
    Raise({EffectRequest::Kind::FromPool, Status::Idle, parent, false, name, at, delay});
}

}  // namespace game::garden
