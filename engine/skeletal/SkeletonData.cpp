#include "engine/skeletal/SkeletonData.h"

namespace engine {
namespace {

template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name)
            return static_cast<int>(i);
    return -1;
}

}  // namespace

const RegionAttachment* Skin::Find(int slot, const std::string& name) const {
    auto it = attachments.find({slot, name});
    return it == attachments.end() ? nullptr : &it->second;
}

int SkeletonData::FindBoneIndex(std::string_view name) const {
    return IndexByName(bones, name);
}
const BoneData* SkeletonData::FindBone(std::string_view name) const {
    int i = FindBoneIndex(name);
    return i < 0 ? nullptr : &bones[i];
}
int SkeletonData::FindSlotIndex(std::string_view name) const {
    return IndexByName(slots, name);
}
const SlotData* SkeletonData::FindSlot(std::string_view name) const {
    int i = FindSlotIndex(name);
    return i < 0 ? nullptr : &slots[i];
}
const Skin* SkeletonData::FindSkin(std::string_view name) const {
    int i = IndexByName(skins, name);
    return i < 0 ? nullptr : &skins[i];
}
int SkeletonData::FindEventIndex(std::string_view name) const {
    return IndexByName(events, name);
}
const EventData* SkeletonData::FindEvent(std::string_view name) const {
    int i = FindEventIndex(name);
    return i < 0 ? nullptr : &events[i];
}
const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    int i = IndexByName(animations, name);
    return i < 0 ? nullptr : &animations[i];
}

}  // namespace engine
