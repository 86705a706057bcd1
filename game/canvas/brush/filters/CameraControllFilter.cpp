/*
 * Turns the newest points of the running strokes into a zoom and a pan of the screen camera. While
 * the number of lines stays the same, each run measures from the positions and camera size saved
 * at the gesture's start; when the number changes, the start is saved anew and the view is not
 * moved. Zoom comes before pan, because the pan asks the camera which world point now lies under
 * the fingers.
 */
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/canvas/CameraSizeHandler.h"
#include "game/canvas/brush/BrushContext.h"
#include "game/canvas/brush/filters/ChangePointFilters.h"

namespace Pinselo::Tools::Filters {

bool CameraControllFilter::FilterBody(BrushContext& c) {
    StrokeSource* source = c.SourceInputHandler;
    engine::Camera* screenCamera = source ? source->ScreenCamera() : nullptr;
    if (!screenCamera || !c.IsFinalAcrossAllTouches())
        return false;
    camera = screenCamera;
    CameraSizeHandler* fit = camera->gameObject().GetComponent<CameraSizeHandler>();

    // Screen positions drive the zoom and world positions the pan, so both are kept. A line
    // without base points is left out of the count.
    std::map<int, WSPosition> current;
    source->ForEachLine([&](int line, const BrushContext& context) {
        if (context.BasePoints.empty())
            return;
        const engine::Vector2 p = context.BasePoints.back().Position;
        current[line] = {p, camera->WorldToScreenPoint({p.x, p.y, 0}).xy()};
    });

    if (current.size() == startPositions.size()) {
        if (current.size() >= 2 && current.count(0) && current.count(1) && startPositions.count(0) &&
            startPositions.count(1)) {
            auto spread = [](const std::map<int, WSPosition>& at) {
                const engine::Vector2 d = at.at(1).screenPosition - at.at(0).screenPosition;
                return engine::Vector2{std::abs(d.x), std::abs(d.y)};
            };
            currentScreenDiff = spread(current);
            originalScreenDiff = spread(startPositions);
            screenMoveDiff = currentScreenDiff - originalScreenDiff;
            if ((screenMoveDiff.x != 0 || screenMoveDiff.y != 0) && fit) {
                const float aspect = camera->aspect();
                // The axis with the larger change decides. From a start size of (800, 500) at
                // aspect 1.6, a spread 80 pixels wider gives (800 - 80) / 1.6 = 450; one 80 pixels
                // taller gives 500 - 80 = 420.
                const float size = std::abs(screenMoveDiff.y) <= std::abs(screenMoveDiff.x)
                                       ? (startCamSize.x - screenMoveDiff.x) / aspect
                                       : startCamSize.y - screenMoveDiff.y;
                fit->SetCameraNewOrthoSize(size);
            }
        }
        engine::Vector2 start{0, 0}, now{0, 0};
        int shared = 0;
        for (const auto& [line, place] : current) {
            auto it = startPositions.find(line);
            if (it == startPositions.end())
                continue;
            start = start + it->second.worldPosition;
            now = now + place.screenPosition;
            ++shared;
        }
        if (shared > 0) {
            start = start * (1.0f / shared);
            now = now * (1.0f / shared);
            const engine::Vector2 under = camera->ScreenToWorldPoint({now.x, now.y, 0}).xy();
            engine::Transform& place = camera->transform();
            const engine::Vector3 at = place.position();
            // If the start points average x = 10 and x = 7 is now under the fingers, the camera
            // moves by +3.
            place.SetPosition({at.x + start.x - under.x, at.y + start.y - under.y, at.z});
        }
    } else {
        startPositions = current;
        if (fit)
            fit->ForceDisableMove();
        startCamSize = {camera->orthographicSize() * camera->aspect(), camera->orthographicSize()};
    }

    if (c.IsLastPointInLine) {
        // With the map empty, the next run that finds a line saves a new start.
        startPositions.clear();
        if (fit)
            fit->CheckBounds();
    }
    return true;
}

}  // namespace Pinselo::Tools::Filters
