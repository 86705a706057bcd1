/*
 * Holds the live pose of a skeleton in three steps: setup values are copied from the shared data,
 * callers change the local fields, and UpdateWorldTransform turns these into world matrices.
 * PosedQuads then reads the matrices together with the slots and the draw order, and Bounds
 * measures its quads. Changing a bone or resetting the pose leaves the matrices as they were, so
 * UpdateWorldTransform has to run before the quads are read. Attachments are looked up through the
 * active skin, with the default skin behind it.
 */
#include "engine/skeletal/Skeleton.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

// The column (a, c) is the bone's x axis in skeleton space. For (0, 2) this gives 90 degrees.
// Whole turns are lost, since the result lies within -180 to 180.
float Skeleton::Bone::WorldRotation() const {
    return std::atan2(c, a) * kRad2Deg;
}
// A column's length is never negative, so mirroring does not show in it.
float Skeleton::Bone::WorldScaleX() const {
    return std::sqrt(a * a + c * c);
}
float Skeleton::Bone::WorldScaleY() const {
    return std::sqrt(b * b + d * d);
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_)
        data_ = std::make_shared<const SkeletonData>();
    bones_.resize(data_->bones.size());
    // Bones and slots point into the data's arrays, which stay in place because data_ shares
    // ownership of them.
    for (size_t i = 0; i < bones_.size(); ++i)
        bones_[i].data = &data_->bones[i];
    slots_.resize(data_->slots.size());
    for (size_t i = 0; i < slots_.size(); ++i)
        slots_[i].data = &data_->slots[i];
    // Set before the setup pose, which looks up the slots' attachments in the active skin.
    skin_ = data_->defaultSkin();
    SetToSetupPose();
    UpdateWorldTransform();
}

Skeleton::Bone* Skeleton::FindBone(std::string_view name) {
    int i = data_->FindBoneIndex(name);
    return i < 0 ? nullptr : &bones_[i];
}

Skeleton::Slot* Skeleton::FindSlot(std::string_view name) {
    int i = data_->FindSlotIndex(name);
    return i < 0 ? nullptr : &slots_[i];
}

bool Skeleton::SetSkin(std::string_view name) {
    const Skin* skin = data_->FindSkin(name);
    if (!skin) {
        Log::Error("Skeleton", data_->name, "has no skin", name);
        return false;
    }
    // Switched before the loop because GetAttachment reads skin_. A slot whose attachment name is
    // in neither the new skin nor the default one ends up showing nothing.
    skin_ = skin;
    for (Slot& slot : slots_)
        if (slot.attachment)
            slot.attachment = GetAttachment(slot.data->index, slot.attachment->name);
    return true;
}

const RegionAttachment* Skeleton::GetAttachment(int slot, std::string_view name) const {
    std::string key(name);
    if (skin_)
        if (const RegionAttachment* found = skin_->Find(slot, key))
            return found;
    // The default skin is not searched twice when it is the active one.
    if (const Skin* fallback = data_->defaultSkin(); fallback && fallback != skin_)
        return fallback->Find(slot, key);
    return nullptr;
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view name) {
    Slot* slot = FindSlot(slotName);
    if (!slot) {
        Log::Error("Skeleton", data_->name, "has no slot", slotName);
        return false;
    }
    if (name.empty()) {
        slot->attachment = nullptr;
        return true;
    }
    const RegionAttachment* attachment = GetAttachment(slot->data->index, name);
    if (!attachment) {
        Log::Error("Skeleton", data_->name, "slot", slotName, "has no attachment", name);
        return false;
    }
    slot->attachment = attachment;
    return true;
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& bone : bones_) {
        bone.x = bone.data->x;
        bone.y = bone.data->y;
        bone.rotation = bone.data->rotation;
        bone.scaleX = bone.data->scaleX;
        bone.scaleY = bone.data->scaleY;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    drawOrder_.resize(slots_.size());
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        drawOrder_[i] = static_cast<int>(i);
        slot.color = slot.data->color;
        slot.attachment =
            slot.data->attachment.empty() ? nullptr : GetAttachment(slot.data->index, slot.data->attachment);
    }
}

void Skeleton::UpdateWorldTransform() {
    // One pass is enough only when a parent stands before its children in bones_, as a child reads
    // its parent's finished matrix.
    for (Bone& bone : bones_) {
        // Local matrix: rotate, then scale along the rotated axes (T * R * S).
        float r = bone.rotation * kDeg2Rad;
        float cs = std::cos(r), sn = std::sin(r);
        float la = cs * bone.scaleX, lb = -sn * bone.scaleY;
        float lc = sn * bone.scaleX, ld = cs * bone.scaleY;
        if (bone.data->parent < 0) {
            // The root is placed by the skeleton's own position and scale.
            bone.a = la * scaleX;
            bone.b = lb * scaleX;
            bone.c = lc * scaleY;
            bone.d = ld * scaleY;
            bone.worldX = bone.x * scaleX + x;
            bone.worldY = bone.y * scaleY + y;
            continue;
        }
        const Bone& p = bones_[bone.data->parent];
        // Parent matrix times local matrix: children inherit rotation, scale and mirroring, and
        // the skeleton's own placement through the root.
        bone.a = p.a * la + p.b * lc;
        bone.b = p.a * lb + p.b * ld;
        bone.c = p.c * la + p.d * lc;
        bone.d = p.c * lb + p.d * ld;
        bone.worldX = p.a * bone.x + p.b * bone.y + p.worldX;
        bone.worldY = p.c * bone.x + p.d * bone.y + p.worldY;
    }
}

std::vector<PosedQuad> Skeleton::PosedQuads() const {
    std::vector<PosedQuad> quads;
    quads.reserve(slots_.size());
    for (int index : drawOrder_) {
        // Callers can edit the draw order freely, so indices outside the slots are passed over.
        if (index < 0 || index >= static_cast<int>(slots_.size()))
            continue;
        const Slot& slot = slots_[index];
        if (!slot.attachment)
            continue;
        Color tint = color * slot.color * slot.attachment->color;
        if (tint.a <= 0)
            continue;
        const Bone& bone = bones_[slot.data->bone];
        PosedQuad quad;
        quad.slot = slot.data;
        quad.attachment = slot.attachment;
        for (int i = 0; i < 4; ++i)
            quad.corners[i] = bone.LocalToWorld(slot.attachment->corners[i]);
        quad.color = tint;
        quad.blend = slot.data->blend;
        quads.push_back(quad);
    }
    return quads;
}

Rect Skeleton::Bounds() const {
    auto quads = PosedQuads();
    if (quads.empty())
        return {};
    // Starts from a real corner, not from zero, so a skeleton spanning x 5 to 8 gets a width of 3
    // and not 8.
    float minX = quads[0].corners[0].x, maxX = minX, minY = quads[0].corners[0].y, maxY = minY;
    for (const PosedQuad& q : quads)
        for (Vector2 p : q.corners) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
