// The effect "white_board_effect 1" that a pressed mode button shows behind itself: six sparkles burst out from its
// centre and fade, each time the pool hands the effect out.
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ui/ScreenKit.h"

namespace {

using engine::Placement;

constexpr int kSparkles = 6;
constexpr float kReach = 120;
constexpr float kSeconds = 0.6f;

class SparkleBurst : public engine::Component {
  public:
    void Awake() override {
        RegisterMessage("OnSpawned", [this] { Burst(); });
    }

  private:
    void Burst() {
        for (int i = 0; i < transform().childCount(); ++i) {
            engine::GameObject& sparkle = transform().GetChild(i)->gameObject();
            engine::RectTransform* rect = sparkle.rectTransform();
            auto* image = sparkle.GetComponent<engine::Image>();
            if (!rect || !image)
                continue;
            engine::tween::KillObject(sparkle);
            const float angle = 6.2831853f * static_cast<float>(i) / kSparkles + 0.4f;
            rect->SetAnchoredPosition({0, 0});
            sparkle.transform().SetLocalScale({0.4f, 0.4f, 1});
            image->SetColor({1, 1, 1, 1});
            engine::tween::AnchorPos(*rect, {kReach * std::cos(angle), kReach * std::sin(angle)}, kSeconds)
                .SetEase(engine::Ease::OutQuad);
            engine::tween::Scale(sparkle.transform(), 1.0f, kSeconds * 0.5f).SetEase(engine::Ease::OutBack);
            engine::Ref<engine::Image> faded = image;
            engine::tween::Value(1, 0, kSeconds * 0.5f, [faded](float a) {
                if (engine::Image* im = faded.get())
                    im->SetColor({1, 1, 1, a});
            }).SetDelay(kSeconds * 0.5f);
        }
    }
};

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
