// The effect "white_board_effect 1" that a pressed mode button shows behind itself: six sparkles burst out from its
// centre and fade, each time the pool hands the effect out.
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "game/core/effects/BurstPiece.h"
#include "game/core/ui/ScreenKit.h"

namespace {

using engine::Placement;

// Also divides the circle in Burst(), so the sparkles built and the angles between them stay in
// step.
constexpr int kSparkles = 6;
constexpr float kReach = 120;
constexpr float kSeconds = 0.6f;

class SparkleBurst : public engine::Component {
  public:
    // The pool reuses the object, so the burst hangs on its spawn message; Awake alone would play
    // it once.
    void Awake() override {
        RegisterMessage("OnSpawned", [this] { Burst(); });
    }

  private:
    void Burst() {
        // Each sparkle grows from 0.4 to full size in the first 0.3 s and begins to fade at 0.3 s
        // of its 0.6 s flight.
        game::effects::BurstFlight flight{.seconds = kSeconds,
                                          .fromScale = 0.4f,
                                          .toScale = 1.0f,
                                          .growSeconds = kSeconds * 0.5f,
                                          .grow = engine::Ease::OutBack,
                                          .fadeAfter = kSeconds * 0.5f};
        for (int i = 0; i < transform().childCount(); ++i) {
            // Sparkles stand 60 degrees apart, and the 0.4 radians turn the ring by about 23
            // degrees. Sparkle 0 flies to about (110, 47) and sparkle 3 to the opposite point.
            const float angle = 6.2831853f * static_cast<float>(i) / kSparkles + 0.4f;
            flight.to = {kReach * std::cos(angle), kReach * std::sin(angle)};
            game::effects::PlayBurstPiece(transform().GetChild(i)->gameObject(), flight);
        }
    }
};

// All sparkles start stacked at the centre; Burst() treats every child as a sparkle, so other
// children would fly too.
engine::GameObject& BuildWhiteBoardEffect(engine::Transform* parent) {
    engine::GameObject& effect = engine::GameObject::CreateUI("white_board_effect 1", parent);
    engine::Place(effect, Placement::Centre({0, 0}));
    for (int i = 0; i < kSparkles; ++i) {
        engine::GameObject& sparkle = engine::AddUIObject(effect, "Sparkle", Placement::Centre({44, 44}));
        game::screenkit::Art(sparkle, "Art/Menu/Sparkle");
    }
    effect.AddComponent<SparkleBurst>();
    return effect;
}

const engine::TemplateRegistrar registrar("white_board_effect 1", &BuildWhiteBoardEffect);

}  // namespace
