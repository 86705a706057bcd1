// One keyed animation of a skeleton: bone translate, rotate and scale keys, slot attachment, colour and
// alpha keys, and named event keys, all in seconds from the animation's start.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeletal/KeyCurve.h"

namespace engine {

class Skeleton;

class Animation {
  public:
    // A bone key. Translate: (x, y) added to the setup position. Rotate: x degrees added to the setup
    // rotation (counter-clockwise). Scale: (x, y) multiplying the setup scale.
    struct BoneKey {
        float time = 0;
        float x = 0, y = 0;
        KeyCurve curve = KeyCurve::Linear();  // towards the next key
    };
    struct BoneTimeline {
        enum class Property { Translate, Rotate, Scale };
        Property property = Property::Translate;
        int bone = 0;
        std::vector<BoneKey> keys;  // ascending times
    };
    // A slot colour key; alpha timelines change only the alpha channel.
    struct ColorKey {
        float time = 0;
        Color color;
        KeyCurve curve = KeyCurve::Linear();
    };
    struct ColorTimeline {
        int slot = 0;
        bool alphaOnly = false;
        std::vector<ColorKey> keys;
    };
    // Shows the named attachment of the slot from this key on; an empty name hides the slot.
    struct AttachmentKey {
        float time = 0;
        std::string attachment;
    };
    struct AttachmentTimeline {
        int slot = 0;
        std::vector<AttachmentKey> keys;
    };
    // A named event at a time; the values start as the event's declared defaults.
    struct EventKey {
        float time = 0;
        int event = 0;  // index into the skeleton data's events
        int intValue = 0;
        float floatValue = 0;
        std::string stringValue;
    };

    std::string name;
    float duration = 0;  // seconds
    std::vector<BoneTimeline> bones;
    std::vector<ColorTimeline> colors;
    std::vector<AttachmentTimeline> attachments;
    std::vector<EventKey> events;  // ascending times

    // Poses the skeleton as this animation stands at `time` seconds (clamped to [0, duration]). With
    // `alpha` below 1 every keyed value moves only that part of the way from what the skeleton holds;
    // attachments switch when alpha is at least one half.
    void Apply(Skeleton& skeleton, float time, float alpha = 1) const;

    // Puts every bone and slot property this animation keys back to the setup pose.
    void ResetKeyedToSetup(Skeleton& skeleton, bool includeAttachments) const;
};

}  // namespace engine
