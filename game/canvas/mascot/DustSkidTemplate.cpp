// The pooled effect "dust_skid": the puffs of dust the lion kicks up when he skids to a stop. Each time the pool
// hands it out, the puffs roll back from his feet, swell and fade; it hands itself back to the pool a moment later.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIPlacement.h"
#include "game/core/effects/BurstPiece.h"
#include "game/core/effects/DestroyObject.h"
#include "game/core/ui/ScreenKit.h"

namespace {

using engine::Placement;

constexpr float kSeconds = 0.7f;
// Where each puff rolls to from the feet (the lion runs in from the left, so the dust trails behind him) and how
// big it grows.
struct Puff {
    engine::Vector2 to;
    float scale;
};
constexpr Puff kPuffs[] = {{{-120, 30}, 1.2f}, {{-70, 60}, 1.0f}, {{-30, 20}, 0.8f}, {{40, 26}, 0.7f}};

class DustBurst : public engine::Component {
  public:
    void Awake() override {
        RegisterMessage("OnSpawned", [this] { Burst(); });
    }
    // Hidden with its screen: the puffs stop where they are and stay clear, so a screen that comes back never
    // shows a half-faded cloud while the effect waits to go back to the pool.
    void OnDisable() override {
        for (int i = 0; i < transform().childCount(); ++i)
            game::effects::ClearBurstPiece(transform().GetChild(i)->gameObject());
    }

  private:
    void Burst() {
        game::effects::BurstFlight flight{.seconds = kSeconds,
                                          .fromScale = 0.3f,
                                          .growSeconds = kSeconds,
                                          .grow = engine::Ease::OutQuad,
                                          .fadeAfter = kSeconds * 0.4f};
        for (int i = 0; i < transform().childCount() && i < static_cast<int>(std::size(kPuffs)); ++i) {
            flight.to = kPuffs[i].to;
            flight.toScale = kPuffs[i].scale;
            game::effects::PlayBurstPiece(transform().GetChild(i)->gameObject(), flight);
        }
    }
};

engine::GameObject& BuildDustSkid(engine::Transform* parent) {
    engine::GameObject& effect = engine::GameObject::CreateUI("dust_skid", parent);
    // At the mascot's feet: its spawn position is a nudge from the bottom centre.
    engine::Place(effect, Placement::Bottom(0, {0, 0}));
    for (std::size_t i = 0; i < std::size(kPuffs); ++i) {
        engine::GameObject& puff = engine::AddUIObject(effect, "Puff", Placement::Centre({90, 90}));
        game::screenkit::Art(puff, "Art/Gameplay/DustPuff").SetRaycastTarget(false);
    }
    effect.AddComponent<DustBurst>();
    // Back to the pool after twice this: the puffs have faded by then.
    effect.AddComponent<DestroyObject>().Delay = kSeconds * 0.6f;
    return effect;
}

const engine::TemplateRegistrar registrar("dust_skid", &BuildDustSkid);

}  // namespace
