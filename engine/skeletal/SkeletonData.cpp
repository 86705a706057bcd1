/*
 * Looks up the parts of a skeleton by name. Bones, slots, skins, events and animations share one
 * linear scan that gives an index or -1, and the pointer forms turn that index into an address
 * inside the vector, or nullptr. Such a pointer holds only while its vector is not changed.
 */
#include "engine/skeletal/SkeletonData.h"

namespace engine {
namespace {

template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    // If a name occurs twice, the first one wins.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name)
            return static_cast<int>(i);
    return -1;
}

}  // namespace

const RegionAttachment* Skin::Find(int slot, const std::string& wanted) const {
    // Searches this skin alone; a miss does not go on to the default skin.
    auto it = attachments.find({slot, wanted});
    return it == attachments.end() ? nullptr : &it->second;
}

int SkeletonData::FindBoneIndex(std::string_view wanted) const {
    return IndexByName(bones, wanted);
}
const BoneData* SkeletonData::FindBone(std::string_view wanted) const {
    int i = FindBoneIndex(wanted);
    return i < 0 ? nullptr : &bones[i];
}
int SkeletonData::FindSlotIndex(std::string_view wanted) const {
    return IndexByName(slots, wanted);
}
const SlotData* SkeletonData::FindSlot(std::string_view wanted) const {
    int i = FindSlotIndex(wanted);
    return i < 0 ? nullptr : &slots[i];
}
const Skin* SkeletonData::FindSkin(std::string_view wanted) const {
    int i = IndexByName(skins, wanted);
    return i < 0 ? nullptr : &skins[i];
}
int SkeletonData::FindEventIndex(std::string_view wanted) const {
    return IndexByName(events, wanted);
}
const EventData* SkeletonData::FindEvent(std::string_view wanted) const {
    int i = FindEventIndex(wanted);
    return i < 0 ? nullptr : &events[i];
}
const Animation* SkeletonData::FindAnimation(std::string_view wanted) const {
    int i = IndexByName(animations, wanted);
    return i < 0 ? nullptr : &animations[i];
}

}  // namespace engine
