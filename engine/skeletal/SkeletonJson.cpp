/*
 * Reads a skeleton from JSON text, a file or a bundle and gives it out as shared, constant data.
 * ReadFile goes through ReadText, while ReadBundle parses the asset itself; both ways end in a
 * Builder, which fills the data section by section. The sections refer back to earlier ones by
 * name and store indices, so bones come first, then slots, skins, events and animations. The first
 * fault leaves its message in error_, outer levels put the place in front of it, and the
 * half-filled data is dropped.
 */
#include "engine/skeletal/SkeletonJson.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Bundle.h"
#include "engine/core/Strings.h"
#include "engine/data/Json.h"
#include "engine/platform/FileSystem.h"

namespace engine {
namespace {

// Whether the bundle holds an asset at exactly this path (letter case aside).
bool BundleHasPath(const Bundle& bundle, const std::filesystem::path& path) {
    // Both sides are lowered to compare without case. The found asset's own path is checked as
    // well, so a match on anything other than the full path does not count.
    const std::string wanted = ToLowerAscii(path.generic_string());
    const BundleAsset* asset = bundle.Find(wanted);
    return asset && ToLowerAscii(asset->path) == wanted;
}

// Builds skeleton data from a parsed document; stops at the first fault, which names where it is.
class Builder {
  public:
    // The bundle is borrowed, not owned, and must outlive Build. Null means that images are looked
    // for on disk.
    Builder(const std::filesystem::path& folder, SkeletonJson::Options options, const Bundle* bundle = nullptr)
        : folder_(folder), scale_(options.scale), bundle_(bundle) {}

    // Fills `out`, which must start empty because indices are taken from the vector sizes. On
    // failure it is left partly filled.
    Status Build(const Json& root, SkeletonData& out) {
        if (!root.isObject())
            return Status::Fail("the document is not an object");
        const Json& info = root["skeleton"];
        out.name = info.String("name");
        out.width = info.Float("width") * scale_;
        out.height = info.Float("height") * scale_;
        imagesFolder_ = folder_ / info.String("images");
        if (bundle_)
            imagesFolder_ = imagesFolder_.lexically_normal();  // paths inside a bundle have no "." or ".."
        out.imagesFolder = imagesFolder_;
        // The order matters: slots look up bones, skins look up slots, and animations look up
        // bones, slots, skins and events. The chain stops at the first false, so error_ still
        // holds that section's message.
        if (!Bones(root["bones"], out) || !Slots(root["slots"], out) || !Skins(root["skins"], out) ||
            !Events(root["events"], out) || !Animations(root["animations"], out))
            return Status::Fail(error_);
        return Status::Ok();
    }

  private:
    // One pass is enough because a parent must already be in the list. This gives each bone a
    // parent index lower than its own, so a walk in list order meets parents first.
    bool Bones(const Json& list, SkeletonData& out) {
        if (!list.isArray() || list.size() == 0)
            return Fail("\"bones\" must be a list with at least one bone");
        for (const Json& item : list.items()) {
            BoneData bone;
            // The position in the vector is the index, which holds because a bone is added only
            // once it has passed the checks.
            bone.index = static_cast<int>(out.bones.size());
            bone.name = item.String("name");
            if (bone.name.empty())
                return Fail("a bone has no name");
            if (out.FindBone(bone.name))
                return Fail("bone \"" + bone.name + "\" is declared twice");
            // The bone itself is not in the list yet, so naming itself as parent fails like a
            // later bone would, and no cycle can form.
            if (const Json* parent = item.Find("parent")) {
                bone.parent = out.FindBoneIndex(parent->AsString());
                if (bone.parent < 0)
                    return Fail("bone \"" + bone.name + "\": parent \"" + parent->AsString() +
                                "\" must be declared before it");
            } else if (!out.bones.empty()) {
                return Fail("bone \"" + bone.name + "\" has no parent; only the first bone may be the root");
            }
            // Only lengths take the import scale: at scale 0.01 an x of 250 becomes 2.5, while
            // angles and scale factors have no unit and stay as written.
            bone.x = item.Float("x") * scale_;
            bone.y = item.Float("y") * scale_;
            bone.rotation = item.Float("rotation");
            bone.scaleX = item.Float("scaleX", 1);
            bone.scaleY = item.Float("scaleY", 1);
            bone.length = item.Float("length") * scale_;
            out.bones.push_back(std::move(bone));
        }
        return true;
    }

