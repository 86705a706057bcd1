#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Runtime.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
constexpr int kOverlayOrder = 1000;  // after the cameras and their overlays of lower order

std::optional<Rect> Intersect(std::optional<Rect> a, Rect b) {
    if (!a)
        return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

struct UISystem::Batch {
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    int sequence = 0;
    std::vector<Item> items;
};

UISystem::UISystem(Runtime& runtime) : runtime_(runtime) {
    overlay_ = runtime_.Service<FrameCompositor>().AddOverlay(kOverlayOrder, [this](RenderTexture& fb) { Draw(fb); });
}

UISystem::~UISystem() {
    if (auto* compositor = runtime_.FindService<FrameCompositor>())
        compositor->RemoveOverlay(overlay_);
}

UISystem& UISystem::Ensure() {
    return Runtime::Current().Service<UISystem>();
}

void UISystem::Collect(Transform& node, Batch& batch, float alpha, std::optional<Rect> clip, std::vector<Batch>& out,
                       bool isBatchRoot) {
    GameObject& object = node.gameObject();
    if (!object.activeInHierarchy() || object.pendingDestroy())
        return;
    Canvas* own = object.GetComponent<Canvas>();
    if (own && !own->enabled())
        return;  // a switched-off canvas hides its whole tree
    if (own && !isBatchRoot && own->overrideSorting()) {
        Batch nested;
        nested.canvas = own;
        nested.sortingOrder = own->sortingOrder();
        nested.sequence = static_cast<int>(out.size()) + 1;
        Collect(node, nested, alpha, std::nullopt, out, true);
        out.push_back(std::move(nested));
        return;
    }
    for (CanvasGroup* group : object.GetComponents<CanvasGroup>())
        if (group->enabled())
            alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();

    Mask* mask = object.GetComponent<Mask>();
    if (mask && !mask->enabled())
        mask = nullptr;
    std::optional<Rect> childClip = clip;
    if (RectMask2D* rectMask = object.GetComponent<RectMask2D>(); rectMask && rectMask->enabled())
        childClip = Intersect(childClip, rectMask->canvasRect());
    if (mask && node.asRect())
        childClip = Intersect(childClip, RectTransformUtility::ScreenRect(*node.asRect()));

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
        item.visible = !(mask && !mask->showMaskGraphic());
        batch.items.push_back(std::move(item));
    }
    for (Transform* child : node.children())
        Collect(*child, batch, alpha, childClip, out, false);
}

void UISystem::UpdateCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Canvas::allCanvases())
        if (c->isActiveAndEnabled() && c->isRootCanvas())
            roots.push_back(c);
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
        batch.sortingOrder = root->sortingOrder();
        Collect(root->transform(), batch, 1, std::nullopt, batches, true);
        batches.push_back(std::move(batch));
    }
    for (size_t i = 0; i < batches.size(); ++i)
        batches[i].sequence = static_cast<int>(i);
    std::stable_sort(batches.begin(), batches.end(),
                     [](const Batch& a, const Batch& b) { return a.sortingOrder < b.sortingOrder; });
    items_.clear();
    int order = 0;
    for (Batch& batch : batches) {
        batch.canvas->renderOrder_ = order++;
        for (Item& item : batch.items) {
            item.graphic->depth_ = static_cast<int>(items_.size());
            items_.push_back(std::move(item));
        }
    }
}

void UISystem::Draw(RenderTexture& target) {
    UpdateCanvases();
    QuadBatch batch(target);
    std::vector<Graphic::MeshSection> sections;
    std::vector<QuadBatch::Vertex> vertices;
    for (const Item& item : items_) {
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
        if (item.clip) {
            const Rect& c = *item.clip;
            int x0 = static_cast<int>(std::lround(c.x)), y0 = static_cast<int>(std::lround(c.y));
            int x1 = static_cast<int>(std::lround(c.xMax())), y1 = static_cast<int>(std::lround(c.yMax()));
            batch.SetClipRect(PixelRect{x0, y0, x1 - x0, y1 - y0});
        } else {
            batch.SetClipRect(std::nullopt);
        }
        batch.SetAlpha(item.alpha);
        batch.SetMaterial(g->material());
        batch.SetTransform(g->transform().localToWorldMatrix());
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
    drawCalls_ = batch.drawCalls();
}

}  // namespace engine
