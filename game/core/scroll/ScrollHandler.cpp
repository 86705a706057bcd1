/*
 * Settles at the start of a drag who owns it and keeps to that choice until the drag ends.
 * OnBeginDrag compares the two axes and stores the answer in routeToParent; OnDrag and OnEndDrag
 * only read it, so a drag that later changes direction is not handed over halfway.
 */
#include "game/core/scroll/ScrollHandler.h"

#include <cmath>

void ScrollHandler::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    // The direction is not known yet, so both the ancestors and this view are prepared.
    DoForParents<engine::IInitializePotentialDragHandler>(
        [&](engine::IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(eventData); });
    ScrollRect::OnInitializePotentialDrag(eventData);
}

void ScrollHandler::OnBeginDrag(engine::PointerEventData& eventData) {
    // With only horizontal scrolling on, a delta of (2, -9) goes to the parents and (9, 2) stays
    // here.
    const float dx = std::fabs(eventData.delta.x), dy = std::fabs(eventData.delta.y);
    // An exactly diagonal drag stays here.
    routeToParent = (!horizontal() && dx > dy) || (!vertical() && dx < dy);
    if (routeToParent)
        DoForParents<engine::IBeginDragHandler>([&](engine::IBeginDragHandler& h) { h.OnBeginDrag(eventData); });
    else
        ScrollRect::OnBeginDrag(eventData);
}

void ScrollHandler::OnDrag(engine::PointerEventData& eventData) {
    if (routeToParent)
        DoForParents<engine::IDragHandler>([&](engine::IDragHandler& h) { h.OnDrag(eventData); });
    else
        ScrollRect::OnDrag(eventData);
}

void ScrollHandler::OnEndDrag(engine::PointerEventData& eventData) {
    if (routeToParent)
        DoForParents<engine::IEndDragHandler>([&](engine::IEndDragHandler& h) { h.OnEndDrag(eventData); });
    else
        ScrollRect::OnEndDrag(eventData);
    // Cleared after the dispatch, because the branch above still needs the value.
    routeToParent = false;
}
