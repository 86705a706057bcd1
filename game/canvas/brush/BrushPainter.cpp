/*
 * Turns pointer events into brush runs and gets their queued quads into the paint. Each line id
 * owns a BrushContext in lines_ from BeginStroke to EndStroke, while Tap does both ends at once on
 * a line of its own. All contexts point to the painter's canvas_ and share its line configuration,
 * so a change of brush or size also reaches strokes under way. Drawing is separate: a camera picks
 * the queued quads up later, or Render does it at once.
 */
#include "game/canvas/brush/BrushPainter.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "game/canvas/brush/BrushShaders.h"
#include "game/canvas/brush/MeshPool.h"

namespace Pinselo::Tools {

BrushPainter::BrushPainter(std::shared_ptr<engine::RenderTexture> paint, std::shared_ptr<engine::Texture> regionMap,
                           engine::Camera* canvasCamera, std::shared_ptr<LineConfig> config)
    : paint_(std::move(paint)) {
    // Without a given configuration the one from the member initializer stays, so lineConfig_ is
    // not null here.
    if (config)
        lineConfig_ = std::move(config);
    RegisterBrushShaders();
    canvas_.RegionTexture = std::move(regionMap);
    // Without a paint texture the canvas keeps BrushCanvas's default size.
    if (paint_) {
        canvas_.Width = static_cast<float>(paint_->width());
        canvas_.Height = static_cast<float>(paint_->height());
    }
    if (canvasCamera) {
        camera_ = canvasCamera;
    } else {
        auto& object = engine::GameObject::Create("BrushPaintCamera");
        auto& camera = object.AddComponent<engine::Camera>();
        camera.SetClearFlags(engine::CameraClearFlags::Nothing);
        camera.SetCullingMask(1 << canvas_.BrushLayerId);
        camera.SetTargetTexture(paint_);
        camera.SetDepth(-100);  // before the screen cameras, so a frame shows the paint it made
        // Set only for a camera made here; PlaceCamera and the destructor go by it, so a camera
        // that was passed in is neither moved nor destroyed.
        ownCamera_ = &object;
        camera_ = &camera;
    }
    PlaceCamera();
    Controllers::MeshPool::Instance();
}

BrushPainter::~BrushPainter() {
    lines_.clear();
    if (engine::GameObject* object = ownCamera_.get())
        engine::DestroyImmediate(object);
}

void BrushPainter::PlaceCamera() {
    engine::Camera* camera = ownCamera_ ? camera_.get() : nullptr;
    if (!camera)
        return;
    // The orthographic size is half the visible height: a canvas 592 high gives 296, and the
    // aspect then makes the view as wide as the canvas.
    camera->SetOrthographicSize(canvas_.Height / 2);
    camera->SetAspect(canvas_.Width / canvas_.Height);
    camera->SetCullingMask(1 << canvas_.BrushLayerId);
    camera->transform().SetPosition({canvas_.position.x, canvas_.position.y, canvas_.position.z - 100});
}

// When the brush is absent, the current one stays selected.
bool BrushPainter::SelectBrush(std::string_view name) {
    std::shared_ptr<Brush> brush = library_.Get(name);
    if (!brush)
        return false;
    lineConfig_->Brush = std::move(brush);
    return true;
}

void BrushPainter::SetSize(float size) {
    canvas_.BrushSize = size;
    if (lineConfig_->Brush)
        lineConfig_->Brush->BaseSize = {size, size};
}

// A line id that is started again before it ended reuses its context, emptied.
BrushContext& BrushPainter::StartLine(int line) {
    auto& slot = lines_[line];
    if (!slot)
        slot = std::make_unique<BrushContext>(&canvas_, lineConfig_, this);
    slot->ResetBrushContext();
    // Read once per stroke, so a mode change takes effect with the next line.
    slot->IspatternMode = lineConfig_->SelectedMode == "PatternColorMode";
    // Repeated for each line because canvas() lets the owner move or resize the canvas between
    // strokes.
    PlaceCamera();
    return *slot;
}

void BrushPainter::BeginStroke(int line, engine::Vector2 position, bool last) {
    if (!lineConfig_->Brush) {
        engine::Log::Warning("Brush", "a stroke without a brush is skipped");
        return;
    }
    BrushContext& c = StartLine(line);
    c.AddPoint(position);
    c.ApplyFilters(last);
}

void BrushPainter::MoveStroke(int line, engine::Vector2 position) {
    auto it = lines_.find(line);
    if (it == lines_.end())
        return;
    it->second->AddPoint(position);
    it->second->ApplyFilters(false);
}

bool BrushPainter::EndStroke(int line, engine::Vector2 position) {
    auto it = lines_.find(line);
    if (it == lines_.end())
        return false;
    BrushContext& c = *it->second;
    // A release at the last known position adds no duplicate point, but the closing run below
    // still takes place.
    if (c.previouPointPosition.x != position.x || c.previouPointPosition.y != position.y)
        c.AddPoint(position);
    c.ApplyFilters(true);
    // Must be read before the erase, which destroys the context.
    const bool drawn = !c.Points.empty() && (c.Points.back().Status & CopiedToCanvas);
    lines_.erase(it);
    return drawn;
}

// Negative ids are passed over, which hides the line Tap uses.
void BrushPainter::ForEachLine(const std::function<void(int, const BrushContext&)>& visit) const {
    for (const auto& [id, context] : lines_)
        if (id >= 0)
            visit(id, *context);
}

void BrushPainter::Tap(engine::Vector2 position) {
    if (!lineConfig_->Brush) {
        engine::Log::Warning("Brush", "a tap without a brush is skipped");
        return;
    }
    // Sorts before ids from 0 up, so a tap counts as the highest line only while no such line is
    // under way.
    constexpr int kTapLine = -1;
    BrushContext& c = StartLine(kTapLine);
    c.AddPoint(position);
    c.ApplyFilters(true);
    lines_.erase(kTapLine);
}

bool BrushPainter::IsHighestLine(const BrushContext& context) const {
    return !lines_.empty() && lines_.rbegin()->second.get() == &context;
}

void BrushPainter::Render() {
    engine::Camera* camera = camera_.get();
    if (!camera)
        return;
    camera->Render();
    // What this camera drew is in the paint now; leave the frame only the rest.
    const int mask = camera->cullingMask();
    std::vector<engine::QueuedDraw> queued = engine::Graphics::TakeQueuedDraws();
    for (engine::QueuedDraw& d : queued) {
        // The same test as the camera's culling: with mask 1 << 9, a quad on layer 9 is dropped
        // from the queue and one on layer 10 is queued again. A quad meant for another camera also
        // goes back, whatever its layer.
        const bool drawn = (mask & (1 << (d.layer & 31))) && (!d.onlyCamera || d.camera.get() == camera);
        if (!drawn)
            engine::Graphics::DrawMesh(std::move(d.mesh), d.matrix, std::move(d.material), d.layer,
                                       d.onlyCamera ? d.camera.get() : nullptr);
    }
}

}  // namespace Pinselo::Tools
