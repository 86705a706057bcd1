#include "game/canvas/brush/MeshPool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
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
    if (MeshPool* other = _instance.get(); other && other != this) {
        engine::Destroy(this);
        return;
    }
    _instance = this;
    applicationIsQuitting = false;
    for (int i = 0; i < InitPoolSize; ++i)
        _meshPool.push_back(MeshUtil::CreatePlaneMesh(1, 1));
}

void MeshPool::OnDestroy() {
    if (_instance.get() == this)
        _instance = nullptr;
}

std::shared_ptr<engine::Mesh> MeshPool::GetMesh(engine::Vector2 firstPointUV, const Tools::BrushContext& c,
                                                const Tools::Point& point) {
    const Tools::Brush* brush = c.Brush();
    const engine::Vector2 minSize = brush ? brush->MinSize : engine::Vector2{1, 1};
    const float w = std::max(minSize.x, point.Size.x * point.Scale);
    const float h = std::max(minSize.y, point.Size.y * point.Scale);

    std::shared_ptr<engine::Mesh> quad;
    if (_meshPool.empty()) {
        quad = MeshUtil::CreatePlaneMesh(w, h);
    } else {
        quad = std::move(_meshPool.front());
        _meshPool.pop_front();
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
    auto it = _fetchedMeshesByFrameId.find(frame);
    if (it == _fetchedMeshesByFrameId.end()) {
        std::vector<std::shared_ptr<engine::Mesh>> list;
        if (!spareLists_.empty()) {
            list = std::move(spareLists_.back());
            spareLists_.pop_back();
        } else {
            list.reserve(kFrameListCapacity);
        }
        it = _fetchedMeshesByFrameId.emplace(frame, std::move(list)).first;
    }
    it->second.push_back(quad);
    return quad;
}

void MeshPool::RelaseMeshes() {
    const long long frame = engine::Time::frameCount();
    _keysToRemove.clear();
    for (auto& [id, list] : _fetchedMeshesByFrameId) {
        if (id >= frame)
            continue;
        for (auto& quad : list)
            _meshPool.push_back(std::move(quad));
        list.clear();
        spareLists_.push_back(std::move(list));
        _keysToRemove.push_back(id);
    }
    for (long long id : _keysToRemove)
        _fetchedMeshesByFrameId.erase(id);
}

}  // namespace Pinselo::Controllers
