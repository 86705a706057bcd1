/*
 * Lays out the root canvases, walks their trees into one batch per sorting canvas, sorts the
 * batches and flattens them into items_, with spans_ marking the range of each canvas. The frame
 * compositor drives this through callbacks registered in the constructor: layout before the
 * cameras, then the camera draws, then the overlay. UpdateCanvases rebuilds items_, spans_ and
 * overlayBegin_ together, and the draw functions index into them, so the three must stay in step.
 * Collect settles alpha, clip and mask shapes for each graphic, and DrawItems turns a range of
 * items into triangles. RenderToTexture reuses both with a list of its own.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/WorldMatrices.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraLayerDraw.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/QuadBatchReplay.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/StencilPlane.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ViewportVisibility.h"

namespace engine {

namespace {
constexpr int kOverlayOrder = 1000;  // after the cameras and their overlays of lower order

// No clip so far means unlimited, so `b` is taken whole. Rectangles that miss each other give a
// zero size, not a negative one: x spans of 0 to 10 and 20 to 30 give x0 = 20, x1 = 10 and width
// 0. Further intersections keep it at 0, and DrawItems skips such items.
std::optional<Rect> Intersect(std::optional<Rect> a, Rect b) {
    if (!a)
        return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool IsIdentity(const Matrix4x4& m) {
    const Matrix4x4 identity;
    return std::equal(std::begin(m.m), std::end(m.m), std::begin(identity.m));
}

// A clip rectangle of canvas space in target pixels (the bounding box of its corners there).
PixelRect ToPixels(const Rect& c, const Matrix4x4& toPixels, bool identity) {
    Rect r = c;
    if (!identity) {
        // All four corners are needed: under a rotation any of them can be the extreme one.
        const Vector3 a = toPixels.MultiplyPoint3x4({c.x, c.y, 0}),
                      b = toPixels.MultiplyPoint3x4({c.xMax(), c.yMax(), 0});
        const Vector3 d = toPixels.MultiplyPoint3x4({c.x, c.yMax(), 0}),
                      e = toPixels.MultiplyPoint3x4({c.xMax(), c.y, 0});
        const float x0 = std::min({a.x, b.x, d.x, e.x}), x1 = std::max({a.x, b.x, d.x, e.x});
        const float y0 = std::min({a.y, b.y, d.y, e.y}), y1 = std::max({a.y, b.y, d.y, e.y});
        r = {x0, y0, x1 - x0, y1 - y0};
    }
    // The edges are rounded, not the size, so two clips that share an edge still meet exactly. A
    // span from 0.4 to 10.6 becomes 0 to 11, width 11, though its length of 10.2 alone would round
    // to 10.
    int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.xMax())), y1 = static_cast<int>(std::lround(r.yMax()));
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

// The image a mask clips to the shape of, when its sprite gives it one.
Image* ShapeOf(const Mask& mask) {
    auto* image = mask.gameObject().GetComponent<Image>();
    return image && image->enabled() && image->overrideSprite() ? image : nullptr;
}
}  // namespace

struct UISystem::Batch {
    Canvas* canvas = nullptr;
    int layerValue = 0;
    int sortingOrder = 0;
    int sequence = 0;
    int group = 0;    // 0: drawn by a camera, 1: overlay
    float depth = 0;  // the drawing camera's depth
    std::vector<Item> items;
};

UISystem::UISystem(Runtime& runtime) : runtime_(runtime), overlayReplay_(std::make_unique<QuadBatchReplay>()) {
    auto& compositor = runtime_.Service<FrameCompositor>();
    // The callbacks capture `this`, so their ids are kept for the destructor to unregister them.
    overlay_ = compositor.AddOverlay(kOverlayOrder, [this](RenderTexture& fb) { Draw(fb); });
    beforeCameras_ = compositor.AddBeforeCameras([this] {
        UpdateCanvases();
        laidOutThisFrame_ = true;
    });
    cameraSource_ = compositor.AddCameraSource(
        [this](Camera& camera, std::vector<CameraLayerDraw>& out) { AddCameraDraws(camera, out); });
}

UISystem::~UISystem() {
    if (auto* compositor = runtime_.FindService<FrameCompositor>()) {
        compositor->RemoveOverlay(overlay_);
        compositor->RemoveBeforeCameras(beforeCameras_);
        compositor->RemoveCameraSource(cameraSource_);
    }
}

UISystem& UISystem::Ensure() {
    return Runtime::Current().Service<UISystem>();
}

void UISystem::Collect(Transform& node, Batch& batch, float alpha, std::optional<Rect> clip, MaskShapes shapes,
                       std::vector<Batch>& out, bool isBatchRoot) {
    GameObject& object = node.gameObject();
    if (!object.activeInHierarchy() || object.pendingDestroy())
        return;
    Canvas* own = object.GetComponent<Canvas>();
    if (own && !own->enabled())
        return;  // a switched-off canvas hides its whole tree
    // A nested canvas with its own sorting leaves its parent's batch. It is collected again as a
    // batch root, which keeps this branch from recursing forever. It drops the clip and mask
    // shapes of its ancestors but keeps their alpha, and it takes over the parent's group and
    // depth so that it sorts with the same camera or among the overlays.
    if (own && !isBatchRoot && own->overrideSorting()) {
        Batch nested;
        nested.canvas = own;
        nested.layerValue = SortingLayer::GetLayerValueFromID(own->sortingLayerID());
        nested.sortingOrder = own->sortingOrder();
        nested.sequence = static_cast<int>(out.size()) + 1;
        nested.group = batch.group;
        nested.depth = batch.depth;
        // The alpha is handed on before this object's own groups are applied; the nested call
        // applies them, so they count once.
        Collect(node, nested, alpha, std::nullopt, nullptr, out, true);
        out.push_back(std::move(nested));
        return;
    }
    // Groups multiply down the tree: 0.5 from above and 0.8 here give 0.4, while a group that
    // ignores its parents gives 0.8.
    for (CanvasGroup* group : object.GetComponents<CanvasGroup>())
        if (group->enabled())
            alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();

    Mask* mask = object.GetComponent<Mask>();
    if (mask && !mask->enabled())
        mask = nullptr;
    // Masks on this object limit its children only; its own graphics keep the clip and shapes that
    // came from above.
    std::optional<Rect> childClip = clip;
    MaskShapes childShapes = shapes;
    if (RectMask2D* rectMask = object.GetComponent<RectMask2D>(); rectMask && rectMask->enabled())
        childClip = Intersect(childClip, rectMask->canvasRect());
    if (mask && node.asRect()) {
        childClip = Intersect(childClip, RectTransformUtility::ScreenRect(*node.asRect()));
        if (Image* shape = ShapeOf(*mask)) {
            // The chain is copied and extended, not changed in place, because items already listed
            // and sibling subtrees share the old one. Items below without a further shaped mask
            // share the new pointer, which DrawItems compares to reuse a stencil.
            auto chain =
                shapes ? std::make_shared<std::vector<MaskShape>>(*shapes) : std::make_shared<std::vector<MaskShape>>();
            chain->push_back({shape});
            childShapes = std::move(chain);
        }
    }

    Canvas* nearest = own ? own : nullptr;
    for (Graphic* g : object.GetComponents<Graphic>()) {
        if (!g->enabled())
            continue;
        if (!nearest)
            nearest = Canvas::Of(object);
        Item item;
        item.graphic = g;
        item.canvas = nearest;
        item.sortingCanvas = batch.canvas;
        item.alpha = alpha;
        item.clip = clip;
        item.shapes = shapes;
        item.visible = !(mask && !mask->showMaskGraphic());
        batch.items.push_back(std::move(item));
    }
    for (Transform* child : node.children())
        Collect(*child, batch, alpha, childClip, childShapes, out, false);
}

void UISystem::UpdateCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Canvas::allCanvases())
        if (c->isActiveAndEnabled() && c->isRootCanvas())
            roots.push_back(c);
    // Every root is laid out before any is collected, because collecting reads the finished
    // rectangles for the clips.
    for (Canvas* root : roots) {
        Guarded("UI layout", root->name(), [&] {
            if (auto* scaler = root->GetComponent<CanvasScaler>(); scaler && scaler->enabled())
                scaler->Handle();
            else
                root->FitRootToScreen();
            if (root->rectTransform())
                LayoutRebuilder::Rebuild(*root->rectTransform());
        });
    }
    std::vector<Batch> batches;
    for (Canvas* root : roots) {
        Batch batch;
        batch.canvas = root;
        batch.layerValue = SortingLayer::GetLayerValueFromID(root->sortingLayerID());
        batch.sortingOrder = root->sortingOrder();
        const RenderMode mode = root->effectiveRenderMode();
        batch.group = mode == RenderMode::ScreenSpaceOverlay ? 1 : 0;
        if (Camera* camera = root->drawingCamera())
            batch.depth = camera->depth();
        Collect(root->transform(), batch, 1, std::nullopt, nullptr, batches, true);
        batches.push_back(std::move(batch));
    }
    for (size_t i = 0; i < batches.size(); ++i)
        batches[i].sequence = static_cast<int>(i);
    // Canvases drawn by cameras come first (by camera depth), the overlays last: the order raycasts see.
    std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
        if (a.group != b.group)
            return a.group < b.group;
        if (a.depth != b.depth)
            return a.depth < b.depth;
        if (a.layerValue != b.layerValue)
            return a.layerValue < b.layerValue;
        return a.sortingOrder < b.sortingOrder;
    });
    items_.clear();
    spans_.clear();
    overlayBegin_ = 0;
    int order = 0;
    for (Batch& batch : batches) {
        batch.canvas->renderOrder_ = order++;
        Span span{batch.canvas, items_.size(), items_.size(), batch.layerValue, batch.sortingOrder};
        for (Item& item : batch.items) {
            item.graphic->depth_ = static_cast<int>(items_.size());
            items_.push_back(std::move(item));
        }
        span.end = items_.size();
        spans_.push_back(span);
        // Camera batches sort first, so the last one to pass here fixes where the overlays begin.
        // With camera batches of 3 and 2 items and an overlay of 4, overlayBegin_ goes to 3, then
        // 5, and the overlay is items 5 to 8.
        if (batch.group == 0)
            overlayBegin_ = items_.size();
    }
    // Drops the pictures kept for canvases that are no longer listed. Only addresses are compared,
    // so a canvas that is gone is not touched here.
    std::erase_if(cameraReplays_, [&](const auto& entry) {
        return std::none_of(spans_.begin(), spans_.end(), [&](const Span& span) { return span.canvas == entry.first; });
    });
    // Runs after the layout, whose rectangles it compares, and after the lists are filled, so
    // listeners see the items of this update.
    Guarded("UI viewport watchers", "frame", [] { ViewportVisibility::UpdateAll(); });
}

QuadBatchReplay& UISystem::CameraReplayFor(const Canvas* canvas) {
    for (auto& [owner, replay] : cameraReplays_)
        if (owner == canvas)
            return *replay;
    return *cameraReplays_.emplace_back(canvas, std::make_unique<QuadBatchReplay>()).second;
}

void UISystem::DrawItems(RenderTexture& target, size_t begin, size_t end, const Matrix4x4& toPixels,
                         std::optional<PixelRect> bounds, const std::vector<Item>& items, QuadBatchReplay* replay) {
    const bool identity = IsIdentity(toPixels);
    WorldMatrices world;  // nothing moves while the batch is filled
    QuadBatch batch(target);
    batch.SetReplay(replay);
    std::vector<Graphic::MeshSection> sections;
    std::vector<QuadBatch::Vertex> vertices;
    // Stencils of the shaped masks, one a chain of masks; they stay until the batch has drawn.
    std::deque<StencilPlane> stencils;
    // Consecutive items with the same chain pointer reuse one plane. A deque leaves its elements
    // in place on emplace_back, so the data pointers given to the batch stay valid until Flush,
    // which must therefore come before this function returns.
    const std::vector<MaskShape>* lastChain = nullptr;
    StencilPlane* lastPlane = nullptr;
    for (size_t i = begin; i < end; ++i) {
        const Item& item = items[i];
        Graphic* g = item.graphic.get();
        if (!g || !item.visible)
            continue;
        if (item.clip && (item.clip->width <= 0 || item.clip->height <= 0))
            continue;
        const Color tint = g->tint();
        if (item.alpha * tint.a <= 0)
            continue;
        sections.clear();
        Guarded("UI mesh", g->name(), [&] { g->PopulateSections(sections); });
        std::optional<PixelRect> clip = bounds;
        if (item.clip) {
            const PixelRect c = ToPixels(*item.clip, toPixels, identity);
            clip = bounds ? bounds->Intersect(c) : c;
        }
        batch.SetClipRect(clip);
        if (!item.shapes) {
            batch.SetStencil(nullptr);
        } else {
            if (item.shapes.get() != lastChain) {
                lastChain = item.shapes.get();
                lastPlane = &stencils.emplace_back();
                lastPlane->Reset(target.width(), target.height());
                const PixelRect area = bounds.value_or(PixelRect{0, 0, target.width(), target.height()});
                std::uint8_t level = 0;
                // Each stamped shape raises the level by one: with two shapes the first is given 0
                // and 1, the second 1 and 2, and Keep gets 2. A shape without an image or sprite
                // is passed over without raising it, so the levels stay consecutive.
                for (const MaskShape& shape : *item.shapes) {
                    Image* image = shape.image.get();
                    if (!image || !image->overrideSprite())
                        continue;
                    lastPlane->StampSprite(*image->overrideSprite(), image->GetPixelAdjustedRect(),
                                           toPixels * world.Of(image->transform()), 0, area, level,
                                           static_cast<std::uint8_t>(level + 1));
                    ++level;
                }
                lastPlane->Keep(level);
            }
            batch.SetStencil(lastPlane->data());
        }
        batch.SetAlpha(item.alpha);
        batch.SetMaterial(g->material());
        const Matrix4x4& placed = world.Of(g->transform());
        batch.SetTransform(identity ? placed : toPixels * placed);
        for (Graphic::MeshSection& section : sections) {
            if (section.mesh.currentIndexCount() == 0)
                continue;
            batch.SetTexture(section.texture);
            batch.SetBlendOverride(section.blend);
            vertices.clear();
            for (const UIVertex& v : section.mesh.vertices())
                vertices.push_back({v.position, v.uv0, v.color * tint});
            batch.AddTriangles(vertices, section.mesh.indices());
        }
    }
    batch.Flush();
    drawCalls_ += batch.drawCalls();
}

void UISystem::Draw(RenderTexture& target) {
    // The flag is set by the callback before the cameras and used up here, so that layout is not
    // repeated for the overlay; a Draw without that callback does its own.
    if (!laidOutThisFrame_)
        UpdateCanvases();
    laidOutThisFrame_ = false;
    drawCalls_ = 0;
    // The overlays are listed last, so they draw as one batch.
    DrawItems(target, overlayBegin_, items_.size(), Matrix4x4::identity(), std::nullopt, items_, overlayReplay_.get());
}

int UISystem::replayedFrames() const {
    return overlayReplay_->replays();
}

int UISystem::partlyRedrawnFrames() const {
    return overlayReplay_->partialRedraws();
}

int UISystem::redrawnFromStillFrames() const {
    return overlayReplay_->redrawsFromBelow();
}

void UISystem::AddCameraDraws(Camera& camera, std::vector<CameraLayerDraw>& out) {
    for (size_t s = 0; s < spans_.size(); ++s) {
        Canvas* root = spans_[s].canvas->rootCanvas();
        const RenderMode mode = root->effectiveRenderMode();
        float distance = 0;
        if (mode == RenderMode::ScreenSpaceCamera) {
            if (root->drawingCamera() != &camera)
                continue;
            distance = root->planeDistance();
        } else if (mode == RenderMode::WorldSpace) {
            // The layer is a bit of the camera's mask: layer 5 tests the value 32. Masking with 31
            // keeps the shift within an int.
            if (!(camera.cullingMask() & (1 << (root->gameObject().layer() & 31))))
                continue;
            const Vector3 forward = camera.transform().rotation() * Vector3{0, 0, 1};
            // Measured along the view direction, not in a straight line: with the camera at the
            // origin looking along +z, a canvas at (3, 0, 10) is 10 away.
            distance = Vector3::Dot(spans_[s].canvas->transform().position() - camera.transform().position(), forward);
        } else {
            continue;
        }
        CameraLayerDraw d;
        d.layerValue = spans_[s].layerValue;
        d.order = spans_[s].order;
        d.distance = distance;
        const bool world = mode == RenderMode::WorldSpace;
        d.draw = [this, s, world](const CameraPass& pass) {
            // The draw runs later, and UpdateCanvases may have rebuilt the lists meanwhile, for
            // example through RenderToTexture. It therefore captures an index, not a reference,
            // and gives up when the index is past the end.
            if (s >= spans_.size())
                return;
            DrawItems(pass.target, spans_[s].begin, spans_[s].end, world ? pass.worldToPixels : Matrix4x4::identity(),
                      pass.clip, items_, &CameraReplayFor(spans_[s].canvas));
        };
        out.push_back(std::move(d));
    }
}

Status UISystem::RenderToTexture(RectTransform& subtree, RenderTexture& target, Color32 clear) {
    if (target.width() <= 0 || target.height() <= 0) {
        Log::Error("UI", "cannot render", subtree.gameObject().name(), "into a target of", target.width(), "x",
                   target.height(), "pixels");
        return Status::Fail("UI render target has no pixels");
    }
    UpdateCanvases();
    const Rect area = RectTransformUtility::ScreenRect(subtree);
    // Written as a negation so that a NaN size is refused too.
    if (!(area.width > 0) || !(area.height > 0)) {
        Log::Error("UI", "cannot render", subtree.gameObject().name(), "into a texture: its rectangle is empty");
        return Status::Fail("UI subtree has an empty rectangle");
    }
    // The alpha of the canvas groups above the subtree.
    float alpha = 1;
    // Only the groups above the subtree are gathered here; Collect applies those on it and below
    // it. The climb ends after the root canvas, whose own groups still count.
    for (const Transform* t = subtree.parent(); t; t = t->parent()) {
        for (CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>())
            if (group->enabled())
                alpha *= group->alpha();
        if (auto* canvas = t->gameObject().GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
            break;
    }
    std::vector<Batch> batches;
    Batch batch;
    batch.canvas = Canvas::Of(subtree.gameObject());
    Collect(subtree, batch, alpha, std::nullopt, nullptr, batches, true);
    batches.push_back(std::move(batch));
    std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
        if (a.layerValue != b.layerValue)
            return a.layerValue < b.layerValue;
        return a.sortingOrder < b.sortingOrder;
    });
    // A separate list, so items_ and spans_ go on describing the screen for raycasts and camera
    // draws.
    std::vector<Item> items;
    for (Batch& b : batches)
        for (Item& item : b.items)
            items.push_back(std::move(item));
    // The rectangle's corner is moved to the origin first, then the result is scaled. For an area
    // of 200 x 100 at (100, 50) and a target of 400 x 200, the point (150, 100) moves to (50, 50)
    // and lands on pixel (100, 100).
    const Matrix4x4 toPixels = Matrix4x4::Scale({target.width() / area.width, target.height() / area.height, 1}) *
                               Matrix4x4::Translate({-area.x, -area.y, 0});
    target.Clear(clear);
    const int calls = drawCalls_;
    DrawItems(target, 0, items.size(), toPixels, PixelRect{0, 0, target.width(), target.height()}, items);
    drawCalls_ = calls;
    return Status::Ok();
}

}  // namespace engine
