// A skeleton played and drawn on a UI canvas: a graphic whose mesh is the posed parts, in its rect
// transform's space with the skeleton's origin at the pivot (one canvas unit a skeleton unit), drawn in the
// canvas's order with its canvas groups' alpha and its masks' clip. The graphic's colour tints every part.
// The playing is SkeletonPlayer's; SkeletonAnimation is the same in the world.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/skeletal/SkeletonPlayer.h"
#include "engine/ui/MaskableGraphic.h"

namespace engine {

class SkeletonGraphic : public MaskableGraphic, public SkeletonPlayer {
  public:
    // The posed sprites with corners in world space (through this object's transform).
    std::vector<PosedQuad> WorldQuads() const;
    // Where the posed sprites show through this object's transform (window pixels on a screen canvas); worked out
    // once for each pose and placement, and shared with the drawing.
    const Shown& ShownNow() const;

    std::shared_ptr<Texture> mainTexture() const override;

    void Start() override { StartPlaying(); }
    void Update() override;
    std::unique_ptr<Component> Clone() const override;

    // One section per run of parts that blend alike (slot blend modes), in draw order.
    void PopulateSections(std::vector<MeshSection>& out) override;

  protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

  private:
    // Lets the atlas follow the size the posed parts show at on screen.
    void FollowShownSize();

    struct LastShown {
        Shown shown;
        Matrix4x4 through;
        std::uint64_t pose = 0;
        bool known = false;
    };
    mutable LastShown lastShown_;
};

}  // namespace engine
