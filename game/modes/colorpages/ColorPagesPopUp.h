// The colour-pages panel: five fill-mode buttons (water colour, automatic, crayon, glitter, pattern) and the
// pencils of the chosen mode. Pushes the fill settings to the view's input whenever the mode, pencil or eraser
// changes.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/ui/ColourModeButtons.h"
#include "game/modes/worksheet/FillType.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine
class ZumpoWorkSheetInput;
class ColorPagesClose;

class ColorPagesPopUp : public game::ColourModeButtons {
  public:
    static inline engine::Ref<ColorPagesPopUp> Instance;
    static constexpr float kModeBlockSeconds = 0.5f;

    engine::Ref<ZumpoWorkSheetInput> zumpoWorkSheetInput;
    engine::Ref<engine::GameObject> TopColorBox;
    engine::Ref<engine::GameObject> Arrow;
    engine::Ref<engine::GameObject> selectedObj;  // the highlight under the chosen mode button
    engine::Ref<engine::GameObject> CrayonColorMode, WaterColorMode, GlitterColorMode, PatternColorMode;
    engine::Ref<ColorPagesClose> colorPagesClose;
    std::shared_ptr<const engine::AudioClip> colorChange, SwapSound;

    FillType currentFillType = FillType::_color;
    std::string currentTexture;  // resource path, empty for none
    engine::Color32 screenWriteColor{255, 255, 255, 255};
    std::string subModeName;
    engine::Ref<engine::GameObject> LastSelectedTopBox, CurrentSelectedMode, LastSelectedMode;
    engine::Ref<engine::GameObject> selectedPencil;
    bool AllowInput = true;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnModeClick(engine::GameObject* button);
    void OnColorPencilClick(engine::GameObject* pencil);
    // The eraser: parts tapped turn white; pencils do nothing until a mode button is pressed.
    void SelectEraser();
    void UpdateTextureData();

  private:
    void ShowContainer();
    void Play(const std::shared_ptr<const engine::AudioClip>& clip);
};
