/*
 * Lends out quads for brush points and takes them back once their frame is over. GetMesh pops a
 * free quad or makes one, fits it to the point and files it under the current frame number;
 * RelaseMeshes, run from Update, moves the quads of earlier frames back to the free stack. Both
 * rely on activeFrames_ marking where the lists in use end and the emptied ones begin.
 */
#include "game/canvas/brush/MeshPool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/canvas/brush/Brush.h"
#include "game/canvas/brush/BrushContext.h"
#include "game/canvas/utils/MeshUtil.h"

namespace Pinselo::Controllers {

using Utils::MeshUtil;

MeshPool* MeshPool::Instance() {
    if (applicationIsQuitting) {
        engine::Log::Warning("MeshPool",
                             "[Singleton] MeshPool Instance '' already destroyed on application quit. Won't create "
                             "again - returning null.");
        return nullptr;
    }
    if (MeshPool* pool = _instance.get())
        return pool;
    // Finds a pool that exists but is not yet recorded in _instance, so that no second one is
    // made.
    if (engine::GameObject* found = engine::GameObject::Find("MeshPool")) {
        auto pools = found->GetComponents<MeshPool>();
        if (pools.size() > 1)
            engine::Log::Error("MeshPool",
                               "[Singleton] Something went really wrong  - there should never be more than 1 "
                               "singleton! Reopening the scene might fix it.");
        if (!pools.empty()) {
            _instance = pools.front();
            return pools.front();
        }
    }
    auto& object = engine::GameObject::Create("MeshPool");
    auto& pool = object.AddComponent<MeshPool>();
    return &pool;
}

void MeshPool::Awake() {
    // A second pool destroys itself and returns before it fills, leaving the first one recorded.
    if (MeshPool* other = _instance.get(); other && other != this) {
        engine::Destroy(this);
        return;
    }
    _instance = this;
    // The flag is static and outlives the pool that set it; left true, it would keep Instance
    // returning null.
    applicationIsQuitting = false;
    for (int i = 0; i < InitPoolSize; ++i)
        _meshPool.push_back(MeshUtil::CreatePlaneMesh(1, 1));
}

void MeshPool::OnDestroy() {
    // A duplicate destroyed by Awake must not clear the reference to the recorded pool.
    if (_instance.get() == this)
        _instance = nullptr;
}

std::shared_ptr<engine::Mesh> MeshPool::GetMesh(engine::Vector2 firstPointUV, const Tools::BrushContext& c,
                                                const Tools::Point& point) {
    const Tools::Brush* brush = c.Brush();
    const engine::Vector2 minSize = brush ? brush->MinSize : engine::Vector2{1, 1};
    // With Size.x 10, Scale 0.5 and MinSize.x 8, the scaled width 5 is raised to 8.
    const float w = std::max(minSize.x, point.Size.x * point.Scale);
    const float h = std::max(minSize.y, point.Size.y * point.Scale);

    std::shared_ptr<engine::Mesh> quad;
    if (_meshPool.empty()) {
        quad = MeshUtil::CreatePlaneMesh(w, h);
    } else {
        quad = std::move(_meshPool.back());
        _meshPool.pop_back();
        // A reused quad still carries its last point's data, so the size here and the colour and
        // both UV sets below are all rewritten.
        MeshUtil::ChangeMeshSize(*quad, w, h);
    }
    MeshUtil::ChangeMeshColor(*quad, point.PointColor.Color());
    // Canvas UVs of the corners where the quad is drawn: the point's position plus its offset.
    const Tools::BrushCanvas* canvas = c.Canvas;
    const engine::Vector2 at = point.Position + point.Offset;
    MeshUtil::UpdateMeshUV2(w, h, at.x, at.y, point.Rotation, canvas ? canvas->Width : 1, canvas ? canvas->Height : 1,
                            *quad, canvas ? canvas->position2() : engine::Vector2{0, 0});
    MeshUtil::UpdateMeshUV3(*quad, firstPointUV);

    const long long frame = engine::Time::frameCount();
    // The first quad of a frame opens a new entry, taking over an emptied list at activeFrames_
    // when there is one.
    if (activeFrames_ == 0 || _fetchedMeshesByFrameId[activeFrames_ - 1].frame != frame) {
        if (activeFrames_ == _fetchedMeshesByFrameId.size()) {
            _fetchedMeshesByFrameId.emplace_back();
            _fetchedMeshesByFrameId.back().quads.reserve(kFrameListCapacity);
        }
        _fetchedMeshesByFrameId[activeFrames_++].frame = frame;
    }
    // The pool keeps its own reference beside the returned one, so a caller that holds the quad
    // past its frame shares it with the next point.
    _fetchedMeshesByFrameId[activeFrames_ - 1].quads.push_back(quad);
    return quad;
}

void MeshPool::RelaseMeshes() {
    const long long frame = engine::Time::frameCount();
    // Frames come in order, so the earlier ones are at the front; their lists are emptied, not freed.
    size_t done = 0;
    while (done < activeFrames_ && _fetchedMeshesByFrameId[done].frame < frame) {
        for (auto& quad : _fetchedMeshesByFrameId[done].quads)
            _meshPool.push_back(std::move(quad));
        _fetchedMeshesByFrameId[done].quads.clear();
        ++done;
    }
    // The emptied lists go behind the frames still running, keeping their room.
    std::rotate(_fetchedMeshesByFrameId.begin(), _fetchedMeshesByFrameId.begin() + static_cast<long>(done),
                _fetchedMeshesByFrameId.begin() + static_cast<long>(activeFrames_));
    // Lowered last, because the rotation needs the old count: with lists for frames 7, 8 and 9 in
    // frame 9, done is 2, the list of 9 moves to the front and one stays active.
    activeFrames_ -= done;
}

}  // namespace Pinselo::Controllers
