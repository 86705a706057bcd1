/*
 * Keeps a list of enabled masks and lets each one decide which renderers it touches and stamp its
 * shape into a stencil plane. The list holds raw pointers and has no lock, so a mask must leave it
 * before it dies.
 */
#include "engine/render/SpriteMask.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/StencilPlane.h"

namespace engine {
namespace {
std::vector<SpriteMask*>& Registry() {
    static std::vector<SpriteMask*> masks;
    return masks;
}

// Sorting positions compared as (layer, order) pairs.
bool Before(int layerA, int orderA, int layerB, int orderB) {
    return layerA != layerB ? layerA < layerB : orderA < orderB;
}
}  // namespace

// This is the live list: enabling or disabling a mask while looping over it invalidates the
// iterators.
const std::vector<SpriteMask*>& SpriteMask::all() {
    return Registry();
}

bool SpriteMask::Affects(int layerValue, int order) const {
    if (!customRange_)
        return true;
    const int back = SortingLayer::GetLayerValueFromID(backLayer_);
    const int front = SortingLayer::GetLayerValueFromID(frontLayer_);
    // The back end is excluded and the front end included: back (0, 0) and front (0, 5) hold
    // orders 1 to 5 of that layer. Equal ends hold nothing.
    return Before(back, backOrder_, layerValue, order) && !Before(front, frontOrder_, layerValue, order);
}

bool SpriteMask::Stamp(const Matrix4x4& worldToPixels, StencilPlane& plane, const PixelRect& clip) {
    if (!sprite_ || !sprite_->texture()) {
        if (!reported_)
            Log::Error("SpriteMask", name(), "has no sprite; it masks nothing");
        reported_ = true;
        return false;
    }
    const Bounds b = sprite_->bounds();
    const Rect local{b.min().x, b.min().y, b.size().x, b.size().y};
    // Only 0 becomes 1, so overlapping masks stamped into one plane form a union.
    plane.StampSprite(*sprite_, local, worldToPixels * transform().localToWorldMatrix(), alphaCutoff_, clip, 0, 1);
    return true;
}

void SpriteMask::OnEnable() {
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end())
        Registry().push_back(this);
}

void SpriteMask::OnDisable() {
    std::erase(Registry(), this);
}

void SpriteMask::OnDestroy() {
    std::erase(Registry(), this);
}

}  // namespace engine
