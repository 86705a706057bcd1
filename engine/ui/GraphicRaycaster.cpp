/*
 * Keeps a list of enabled raycasters and tests a pointer against the graphics that the UI system
 * lists for the canvas on the same object. The pointer position is converted once for a world
 * space canvas, then each graphic must pass checks of its flags, rectangle, facing, canvas groups
 * and ancestor filters. The hits are sorted by depth and appended to the caller's list.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
std::vector<GraphicRaycaster*>& Registry() {
    static std::vector<GraphicRaycaster*> raycasters;
    return raycasters;
}
}  // namespace

const std::vector<GraphicRaycaster*>& GraphicRaycaster::all() {
    return Registry();
}

void GraphicRaycaster::OnEnable() {
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end())
        Registry().push_back(this);
}
void GraphicRaycaster::OnDisable() {
    std::erase(Registry(), this);
}
void GraphicRaycaster::OnDestroy() {
    std::erase(Registry(), this);
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled())
        return;
    Vector2 point = eventData.position;
    if (canvas->effectiveRenderMode() == RenderMode::WorldSpace) {
        // A world canvas is hit through its event camera, in world units; without one nothing on it is hit.
        Camera* camera = canvas->rootCanvas()->worldCamera();
        if (!camera || !camera->isActiveAndEnabled())
            return;
        const Vector3 world = camera->ScreenToWorldPoint({point.x, point.y, 0});
        point = {world.x, world.y};
    }
    // Gathered apart from results, which may already hold the hits of other raycasters; only this
    // canvas's own are sorted here.
    std::vector<RaycastResult> hits;
    for (const UISystem::Item& item : UISystem::Ensure().items()) {
        Graphic* g = item.graphic.get();
        // A depth below 0 marks a graphic that was not drawn in the last frame, so it cannot be
        // hit.
        if (!g || item.canvas != canvas || !g->raycastTarget() || !g->isActiveAndEnabled() || g->depth() < 0)
            continue;
        const RectTransform* rt = g->rectTransform();
        // The point has already been converted where needed, so no camera is passed here or to the
        // graphic's Raycast.
        if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(*rt, point, nullptr, g->raycastPadding()))
            continue;
        if (ignoreReversedGraphics_) {
            // A graphic turned away from the viewer (its z axis reversed) is not hit.
            Vector3 forward = g->transform().rotation() * Vector3{0, 0, 1};
            // Half a turn about y gives z = -1 and is skipped; a turn of 60 degrees gives 0.5 and
            // still counts.
            if (forward.z < 0)
                continue;
        }
        if (!CanvasGroup::AllowsRaycasts(g->gameObject()) || !g->Raycast(point, nullptr))
            continue;
        RaycastResult r;
        r.gameObject = &g->gameObject();
        r.module = const_cast<GraphicRaycaster*>(this);
        r.depth = g->depth();
        r.sortingOrder = item.sortingCanvas ? item.sortingCanvas->sortingOrder() : 0;
        r.screenPosition = point;
        hits.push_back(r);
    }
    std::sort(hits.begin(), hits.end(),
              [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    results.insert(results.end(), hits.begin(), hits.end());
}

}  // namespace engine
