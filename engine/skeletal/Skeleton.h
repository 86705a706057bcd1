// The live pose of one skeleton instance: every bone's local and world transform, every slot's colour and
// attachment, the active skin, and the posed sprite quads in draw order.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeletal/SkeletonData.h"

namespace engine {

// One sprite of the posed skeleton, ready to be drawn: corners in skeleton space (or world space when
// taken from a component), the texture corners, the tint and the blend mode. The pointers refer to the
// skeleton data and stay valid while the skeleton lives.
struct PosedQuad {
    const SlotData* slot = nullptr;
    const RegionAttachment* attachment = nullptr;
    std::array<Vector2, 4> corners{};  // bottom left, bottom right, top right, top left
    std::array<Vector2, 4> uvs{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    Color color = Color::white();  // skeleton tint x slot colour x attachment colour
    SkeletonBlendMode blend = SkeletonBlendMode::Normal;
};

class Skeleton {
  public:
    struct Bone {
        const BoneData* data = nullptr;
        // Local pose, relative to the parent bone.
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
        // World transform in skeleton space: [a b; c d] and the origin, set by UpdateWorldTransform.
        float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

        Vector2 LocalToWorld(Vector2 local) const {
            return {a * local.x + b * local.y + worldX, c * local.x + d * local.y + worldY};
        }
        float WorldRotation() const;  // degrees, counter-clockwise
        float WorldScaleX() const;
        float WorldScaleY() const;
    };
    struct Slot {
        const SlotData* data = nullptr;
        Color color = Color::white();
        const RegionAttachment* attachment = nullptr;  // nullptr: the slot shows nothing
    };

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }
    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }
    // Slot indices from back to front; starts as the declared slot order.
    std::vector<int>& drawOrder() { return drawOrder_; }
    const std::vector<int>& drawOrder() const { return drawOrder_; }

    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    // Switches to a named skin; attachments shown from the old skin are replaced by the new skin's
    // attachments of the same name. False (and logged) when there is no such skin.
    bool SetSkin(std::string_view name);
    const Skin* skin() const { return skin_; }
    // The attachment `name` of slot `slot` in the active skin, else in the default skin; nullptr when none.
    const RegionAttachment* GetAttachment(int slot, std::string_view name) const;
    // Shows attachment `name` on the named slot (an empty name hides it). False (and logged) when the slot
    // or the attachment is unknown.
    bool SetAttachment(std::string_view slot, std::string_view name);

    void SetToSetupPose() {
        SetBonesToSetupPose();
        SetSlotsToSetupPose();
    }
    void SetBonesToSetupPose();
    // Colours, attachments and the draw order back to the setup pose.
    void SetSlotsToSetupPose();
    // Computes every bone's world transform from the local poses; call after posing.
    void UpdateWorldTransform();

    // The skeleton's own placement inside its object: a position, a scale (negative mirrors) and a tint.
    float x = 0, y = 0, scaleX = 1, scaleY = 1;
    Color color = Color::white();

    // Every visible sprite in draw order, in skeleton space. Slots with no attachment, or whose colour
    // alpha is zero, are left out.
    std::vector<PosedQuad> PosedQuads() const;
    // The box around every posed quad (empty at the origin when nothing shows).
    Rect Bounds() const;

  private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<int> drawOrder_;
    const Skin* skin_ = nullptr;
};

}  // namespace engine
