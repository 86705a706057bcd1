// The colour-rain game, screen "ColorRainMode": shows one picture from the colour-rain bundle, paints each tapped
// drop's colour into the region under the tap, hands a finished picture to the level-complete screen, and answers
// the back protocol.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "game/core/ui/RaisedLayer.h"
#include "game/modes/colorrain/ColorRainOrder.h"
#include "game/modes/colorrain/ColorRainPicture.h"

namespace engine {
class Bundle;
class GameObject;
class RawImage;
}  // namespace engine

namespace ShapeColor {

class AudioPlayer;
class ColorRainSpawner;

class ShapeColorManager : public engine::Component {
  public:
    static inline engine::Ref<ShapeColorManager> Instance;

    // Template data: the objects and splat shapes the screen is made of.
    engine::Ref<engine::GameObject> PrimaryBoard;
    engine::Ref<engine::GameObject> nextButtonTransform;
    engine::Ref<engine::GameObject> CorrectParticleParent;
    engine::Ref<engine::GameObject> imageObject;  // "SafeArea/CenterPart/Board/Image"
    engine::Ref<engine::RawImage> imageRawImage;
    std::vector<SplatShape> fillShapeSprites;
    // The bundle the pictures come from; the loaded colour-rain bundle when not set (tests set their own).
    std::shared_ptr<const engine::Bundle> bundle;

    std::string imageName = "1";
    std::shared_ptr<engine::Texture2D> imageTexture;
    std::shared_ptr<engine::Texture2D> loadedPNGImage;
    ColorRainPicture picture;
    engine::Color32 currentSelectedColor{255, 255, 255, 255};
    engine::Color32 debugColor{};
    bool isGameStarted = false;
    bool hasReachedNinetyPercent = false;
    bool IsLevelCompleted = false;
    engine::Ref<engine::GameObject> CapturedBoard;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void GameStart();
    void StartLoadingNewImage();
    std::string GetNextImageName() { return order_.GetNextImageName(); }
    ColorRainPictureOrder& order() { return order_; }

    // Paints one tap at `pixel` (picture coordinates, origin bottom left) in `currentSelectedColor`.
    void FloodFillAtPixel(PixelPoint pixel, const std::string& colorName);
    void CheckFillCompletion();
    void OnImageCompleted();
    void OnNextButtonEnable();
    void OnNextButtonPress();
    void cloneBoardForSaptureScreen();

    engine::Vector2 GetImageSize() const;
    bool IsGameStarted() const { return isGameStarted; }
    // False while the input gate is closed, false after showing the exit toast on a first press; otherwise closes
    // input for 1 s, starts the central controller's colour-rain close and answers true.
    bool OnBackButton();

    int correctTaps() const { return correctTaps_; }
    int wrongTaps() const { return wrongTaps_; }
    // The last voice line asked for (tests).
    const std::string& lastVoice() const { return lastVoice_; }

  private:
    void OnPictureLoaded(std::shared_ptr<engine::Texture2D> texture);
    void OnRegionMapLoaded(std::shared_ptr<engine::Texture2D> texture);
    void OnWrongClickedArea();
    void OnCorrectTap(PixelPoint tapped, const std::string& colorName);
    void Play(const std::string& clip);
    void PlayVoiceLine(const std::string& title);
    const engine::Bundle* Bundle() const;

    ColorRainPictureOrder order_;
    TapVoices voices_;
    std::unique_ptr<ClipRotation> splashes_;
    float startIn_ = -1;  // seconds until play starts once the picture is shown
    int correctTaps_ = 0;
    int wrongTaps_ = 0;
    std::string lastVoice_;
    // The gameplay close panel, drawn and tapped over this screen while the game is up.
    std::optional<game::RaisedLayer> closeOverRain_;
};

}  // namespace ShapeColor

// The screen stack asks the manager by its old name.
using ShapeColor::ShapeColorManager;