    // The list may be absent, unlike the bones. Its order is kept, as it is the drawing order.
    bool Slots(const Json& list, SkeletonData& out) {
        if (!list.isNull() && !list.isArray())
            return Fail("\"slots\" must be a list");
        for (const Json& item : list.items()) {
            SlotData slot;
            slot.index = static_cast<int>(out.slots.size());
            slot.name = item.String("name");
            if (slot.name.empty())
                return Fail("a slot has no name");
            if (out.FindSlot(slot.name))
                return Fail("slot \"" + slot.name + "\" is declared twice");
            std::string bone = item.String("bone");
            slot.bone = out.FindBoneIndex(bone);
            if (slot.bone < 0)
                return Fail("slot \"" + slot.name + "\": unknown bone \"" + bone + "\"");
            slot.attachment = item.String("attachment");
            // ColorOf leaves its reason in error_; the longer message is put together from it
            // before Fail overwrites it.
            if (!ColorOf(item["color"], Color::white(), slot.color))
                return Fail("slot \"" + slot.name + "\": " + error_);
            std::string blend = item.String("blend", "normal");
            if (blend == "normal")
                slot.blend = SkeletonBlendMode::Normal;
            else if (blend == "additive")
                slot.blend = SkeletonBlendMode::Additive;
            else if (blend == "multiply")
                slot.blend = SkeletonBlendMode::Multiply;
            else if (blend == "screen")
                slot.blend = SkeletonBlendMode::Screen;
            else
                return Fail("slot \"" + slot.name + "\": unknown blend \"" + blend + "\"");
            out.slots.push_back(std::move(slot));
        }
        return true;
    }

    // Fills the skins by slot index and attachment name, then checks the setup attachments once
    // everything is read, so the skins may stand in any order in the document.
    bool Skins(const Json& skins, SkeletonData& out) {
        if (!skins.isNull() && !skins.isObject())
            return Fail("\"skins\" must be an object of skins by name");
        // The default skin always exists and comes first.
        out.skins.push_back(Skin{"default", {}});
        for (const auto& [skinName, slots] : skins.members()) {
            // A skin called "default" fills the entry made above instead of counting as declared
            // twice. The pointer is fetched anew for each skin, because adding to the vector can
            // move its elements.
            Skin* skin = skinName == "default" ? &out.skins.front() : nullptr;
            if (!skin) {
                if (out.FindSkin(skinName))
                    return Fail("skin \"" + skinName + "\" is declared twice");
                out.skins.push_back(Skin{skinName, {}});
                skin = &out.skins.back();
            }
            for (const auto& [slotName, attachments] : slots.members()) {
                // Stored by index, so that later lookups need no slot name.
                int slot = out.FindSlotIndex(slotName);
                if (slot < 0)
                    return Fail("skin \"" + skinName + "\": unknown slot \"" + slotName + "\"");
                for (const auto& [name, item] : attachments.members()) {
                    RegionAttachment a;
                    if (!Region(name, item, a))
                        return Fail("skin \"" + skinName + "\", slot \"" + slotName + "\": " + error_);
                    // The key is the attachment's name, not its image, so two names in one slot
                    // can show the same sprite with different placing.
                    skin->attachments[{slot, name}] = std::move(a);
                }
            }
        }
        // Setup attachments must resolve in the default skin.
        for (const SlotData& slot : out.slots)
            if (!slot.attachment.empty() && !out.skins.front().Find(slot.index, slot.attachment))
                return Fail("slot \"" + slot.name + "\": setup attachment \"" + slot.attachment +
                            "\" is not in the default skin");
        return true;
    }

