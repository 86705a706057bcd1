/*
 * Poses a skeleton from keyed timelines. Apply clamps the time, samples each timeline that has
 * keys and blends the result into the bones and slots by alpha, starting from whatever the
 * skeleton holds at that moment. ResetKeyedToSetup puts the same properties back to the setup
 * pose, so running it before Apply makes the blend start from there. An animation keeps no
 * playback state: both methods are const and write only to the skeleton passed in.
 */
#include "engine/skeletal/Animation.h"

#include <algorithm>

#include "engine/skeletal/Skeleton.h"

namespace engine {
namespace {

// Index of the last key at or before `time`, or -1 when time is before the first key.
template <class Key>
int KeyBefore(const std::vector<Key>& keys, float time) {
    // Needs ascending key times. Where several keys share a time the last one wins: with keys at
    // 0, 0.5, 0.5 and 1, time 0.5 gives upper_bound index 3 and so key 2.
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    return static_cast<int>(it - keys.begin()) - 1;
}

// The eased fraction between key i and key i + 1 at `time`.
template <class Key>
float Fraction(const std::vector<Key>& keys, int i, float time) {
    // Key i + 1 must exist; callers deal with the last key first. Keys at 1 and 3 with time 1.5
    // give t = 0.25, which key i's curve then eases. The span test avoids dividing by zero when
    // two keys share a time.
    float span = keys[i + 1].time - keys[i].time;
    float t = span > 0 ? (time - keys[i].time) / span : 1;
    return keys[i].curve.Apply(t);
}

// Expects at least one key. The first value holds before the first key and the last value from the
// last key on. Rotations are interpolated as plain numbers, so keys of 350 and 10 degrees pass
// through 180 instead of taking the short way.
Vector2 BoneValue(const std::vector<Animation::BoneKey>& keys, float time) {
    int i = KeyBefore(keys, time);
    if (i < 0)
        return {keys.front().x, keys.front().y};
    if (i + 1 >= static_cast<int>(keys.size()))
        return {keys.back().x, keys.back().y};
    float f = Fraction(keys, i, time);
    return {Lerp(keys[i].x, keys[i + 1].x, f), Lerp(keys[i].y, keys[i + 1].y, f)};
}

Color ColorValue(const std::vector<Animation::ColorKey>& keys, float time) {
    int i = KeyBefore(keys, time);
    if (i < 0)
        return keys.front().color;
    if (i + 1 >= static_cast<int>(keys.size()))
        return keys.back().color;
    return Color::Lerp(keys[i].color, keys[i + 1].color, Fraction(keys, i, time));
}

}  // namespace

// Timeline bone and slot numbers index the skeleton's arrays directly, so the skeleton must be
// built from the data this animation belongs to. AnimationState::Apply checks that before calling.
void Animation::Apply(Skeleton& skeleton, float time, float alpha) const {
    time = std::clamp(time, 0.0f, duration);
    auto& skeletonBones = skeleton.bones();
    auto& skeletonSlots = skeleton.slots();
    for (const BoneTimeline& timeline : bones) {
        if (timeline.keys.empty())
            continue;
        Skeleton::Bone& bone = skeletonBones[timeline.bone];
        const BoneData& setup = *bone.data;
        Vector2 v = BoneValue(timeline.keys, time);
        switch (timeline.property) {
            case BoneTimeline::Property::Translate:
                // The blend starts at the current value, so repeated calls with alpha below 1
                // creep on. With setup 10, key 4 and alpha 0.5, a bone at 10 goes to 12, then 13,
                // unless it is reset in between.
                bone.x = Lerp(bone.x, setup.x + v.x, alpha);
                bone.y = Lerp(bone.y, setup.y + v.y, alpha);
                break;
            case BoneTimeline::Property::Rotate:
                bone.rotation = Lerp(bone.rotation, setup.rotation + v.x, alpha);
                break;
            case BoneTimeline::Property::Scale:
                bone.scaleX = Lerp(bone.scaleX, setup.scaleX * v.x, alpha);
                bone.scaleY = Lerp(bone.scaleY, setup.scaleY * v.y, alpha);
                break;
        }
    }
    for (const ColorTimeline& timeline : colors) {
        if (timeline.keys.empty())
            continue;
        Skeleton::Slot& slot = skeletonSlots[timeline.slot];
        // Unlike bone keys, a colour key is the final colour, not a change relative to the setup
        // colour.
        Color target = ColorValue(timeline.keys, time);
        if (timeline.alphaOnly)
            slot.color.a = Lerp(slot.color.a, target.a, alpha);
        else
            slot.color = Color::Lerp(slot.color, target, alpha);
    }
    // Attachments cannot be mixed, so a weaker animation leaves the slot showing what it already
    // has.
    if (alpha >= 0.5f) {
        for (const AttachmentTimeline& timeline : attachments) {
            if (timeline.keys.empty())
                continue;
            // Before the first key KeyBefore gives -1, and the first key's attachment is used at
            // once.
            int i = std::max(0, KeyBefore(timeline.keys, time));
            const std::string& attachmentName = timeline.keys[i].attachment;
            skeletonSlots[timeline.slot].attachment =
                attachmentName.empty() ? nullptr : skeleton.GetAttachment(timeline.slot, attachmentName);
        }
    }
}

void Animation::ResetKeyedToSetup(Skeleton& skeleton, bool includeAttachments) const {
    auto& skeletonBones = skeleton.bones();
    auto& skeletonSlots = skeleton.slots();
    for (const BoneTimeline& timeline : bones) {
        Skeleton::Bone& bone = skeletonBones[timeline.bone];
        switch (timeline.property) {
            case BoneTimeline::Property::Translate:
                bone.x = bone.data->x;
                bone.y = bone.data->y;
                break;
            case BoneTimeline::Property::Rotate:
                bone.rotation = bone.data->rotation;
                break;
            case BoneTimeline::Property::Scale:
                bone.scaleX = bone.data->scaleX;
                bone.scaleY = bone.data->scaleY;
                break;
        }
    }
    for (const ColorTimeline& timeline : colors) {
        Skeleton::Slot& slot = skeletonSlots[timeline.slot];
        if (timeline.alphaOnly)
            slot.color.a = slot.data->color.a;
        else
            slot.color = slot.data->color;
    }
    // AnimationState passes false for animations still playing, so their slots keep the attachment
    // last shown, and true for stopped ones.
    if (!includeAttachments)
        return;
    for (const AttachmentTimeline& timeline : attachments) {
        Skeleton::Slot& slot = skeletonSlots[timeline.slot];
        slot.attachment =
            slot.data->attachment.empty() ? nullptr : skeleton.GetAttachment(timeline.slot, slot.data->attachment);
    }
}

}  // namespace engine
