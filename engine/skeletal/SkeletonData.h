// The shared, read-only description of a skeleton: bones, slots, skins with sprite attachments,
// declared events and animations. Loaded from the project's own JSON format (see FORMAT.md).
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeletal/Animation.h"

namespace engine {

class Bundle;

enum class SkeletonBlendMode { Normal, Additive, Multiply, Screen };

// A bone in its setup pose, relative to its parent (degrees counter-clockwise, skeleton units).
struct BoneData {
    int index = 0;
    std::string name;
    int parent = -1;  // index of the parent bone; parents come before their children
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
};

// A drawing place attached to a bone; slots draw in their declared order (later on top).
struct SlotData {
    int index = 0;
    std::string name;
    int bone = 0;
    std::string attachment;  // shown in the setup pose; empty: nothing
    Color color = Color::white();
    SkeletonBlendMode blend = SkeletonBlendMode::Normal;
};

// A sprite placed in its bone's space: a rectangle of width x height centred on (x, y), turned and scaled.
struct RegionAttachment {
    std::string name;
    std::string image;                // sprite name, relative to the images folder, without extension
    std::filesystem::path imagePath;  // the sprite file found for it (PNG preferred over SVG); may be empty.
                                      // For a skeleton from a bundle, the asset's path inside the bundle.
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    Color color = Color::white();
    // Corners in bone space: bottom left, bottom right, top right, top left.
    std::array<Vector2, 4> corners{};
};

// A named set of attachments per slot; the default skin is consulted when the active skin has none.
struct Skin {
    std::string name;
    std::map<std::pair<int, std::string>, RegionAttachment> attachments;  // (slot index, name)
    const RegionAttachment* Find(int slot, const std::string& name) const;
};

// An event declared by the skeleton, with the default values its keys start from.
struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

class SkeletonData {
  public:
    std::string name;
    float width = 0, height = 0;  // authoring size, for placing the skeleton
    std::filesystem::path imagesFolder;
    // The bundle the part images are read from (a skeleton read by SkeletonJson::ReadBundle); null: the disk.
    std::shared_ptr<const Bundle> bundle;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<Skin> skins;  // the first is the default skin
    std::vector<EventData> events;
    std::vector<Animation> animations;

    const BoneData* FindBone(std::string_view name) const;
    int FindBoneIndex(std::string_view name) const;
    const SlotData* FindSlot(std::string_view name) const;
    int FindSlotIndex(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    const Skin* defaultSkin() const { return skins.empty() ? nullptr : &skins.front(); }
    const EventData* FindEvent(std::string_view name) const;
    int FindEventIndex(std::string_view name) const;
    // The animation with this exact name, or nullptr.
    const Animation* FindAnimation(std::string_view name) const;
};

}  // namespace engine
