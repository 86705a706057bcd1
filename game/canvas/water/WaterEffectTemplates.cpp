// The water-reveal effects: "Prefabs/water_particle", the drops that follow the water brush, and the pooled
// "image_complete_water", the splash of a revealed picture.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/ArtService.h"
#include "engine/render/SpriteRenderer.h"
#include "game/canvas/pinselo/CanvasPlane.h"

namespace {

// Returns null if no runtime is current or the art cannot be rendered; BuildWaterParticle hands
// that on to its renderer unchanged.
std::shared_ptr<engine::Texture2D> Rendered(const char* art, int side) {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (!runtime)
        return nullptr;
    auto texture = runtime->Service<engine::ArtService>().Render(art, side, side);
    return texture ? *texture : nullptr;  // the service logs what failed
}

engine::GameObject& BuildWaterParticle(engine::Transform* parent) {
    engine::GameObject& object = engine::GameObject::Create("water_particle", parent);
    object.SetLayer(game::pinselo::kPlaneRenderLayer);
    auto& system = object.AddComponent<engine::ParticleSystem>();
    system.main.startLifetime = 0.5f;
    system.main.startSpeed = 0.5f;
    system.main.startSize = 0.3f;
    // 20 drops a second living 0.5 s each keep about 10 alive at once, each travelling 0.5 * 0.5 =
    // 0.25 units.
    system.emission.rateOverTime = 20;
    system.main.playOnAwake = false;  // the stroke input plays it while a finger paints
    auto& renderer = object.AddComponent<engine::ParticleSystemRenderer>();
    renderer.SetTexture(Rendered("Art/Canvas/WaterDrop", 64));
    return object;
}

engine::GameObject& BuildRevealSplash(engine::Transform* parent) {
    engine::GameObject& object = engine::GameObject::Create("image_complete_water", parent);
    object.SetLayer(game::pinselo::kPlaneRenderLayer);
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.SetArt("Art/Canvas/WaterSplash", {4, 4});
    // Three above the outline order, so that the splash sorts over the picture's outline.
    sprite.SetSortingOrder(game::pinselo::kOutlineOrder + 3);
    return object;
}

// Both registrars are constructed during static initialization and pair a name with its builder.
// Being in an unnamed namespace, they cannot be referred to from outside, so a linker may leave
// this object file out of a static library unless told to keep it, and the names would then be
// missing.
const engine::TemplateRegistrar waterParticle("Prefabs/water_particle", &BuildWaterParticle);
const engine::TemplateRegistrar revealSplash("image_complete_water", &BuildRevealSplash);

}  // namespace