    // Reads one attachment, works out its corners and finds its image. On failure error_ names the
    // attachment only; Skins adds the skin and the slot.
    bool Region(const std::string& name, const Json& item, RegionAttachment& a) {
        error_.clear();
        a.name = name;
        // Without an "image" the attachment's name serves as the sprite name.
        a.image = item.String("image", name);
        a.x = item.Float("x") * scale_;
        a.y = item.Float("y") * scale_;
        a.rotation = item.Float("rotation");
        a.scaleX = item.Float("scaleX", 1);
        a.scaleY = item.Float("scaleY", 1);
        a.width = item.Float("width") * scale_;
        a.height = item.Float("height") * scale_;
        // Written as a negated test so that a NaN size is refused too.
        if (!(a.width > 0 && a.height > 0)) {
            error_ = "attachment \"" + name + "\" needs a positive width and height";
            return false;
        }
        if (!ColorOf(item["color"], Color::white(), a.color)) {
            error_ = "attachment \"" + name + "\": " + error_;
            return false;
        }
        // Corners of the centred rectangle, scaled, turned and moved into bone space.
        float r = a.rotation * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
        // Scale acts before the turn, along the sprite's own axes. A negative scaleX makes hw
        // negative, which mirrors the sprite by swapping its left and right corners.
        float hw = a.width / 2 * a.scaleX, hh = a.height / 2 * a.scaleY;
        const Vector2 local[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
        // A 4 x 2 sprite at (10, 0) turned by 90 degrees has cs 0 and sn 1, so its bottom left
        // (-2, -1) lands at x = 10 + 1 = 11 and y = -2.
        for (int i = 0; i < 4; ++i)
            a.corners[i] = {a.x + cs * local[i].x - sn * local[i].y, a.y + sn * local[i].x + cs * local[i].y};
        // PNG is preferred (pre-rendered parts); SVG parts are rendered by the vector import.
        for (const char* ext : {".png", ".svg"}) {
            // The extension is added to the text, not set on the path, so an image called "arm.v2"
            // keeps its dot and becomes "arm.v2.png".
            std::filesystem::path candidate = imagesFolder_ / (a.image + ext);
            if (bundle_)
                candidate = candidate.lexically_normal();
            // With an error code the file test does not throw; a path that cannot be examined
            // counts as not found.
            std::error_code ec;
            if (bundle_ ? BundleHasPath(*bundle_, candidate) : std::filesystem::is_regular_file(candidate, ec)) {
                a.imagePath = candidate;
                break;
            }
        }
        // A bundle must hold its images, so a miss is a fault here. On disk the path just stays
        // empty and reading goes on.
        if (bundle_ && a.imagePath.empty()) {
            error_ = "attachment \"" + name + "\": the bundle has no image " +
                     (imagesFolder_ / a.image).generic_string() + ".png or .svg";
            return false;
        }
        return true;
    }

    // Declares the events that animation keys may name. The values read here stand in for those a
    // key leaves out.
    bool Events(const Json& events, SkeletonData& out) {
        if (!events.isNull() && !events.isObject())
            return Fail("\"events\" must be an object of events by name");
        for (const auto& [name, item] : events.members()) {
            if (name.empty())
                return Fail("an event has no name");
            if (out.FindEvent(name))
                return Fail("event \"" + name + "\" is declared twice");
            out.events.push_back(EventData{name, item.Int("int"), item.Float("float"), item.String("string")});
        }
        return true;
    }

    // Reads the animations in the document's order and adds each one only when its whole body is
    // valid.
    bool Animations(const Json& animations, SkeletonData& out) {
        if (!animations.isNull() && !animations.isObject())
            return Fail("\"animations\" must be an object of animations by name");
        for (const auto& [name, item] : animations.members()) {
            if (out.FindAnimation(name))
                return Fail("animation \"" + name + "\" is declared twice");
            Animation animation;
            animation.name = name;
            if (!AnimationBody(item, out, animation))
                return Fail("animation \"" + name + "\": " + error_);
            out.animations.push_back(std::move(animation));
        }
        return true;
    }

    // Turns one animation's bone, slot and event keys into timelines, with names resolved to
    // indices. A timeline needs at least one key; the event list may be empty.
    bool AnimationBody(const Json& item, const SkeletonData& data, Animation& animation) {
        error_.clear();
        // The latest key time seen so far. It becomes the default duration and the lowest one
        // accepted.
        float last = 0;
        for (const auto& [boneName, timelines] : item["bones"].members()) {
            int bone = data.FindBoneIndex(boneName);
            if (bone < 0)
                return Error("unknown bone \"" + boneName + "\"");
            for (const auto& [property, keys] : timelines.members()) {
                Animation::BoneTimeline timeline;
                timeline.bone = bone;
                // `fallback` is the value that changes nothing, 0 for a move and 1 for a scale.
                // With an import scale of 0.01, a translate key of x 50 gives (0.5, 0), while a
                // scale key of x 2 gives (2, 1).
                float fallback = 0, lengthScale = scale_;
                if (property == "translate") {
                    timeline.property = Animation::BoneTimeline::Property::Translate;
                } else if (property == "rotate") {
                    timeline.property = Animation::BoneTimeline::Property::Rotate;
                    lengthScale = 1;
                } else if (property == "scale") {
                    timeline.property = Animation::BoneTimeline::Property::Scale;
                    fallback = 1;
                    lengthScale = 1;
                } else {
                    return Error("bone \"" + boneName + "\": unknown timeline \"" + property + "\"");
                }
                for (const Json& k : keys.items()) {
                    Animation::BoneKey key;
                    // Checked against the keys already stored, so this must come before the key is
                    // added.
                    if (!KeyTime(k, timeline.keys, key.time) || !CurveOf(k, key.curve))
                        return Where("bone", boneName, property);
                    // A rotation needs one number: the angle goes in x and y keeps its default.
                    if (timeline.property == Animation::BoneTimeline::Property::Rotate) {
                        key.x = k.Float("angle");
                    } else {
                        key.x = k.Float("x", fallback) * lengthScale;
                        key.y = k.Float("y", fallback) * lengthScale;
                    }
                    timeline.keys.push_back(key);
                }
                if (timeline.keys.empty())
                    return Error("bone \"" + boneName + "\" " + property + ": no keys");
                // The last key is the latest because times never go down, and back() needs the
                // check for an empty list above.
                last = std::max(last, timeline.keys.back().time);
                animation.bones.push_back(std::move(timeline));
            }
        }
        for (const auto& [slotName, timelines] : item["slots"].members()) {
            int slot = data.FindSlotIndex(slotName);
            if (slot < 0)
                return Error("unknown slot \"" + slotName + "\"");
            for (const auto& [property, keys] : timelines.members()) {
                // An attachment is switched, not blended, so these keys read no curve.
                if (property == "attachment") {
                    Animation::AttachmentTimeline timeline;
                    timeline.slot = slot;
                    for (const Json& k : keys.items()) {
                        Animation::AttachmentKey key;
                        if (!KeyTime(k, timeline.keys, key.time))
                            return Where("slot", slotName, property);
                        key.attachment = k["name"].AsString();
                        // An empty name is accepted without a lookup. Any other must exist for
                        // this slot in at least one skin, not necessarily the default, since
                        // another skin may be the one in use.
                        if (!key.attachment.empty() && !AnySkinHas(data, slot, key.attachment))
                            return Error("slot \"" + slotName + "\": no skin has attachment \"" + key.attachment +
                                         "\"");
                        timeline.keys.push_back(std::move(key));
                    }
                    if (timeline.keys.empty())
                        return Error("slot \"" + slotName + "\" attachment: no keys");
                    last = std::max(last, timeline.keys.back().time);
                    animation.attachments.push_back(std::move(timeline));
                } else if (property == "color" || property == "alpha") {
                    Animation::ColorTimeline timeline;
                    timeline.slot = slot;
                    timeline.alphaOnly = property == "alpha";
                    for (const Json& k : keys.items()) {
                        Animation::ColorKey key;
                        if (!KeyTime(k, timeline.keys, key.time) || !CurveOf(k, key.curve))
                            return Where("slot", slotName, property);
                        if (timeline.alphaOnly) {
                            // The number is free in the document, so it is held to 0 to 1;
                            // hexadecimal colours cannot leave that range.
                            key.color.a = std::clamp(k.Float("alpha", 1), 0.0f, 1.0f);
                        } else if (!ColorOf(k["color"], Color::white(), key.color)) {
                            return Where("slot", slotName, property);
                        }
                        timeline.keys.push_back(key);
                    }
                    if (timeline.keys.empty())
                        return Error("slot \"" + slotName + "\" " + property + ": no keys");
                    last = std::max(last, timeline.keys.back().time);
                    animation.colors.push_back(std::move(timeline));
                } else {
                    return Error("slot \"" + slotName + "\": unknown timeline \"" + property + "\"");
                }
            }
        }
        // Full colour keys go before alpha keys of the same slot, so that alpha has the last word.
        std::stable_sort(animation.colors.begin(), animation.colors.end(),
                         [](const auto& a, const auto& b) { return !a.alphaOnly && b.alphaOnly; });
        for (const Json& k : item["events"].items()) {
            Animation::EventKey key;
            // The events form one list for the whole animation, so their times must not go down
            // across different events either.
            if (!KeyTime(k, animation.events, key.time))
                return Where("events", "", "");
            std::string name = k.String("name");
            key.event = data.FindEventIndex(name);
            if (key.event < 0)
                return Error("event key at " + std::to_string(key.time) + ": undeclared event \"" + name + "\"");
            // A key inherits what it leaves out: with a declared int of 3, a key without "int"
            // gets 3, while one that says 0 gets 0.
            const EventData& declared = data.events[key.event];
            key.intValue = k.Int("int", declared.intValue);
            key.floatValue = k.Float("float", declared.floatValue);
            key.stringValue = k.String("string", declared.stringValue);
            animation.events.push_back(std::move(key));
        }
        // Events count towards the length as well, so that one after the last movement still falls
        // within the animation.
        if (!animation.events.empty())
            last = std::max(last, animation.events.back().time);
        // With a last key at 1.2, no "duration" gives 1.2, a duration of 2 is kept, and 1 is
        // refused below. Without keys the default is 0.
        animation.duration = item.Float("duration", last);
        // The negated form also refuses NaN, which would slip through the comparison with `last`.
        if (!(animation.duration >= 0))
            return Error("the duration must not be negative");
        if (animation.duration < last)
            return Error("the duration ends before its last key");
        return true;
    }

    // Skins must have been read before this is asked; Build's order sees to that.
    static bool AnySkinHas(const SkeletonData& data, int slot, const std::string& name) {
        for (const Skin& skin : data.skins)
            if (skin.Find(slot, name))
                return true;
        return false;
    }

    // Reads "time" (default 0); keys of a timeline must not go back in time.
    template <class Key>
    bool KeyTime(const Json& k, const std::vector<Key>& previous, float& time) {
        // Works for each kind of key that has a `time`. On failure the caller adds the place with
        // Where.
        if (!k.isObject())
            return Error("a key must be an object");
        time = k.Float("time", 0);
        // NaN fails the first test and infinity the second; either would upset the order of the
        // keys or the duration.
        if (!(time >= 0) || !std::isfinite(time))
            return Error("a key time must be zero or more");
        // Equal times pass: 0, 0.5, 0.5 is accepted, while 0, 0.5, 0.4 is not.
        if (!previous.empty() && time < previous.back().time)
            return Error("key times must not go down");
        return true;
    }

    // A missing curve means linear. A list counts only with exactly four numbers, the two control
    // points of a Bezier curve.
    bool CurveOf(const Json& k, KeyCurve& curve) {
        const Json& c = k["curve"];
        if (c.isNull() || c.AsString() == "linear") {
            curve = KeyCurve::Linear();
        } else if (c.AsString() == "stepped") {
            curve = KeyCurve::Stepped();
        } else if (c.isArray() && c.size() == 4 && c[0].isNumber() && c[1].isNumber() && c[2].isNumber() &&
                   c[3].isNumber()) {
            curve = KeyCurve::Bezier(c[0].AsFloat(), c[1].AsFloat(), c[2].AsFloat(), c[3].AsFloat());
        } else {
            return Error("a curve is \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]");
        }
        return true;
    }

    // Colours are "rrggbb" or "rrggbbaa" hexadecimal; absent means `fallback`.
    bool ColorOf(const Json& value, Color fallback, Color& out) {
        if (value.isNull()) {
            out = fallback;
            return true;
        }
        const std::string& s = value.AsString();
        // The length is checked first, so the loop below can take whole pairs without running past
        // the end.
        if (s.size() != 6 && s.size() != 8)
            return Error("a colour is \"rrggbb\" or \"rrggbbaa\"");
        // Alpha starts at 1, so a colour of six digits, which fills three channels, is opaque.
        float channels[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < s.size() / 2; ++i) {
            int v = 0;
            for (char h : s.substr(i * 2, 2)) {
                // The first digit moves up four bits to make room for the second: "80" gives 8 *
                // 16 + 0 = 128, and 128 / 255 is about 0.5.
                v <<= 4;
                if (h >= '0' && h <= '9')
                    v |= h - '0';
                else if (h >= 'a' && h <= 'f')
                    v |= h - 'a' + 10;
                else if (h >= 'A' && h <= 'F')
                    v |= h - 'A' + 10;
                else
                    return Error("bad hex digit in colour \"" + s + "\"");
            }
            channels[i] = v / 255.0f;
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }

    // Puts the place in front of the message already in error_: "key times must not go down"
    // becomes bone "arm" rotate: key times must not go down. It returns false so that callers can
    // return it directly.
    bool Where(const std::string& kind, const std::string& name, const std::string& property) {
        std::string where = kind;
        if (!name.empty())
            where += " \"" + name + "\"";
        if (!property.empty())
            where += " " + property;
        error_ = where + ": " + error_;
        return false;
    }
    // Replaces the message and returns false, so that a failing step can record its reason and
    // leave in one statement.
    bool Error(std::string what) {
        error_ = std::move(what);
        return false;
    }
    // The same as Error, used by the section readers; it is not Status::Fail, which Build calls
    // with the finished message.
    bool Fail(std::string what) { return Error(std::move(what)); }

    std::filesystem::path folder_;
    std::filesystem::path imagesFolder_;
    float scale_;
    const Bundle* bundle_;
    // The reason for the latest failure, passed upwards between the methods. It has a meaning only
    // after one of them returned false.
    std::string error_;
};

}  // namespace

// Image paths are resolved from `folder`, as the text itself has no place on disk. Messages carry
// no source name here; ReadFile adds it.
Result<std::shared_ptr<const SkeletonData>> SkeletonJson::ReadText(std::string_view text,
                                                                   const std::filesystem::path& folder,
                                                                   Options options) {
    auto json = Json::Parse(text);
    if (!json)
        return Status::Fail(json.error());
    // Refuses zero, negative and NaN. A scale of zero would flatten the skeleton, and a negative
    // one would turn the sizes negative.
    if (!(options.scale > 0))
        return Status::Fail("the scale must be positive");
    Builder builder(folder, options);
    auto data = std::make_shared<SkeletonData>();
    if (Status status = builder.Build(*json, *data); !status)
        return status;
    // Filled while still changeable, then handed out as constant, so that many players can share
    // it.
    return std::shared_ptr<const SkeletonData>(std::move(data));
}

// Like ReadText, but images are looked up in the bundle, relative to the folder of the skeleton's
// own asset.
Result<std::shared_ptr<const SkeletonData>> SkeletonJson::ReadBundle(std::shared_ptr<const Bundle> bundle,
                                                                     std::string_view name, Options options) {
    if (!bundle)
        return Status::Fail("skeleton " + std::string(name) + ": no bundle");
    // Begins the messages that follow, so that a fault names both the asset and the bundle.
    const std::string label = "skeleton " + std::string(name) + " of bundle " + bundle->name();
    const BundleAsset* asset = bundle->Find(name);
    if (!asset)
        return Status::Fail(label + ": no such asset");
    auto json = Json::Parse(asset->text());
    if (!json)
        return Status::Fail(label + ": " + json.error());
    if (!(options.scale > 0))
        return Status::Fail(label + ": the scale must be positive");
    // The builder borrows the bundle; the parameter keeps it alive until the data takes it over
    // below.
    Builder builder(std::filesystem::path(asset->path).parent_path(), options, bundle.get());
    auto data = std::make_shared<SkeletonData>();
    if (Status status = builder.Build(*json, *data); !status)
        return Status::Fail(label + ": " + status.error());
    // The data holds a share of the bundle from here on, so part images can still be read after
    // the caller lets go of its own.
    data->bundle = std::move(bundle);
    return std::shared_ptr<const SkeletonData>(std::move(data));
}

// Images are resolved from the file's own folder, so a skeleton can be moved together with its
// images. Faults from ReadText get the file name in front.
Result<std::shared_ptr<const SkeletonData>> SkeletonJson::ReadFile(const std::filesystem::path& file, Options options) {
    auto text = ReadFileText(file);
    if (!text)
        return Status::Fail("skeleton " + file.string() + ": cannot be read");
    auto data = ReadText(*text, file.parent_path(), options);
    if (!data)
        return Status::Fail("skeleton " + file.string() + ": " + data.error());
    return data;
}

}  // namespace engine
