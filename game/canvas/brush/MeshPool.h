// The pool of swatch quads. A quad handed out in a frame is valid until that frame ends: the pool's update
// takes back the quads of every earlier frame. One pool per run, found or made on first use.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

namespace Pinselo::Tools {
class BrushContext;
struct Point;
}  // namespace Pinselo::Tools

namespace Pinselo::Controllers {

class MeshPool : public engine::Component {
  public:
    static constexpr int InitPoolSize = 100;
    static constexpr int MeshFrameLifeTime = 1;
    static constexpr size_t kFrameListCapacity = 150;

    // The run's pool, made (object "MeshPool", 100 quads of 1 x 1) when there is none; none while quitting.
    static MeshPool* Instance();
    static inline bool applicationIsQuitting = false;

    // A quad for `point`: its size (bounded below by the brush's MinSize), vertex colours, canvas UVs of where
    // it is drawn (second set) and the stroke origin `firstPointUV` (third set).
    std::shared_ptr<engine::Mesh> GetMesh(engine::Vector2 firstPointUV, const Tools::BrushContext& c,
                                          const Tools::Point& point);
    // Takes back the quads of every frame before this one.
    void RelaseMeshes();
    size_t freeCount() const { return _meshPool.size(); }

    void Awake() override;
    void Update() override { RelaseMeshes(); }
    void OnApplicationQuit() override { applicationIsQuitting = true; }
    void OnDestroy() override;

  private:
    struct FrameQuads {
        long long frame = 0;
        std::vector<std::shared_ptr<engine::Mesh>> quads;
    };
    // The first activeFrames_ entries are frames with quads out, oldest first; the rest are emptied lists kept for
    // their room.
    std::vector<FrameQuads> _fetchedMeshesByFrameId;
    size_t activeFrames_ = 0;
    std::vector<std::shared_ptr<engine::Mesh>> _meshPool;  // free quads (a stack: it never shrinks its room)
    static inline engine::Ref<MeshPool> _instance;
};

}  // namespace Pinselo::Controllers
