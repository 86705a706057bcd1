// The canvas's entry to the brush engine: one painter per paint render texture.
//
//   Pinselo::Tools::BrushPainter painter(paint, regionMap);     // paint: the W x H render texture
//   painter.canvas().position = canvasWorldPosition;             // and Width/Height, DefaultBGColor, CurrentMode,
//   painter.lineConfig().ModeType = "FillColors";                //   BrushSize, pen state ... as the canvas knows them
//   painter.SelectBrush("Crayon");                               // data/Brushes/Crayon.json; false when absent
//   painter.SetColor({1, 0, 0, 1});  painter.SetSize(50);
//   painter.BeginStroke(line, p);  painter.MoveStroke(line, p);  painter.EndStroke(line, p);  // world positions
//   painter.Tap(p);                                              // one run that begins and ends a stroke
//
// Strokes queue their quads with Graphics::DrawMesh: points ready to apply on the canvas's brush layer (9),
// drawn into the paint by the paint camera when the frame renders; temporary points on layer 10, which a
// screen camera may show. The painter makes its own paint camera (an orthographic camera over the canvas that
// draws layer 9 into the paint without clearing) unless it is given the canvas's. Render() draws what is queued
// for the paint at once (for work outside the frame: tests, captures) and takes it out of the frame's queue.
// Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/canvas/brush/Brush.h"
#include "game/canvas/brush/BrushCanvas.h"
#include "game/canvas/brush/BrushContext.h"
#include "game/canvas/brush/BrushLoader.h"
#include "game/canvas/brush/LineConfig.h"
#include "game/canvas/brush/StrokeSource.h"

namespace Pinselo::Tools {

class BrushPainter : public StrokeSource {
  public:
    // `paint` sets the canvas size (Width, Height); `canvasCamera`, when given, is the camera that already
    // draws the brush layer into `paint`; `config`, when given, is the canvas's drawing configuration.
    BrushPainter(std::shared_ptr<engine::RenderTexture> paint, std::shared_ptr<engine::Texture> regionMap,
                 engine::Camera* canvasCamera = nullptr, std::shared_ptr<LineConfig> config = nullptr);
    ~BrushPainter() override;
    BrushPainter(const BrushPainter&) = delete;
    BrushPainter& operator=(const BrushPainter&) = delete;

    BrushCanvas& canvas() { return canvas_; }
    LineConfig& lineConfig() { return *lineConfig_; }
    const std::shared_ptr<LineConfig>& sharedLineConfig() const { return lineConfig_; }
    const std::shared_ptr<engine::RenderTexture>& paint() const { return paint_; }
    void SetRegionMap(std::shared_ptr<engine::Texture> regionMap) { canvas_.RegionTexture = std::move(regionMap); }

    // Makes the named brush current; false (logged once) when it is absent.
    bool SelectBrush(std::string_view name);
    void SetColor(engine::Color color) { lineConfig_->Color.SetColor(color); }
    // The central brush size and the current brush's base size.
    void SetSize(float size);
    void SetTexture(std::shared_ptr<engine::Texture> texture) { lineConfig_->Texture = std::move(texture); }

    // `last`: the first point is also the stroke's last run (a tap fill applies at once).
    void BeginStroke(int line, engine::Vector2 position, bool last = false);
    void MoveStroke(int line, engine::Vector2 position);
    // True when the stroke's last drawable point has reached the paint (so the stroke changed it).
    bool EndStroke(int line, engine::Vector2 position);
    // A stroke of one point that ends at once (the tap fill, a sticker stamp).
    void Tap(engine::Vector2 position);

    // Draws the queued paint quads into the paint now.
    void Render();
    engine::Camera* paintCamera() const { return camera_.get(); }
    BrushLibrary& library() { return library_; }
    size_t activeLines() const { return lines_.size(); }
    // The stroke context of a line under way, or nullptr.
    BrushContext* line(int id) const {
        auto it = lines_.find(id);
        return it == lines_.end() ? nullptr : it->second.get();
    }

    bool IsHighestLine(const BrushContext& context) const override;
    // The screen camera that shows the strokes, for the camera filter; none by default.
    void SetScreenCamera(engine::Camera* camera) { screenCamera_ = camera; }
    engine::Camera* ScreenCamera() const override { return screenCamera_.get(); }
    void ForEachLine(const std::function<void(int, const BrushContext&)>& visit) const override;

  private:
    std::shared_ptr<engine::RenderTexture> paint_;
    BrushCanvas canvas_;
    std::shared_ptr<LineConfig> lineConfig_ = std::make_shared<LineConfig>();
    BrushLibrary library_;
    std::map<int, std::unique_ptr<BrushContext>> lines_;
    engine::Ref<engine::Camera> camera_;
    engine::Ref<engine::GameObject> ownCamera_;  // made here, destroyed with the painter
    engine::Ref<engine::Camera> screenCamera_;

    BrushContext& StartLine(int line);
    void PlaceCamera();
};

}  // namespace Pinselo::Tools
