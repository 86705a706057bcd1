// The colour-rain drops: the spawner that drops one a second over unpainted parts of the picture, and the drop
// that falls at 100 units a second and, when tapped, hands its colour to the game manager.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace engine {
class BundleTemplateRegistry;
class GameObject;
class RectTransform;
}  // namespace engine

namespace ShapeColor {

class ColorRainHandHelp;

// Registers the colour-rain components and the handler "OnNextButtonPress" (ColorRainTemplates.cpp).
void RegisterColorRainTemplates(engine::BundleTemplateRegistry& registry);

// One drop kind: its name (which also names its splash effect), its art and its paint colour.
struct ColorDropConfig {
    std::string name;
    std::string art;
    engine::Color32 color;
};

class ColorRainDrop : public engine::Button {
  public:
    engine::Color32 fillColor;
    std::string colorName;
    engine::Ref<engine::RectTransform> boardRectTransform;

    void Initialize(const std::string& art, engine::Color32 color, engine::RectTransform* boardRect,
                    const std::string& name);
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // The tap at a pixel of the board (origin bottom left): what a click does once its position is known.
    void TapAtPixel(int x, int y);
};

class ColorRainSpawner : public engine::Component {
  public:
    engine::Ref<engine::RectTransform> boardRectTransform;
    std::vector<ColorDropConfig> dropConfigs;
    float spawnYOffset = 120;
    float fallDistanceExtra = 80;
    bool isPaused = false;
    bool isFallingPaused = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    ColorRainDrop* SpawnSingleDrop();
    void PauseSpawning(float delay);
    void PauseFallingDrops(float delay);
    void ResumeSpawning() { isPaused = false; }
    void ResumeFallingDrops() { isFallingPaused = false; }
    void StopSpawningAndClearDrops();
    const std::vector<engine::Ref<ColorRainDrop>>& drops() const { return drops_; }
    // The board's edges in the drops' parent space.
    float BoardLeft() const;
    float BoardTop() const;
    float BoardBottom() const;
    float BoardWidth() const;

  private:
    bool running_ = false;
    float untilNextSpawn_ = 0;
    float pauseSpawnIn_ = -1, pauseFallIn_ = -1;
    std::vector<engine::Ref<ColorRainDrop>> drops_;
};

}  // namespace ShapeColor
