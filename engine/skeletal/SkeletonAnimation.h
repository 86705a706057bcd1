// A skeleton played and drawn in the world: a renderer that draws the posed parts as meshes textured from
// the skeleton's atlas ("Sprites/Default" unless a material is set; slots blend as their mode says), sorted by its
// sorting layer and order. The playing (data, state, starting animation, time) is SkeletonPlayer's; SkeletonGraphic is
// the same on a UI canvas.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/skeletal/SkeletonDrawing.h"
#include "engine/skeletal/SkeletonPlayer.h"

namespace engine {

class SkeletonAnimation : public Renderer, public SkeletonPlayer {
  public:
    // The posed sprites with corners in world space (through this object's transform).
    std::vector<PosedQuad> WorldQuads() const;

    // The posed parts as one mesh in this object's space; false when no part has an image.
    bool GetDrawData(DrawData& out) override;

    void Start() override { StartPlaying(); }
    void Update() override { PlayFrame(); }
    std::unique_ptr<Component> Clone() const override;

  private:
    std::vector<SkeletonMeshRun> runs_;  // the parts in runs of one blend mode
    std::unique_ptr<Material> bound_;    // the material with the atlas as "_MainTex"
    std::vector<std::unique_ptr<Material>> runMaterials_;
};

}  // namespace engine
