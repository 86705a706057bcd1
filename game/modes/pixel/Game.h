// The older sprite-based pixel board, kept beside the mode: a `Game` numbers a picture's colours into `Pixel`
// sprites and swatches. Nothing starts its board; present in a scene it only notes the main camera and the pixel
// screen's current picture on its first frame.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/modes/PixelManager.h"
#include "game/modes/pixel/PixelPicture.h"

class ColorSwatch;

// One sprite cell: a light border and a background that shows the lifted grey until it is coloured.
class Pixel : public engine::Component {
  public:
    engine::Ref<engine::SpriteRenderer> Border, Background;
    engine::Color color;
    int colorID = 0;

    // The grey a pixel of colour `c` shows before it is filled: l + 0.85 × (1 − l), l its luminance.
    static engine::Color LiftedGrey(engine::Color c);
    void SetData(engine::Color c, int id);
    // Grey 0.5 while its colour is selected, the lifted grey otherwise; a filled pixel keeps its colour.
    void SetSelected(bool selected);
    bool IsFilledIn() const;
    void Awake() override;
};

class Game : public engine::Component {
  public:
    std::vector<game::PixelColourEntry> Colors;  // colour to number, from 1 in order of first appearance
    std::map<int, std::vector<engine::Ref<Pixel>>> PixelGroups;
    std::vector<engine::Ref<ColorSwatch>> swatches;
    engine::Ref<ColorSwatch> selectedSwatch;
    engine::Ref<engine::GameObject> mainCamera;
    std::shared_ptr<const game::PixelPicture> picture;

    // Scans columns, then rows; every pixel with some alpha gets a `Pixel` under this object.
    void CreatePixelMap(const game::PixelPicture& source);
    // One swatch per colour at (2.4 × number, −3, 0).
    void CreateColorSwatches();
    void SelectColorSwatch(ColorSwatch* swatch);
    void DeselectAllColorSwatches();
    // True when no swatch is selected or every pixel of the selected colour is filled.
    bool CheckIfSelectedComplete() const;

    void Update() override;

  private:
    bool recorded_ = false;
};
