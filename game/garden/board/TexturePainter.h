// The garden's drawing board: a 512 × 512 picture on the surface "_texturePainter" drawn with a soft round brush
// (built once per radius) in the colour of one of five pencils, wiped white by the duster, kept between visits in
// "paintedTexture.png" in the data folder (read at creation, written off the main thread when the board goes).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "game/garden/board/PaintColor.h"
#include "game/garden/board/TextureSaver.h"

namespace engine {
class Animator;
class GameObject;
class PointerEventData;
class RawImage;
class RectTransform;
class Texture2D;
class Transform;
}  // namespace engine

namespace game::garden {

struct Texel {
    int x = 0, y = 0;
    bool operator==(const Texel&) const = default;
    auto operator<=>(const Texel&) const = default;
};

class TexturePainter : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IDragHandler,
                       public engine::IPointerUpHandler {
  public:
    int textureWidth = 512;
    int textureHeight = 512;
    int brushSize = 10;
    float brushHardness = 0.8f;
    std::string savedTextureFilename = "paintedTexture.png";
    PaintColor currentColor = PaintColor::Red;
    std::shared_ptr<engine::Texture2D> drawTexture;
    engine::Ref<engine::RawImage> rawImage;
    engine::RectTransform* rectTransform = nullptr;
    std::vector<engine::Color32> pixels;
    engine::Vector2 lastPaintPosition;
    bool isDragging = false;
    engine::Color32 paintColor32;
    std::vector<Texel> brushPattern;
    std::map<Texel, float> brushIntensities;
    engine::Ref<engine::GameObject> DusterMoving, Duster;
    engine::Vector3 DuterDefaultposition;
    engine::Vector3 DusteroffSetPos{100, 50, 0};
    engine::Ref<engine::Animator> DusterAnimtor;
    int DusterHelpCounter = 0;
    bool Dusterhelp = false;
    engine::Ref<engine::Transform> ActivePencil;
    PaintColor OldColor = PaintColor::Red;
    engine::Ref<engine::RectTransform> parentRectTransform;
    engine::Ref<engine::RectTransform> DusterrectTransform;
    bool IsDusterMoving = false;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDusterPointerDown(engine::PointerEventData& baseEventData);
    void OnDusterDrag(engine::PointerEventData& baseEventData);
    void OnDusterPointerUp(engine::PointerEventData& baseEventData);
    void CycleToNextColor(engine::Transform* thistransfrom);
    void ClearTexture();
    void SaveTexture();

    void UpdatePaintColor(PaintColor newColor);
    void UpdateCustomColor(engine::Color customColor);
    PaintColor GetCurrentColorEnum() const { return currentColor; }
    engine::Color GetCurrentColor() const;
    std::shared_ptr<engine::Texture2D> GetTexture() const { return drawTexture; }
    void DeleteSavedTexture();

    void SetColorAfterClear(engine::Transform* thistransfrom);
    void ResetDusterDefaultPoisition();
    bool IsPointerWithinParentBounds(engine::Vector2 pointerWorldPosition) const;
    void PreCalculateBrushPattern();
    void InitializeTexture();
    bool LoadTexture();
    Texel GetTexelPosition(engine::Vector2 localPoint) const;
    void PaintImmediate(Texel position);
    void DrawLine(Texel start, Texel end);
    // Copies the buffer into the texture the surface shows.
    void Upload();
    // Waits for a save in flight (tests, and the board's end).
    void WaitForSave() { saver_.Wait(); }
    std::filesystem::path SavedTexturePath() const;
    int uploadCount() const { return uploads_; }

  private:
    std::vector<float> strength_;  // the brush's strengths in the order of brushPattern
    TextureSaver saver_;
    int uploads_ = 0;
    bool dusterHelpStored_ = false;
    bool ToLocal(const engine::PointerEventData& e, engine::Vector2& local) const;
    void SetBrush(int radius);
    void SlidePencil(engine::Transform* chosen);
    void PlaceDuster(engine::Vector2 screen);
    bool IsSurface(const engine::PointerEventData& e) const;
};

// The duster's holder: hands its press, drag and release to the board it lies on.
class DusterHandle : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IDragHandler,
                     public engine::IPointerUpHandler {
  public:
    engine::Ref<TexturePainter> painter;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
};

// An optional row of colour buttons: button i sets the board's colour of value i.
class ColorUIController : public engine::Component {
  public:
    engine::Ref<TexturePainter> painter;
    std::vector<engine::Ref<engine::GameObject>> colorButtons;
    void Start() override { InitializeColorButtons(); }
    void InitializeColorButtons();
    static engine::Color GetColorForEnum(PaintColor paintColor);
};

}  // namespace game::garden
