/*
 * Reads skeleton files into data and checks both the values that come out and the reasons given
 * when a file is refused. The sample cub covers the good path: names, parent links, colours,
 * skins, events, animation lengths, corners and the scale option. Faulty input is written inline,
 * mostly as a small valid document with one bad piece added, and goes through the same reader as
 * text. Results hold either the data or an error message, so a test looks at which one it has
 * before reading it. No runtime is started, because reading needs none.
 */
#include "engine/skeletal/SkeletonJson.h"

#include <gtest/gtest.h>

#include "SkeletalFixture.h"

using namespace engine;

TEST(SkeletonJson, ReadsTheSampleSkeleton) {
    auto data = LoadCub();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->name, "cub");
    ASSERT_EQ(data->bones.size(), 4u);
    EXPECT_EQ(data->bones[2].name, "head");
    // A parent is an index into the same list. Bones are declared after their parents, so it is
    // smaller than the bone's own index, here 1 for bone 2.
    EXPECT_EQ(data->bones[2].parent, 1);
    EXPECT_EQ(data->bones[3].rotation, -30);
    ASSERT_EQ(data->slots.size(), 5u);
    EXPECT_EQ(data->FindSlot("sparkle")->blend, SkeletonBlendMode::Additive);
    // Colours are stored as fractions, so a byte of 128 becomes 128/255, about 0.502.
    EXPECT_NEAR(data->FindSlot("sparkle")->color.a, 128 / 255.0f, 1e-6);
    EXPECT_TRUE(data->FindSlot("sparkle")->attachment.empty());
    ASSERT_EQ(data->skins.size(), 2u);
    EXPECT_EQ(data->skins[0].name, "default");
    // A skin is searched by slot index and attachment name. The name need not be the image's:
    // "eyes" shows eyes_open in the default skin and eyes_closed in the "sleepy" one.
    const RegionAttachment* eyes = data->skins[0].Find(data->FindSlotIndex("eyes"), "eyes");
    ASSERT_TRUE(eyes);
    EXPECT_EQ(eyes->image, "eyes_open");
    EXPECT_EQ(eyes->imagePath.filename(), "eyes_open.svg");
    EXPECT_EQ(data->FindSkin("sleepy")->Find(data->FindSlotIndex("eyes"), "eyes")->image, "eyes_closed");
    ASSERT_EQ(data->events.size(), 3u);
    EXPECT_EQ(data->FindEvent("step")->intValue, 1);
    EXPECT_EQ(data->FindEvent("land")->stringValue, "thud");
    const Animation* hop = data->FindAnimation("Common/Hop");
    ASSERT_TRUE(hop);
    EXPECT_FLOAT_EQ(hop->duration, 0.6f);
    ASSERT_EQ(hop->events.size(), 1u);
    EXPECT_EQ(hop->events[0].intValue, 2);          // overridden by the key
    EXPECT_EQ(hop->events[0].stringValue, "thud");  // declared default
    EXPECT_FLOAT_EQ(data->FindAnimation("Pose")->duration, 0);
    EXPECT_EQ(data->FindAnimation("hop"), nullptr);  // names are exact
}

TEST(SkeletonJson, AttachmentCornersAreInBoneSpace) {
    auto data = LoadCub();
    ASSERT_TRUE(data);
    // Half the size is taken from the centre and added to it: 30 - 35 = -5 and 30 + 35 = 65
    // across, -14 and 14 upwards. The bone's own -30 degrees play no part, as they are applied
    // only when the skeleton is posed.
    const RegionAttachment* arm = data->skins[0].Find(data->FindSlotIndex("arm"), "arm");
    ASSERT_TRUE(arm);
    // 70 x 28 centred on (30, 0): bottom left, bottom right, top right, top left.
    EXPECT_FLOAT_EQ(arm->corners[0].x, -5);
    EXPECT_FLOAT_EQ(arm->corners[0].y, -14);
    EXPECT_FLOAT_EQ(arm->corners[2].x, 65);
    EXPECT_FLOAT_EQ(arm->corners[2].y, 14);
}

TEST(SkeletonJson, ScaleOptionScalesLengthsButNotAngles) {
    // At half scale a bone at 110 units lands on 55 and a key of 40 on 20, while the angle of -30
    // stays as it is.
    auto data = SkeletonJson::ReadFile(CubFile(), {.scale = 0.5f});
    ASSERT_TRUE(data);
    EXPECT_FLOAT_EQ((*data)->bones[2].y, 55);
    EXPECT_FLOAT_EQ((*data)->bones[3].rotation, -30);
    EXPECT_FLOAT_EQ((*data)->FindAnimation("Common/Hop")->bones[0].keys[1].y, 20);
    EXPECT_FLOAT_EQ((*data)->FindAnimation("idle")->bones[1].keys[1].x, 1.02f);  // scale factors stay
}

TEST(SkeletonJson, RefusesFaultyFilesWithAReason) {
    // These four pieces make a document that is valid by itself, with bone "b", slot "s",
    // attachment "a" and event "e" for the cases to refer to.
    const std::string bones = R"("bones": [{"name": "root"}, {"name": "b", "parent": "root"}])";
    const std::string slots = R"("slots": [{"name": "s", "bone": "b", "attachment": "a"}])";
    const std::string skins = R"("skins": {"default": {"s": {"a": {"width": 10, "height": 10}}}})";
    const std::string events = R"("events": {"e": {}})";
    // The extra text goes in before the closing brace, so it must bring its own leading comma.
    // With nothing added, the result is the plain base document.
    auto doc = [&](const std::string& extra) {
        return "{" + bones + "," + slots + "," + skins + "," + events + extra + "}";
    };
    struct Case {
        std::string text;
        // This is only a part of the message, so the rest of its wording can change without
        // breaking the case.
        const char* reason;
    };
    const Case cases[] = {
        {"[1]", "not an object"},
        {"{\"bones\": []}", "at least one bone"},
        {R"({"bones": [{"name": "a"}, {"name": "b"}]})", "only the first bone"},
        {R"({"bones": [{"name": "a"}, {"name": "b", "parent": "c"}]})", "declared before"},
        {R"({"bones": [{"name": "a"}, {"name": "a", "parent": "a"}]})", "declared twice"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", "unknown bone"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "12345"}]})", "colour"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "blend": "glow"}]})", "unknown blend"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "q"}]})",
         "not in the default skin"},
        {R"({"bones": [{"name": "a"}], "skins": {"default": {"nope": {}}}})", "unknown slot"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],)"
         R"( "skins": {"default": {"s": {"a": {"width": 0, "height": 4}}}}})",
         "positive width"},
        {doc(R"(, "animations": {"x": {"bones": {"zz": {"rotate": [{"angle": 1}]}}}})"), "unknown bone \"zz\""},
        {doc(R"(, "animations": {"x": {"bones": {"b": {"shear": [{"x": 1}]}}}})"), "unknown timeline"},
        {doc(R"(, "animations": {"x": {"bones": {"b": {"rotate": []}}}})"), "no keys"},
        {doc(R"(, "animations": {"x": {"bones": {"b": {"rotate": [{"time": 1}, {"time": 0.5}]}}}})"),
         "must not go down"},
        {doc(R"(, "animations": {"x": {"bones": {"b": {"rotate": [{"time": -1}]}}}})"), "zero or more"},
        {doc(R"(, "animations": {"x": {"bones": {"b": {"rotate": [{"curve": "bouncy"}]}}}})"), "a curve is"},
        {doc(R"(, "animations": {"x": {"slots": {"s": {"attachment": [{"name": "ghost"}]}}}})"), "no skin has"},
        {doc(R"(, "animations": {"x": {"slots": {"s": {"color": [{"color": "zz0000"}]}}}})"), "hex digit"},
        {doc(R"(, "animations": {"x": {"events": [{"time": 0.1, "name": "nope"}]}})"), "undeclared event"},
        {doc(R"(, "animations": {"x": {"duration": 0.2, "events": [{"time": 0.5, "name": "e"}]}})"), "ends before"},
    };
    for (const Case& c : cases) {
        auto data = SkeletonJson::ReadText(c.text, ".", {});
        // The text comes from memory, so no file has to be written for each case.
        ASSERT_FALSE(data) << c.text;
        EXPECT_NE(data.error().find(c.reason), std::string::npos) << c.text << " -> " << data.error();
    }
    // If the base were refused, the cases built on it would not show that their added piece is at
    // fault.
    EXPECT_TRUE(SkeletonJson::ReadText(doc(""), ".", {})) << "the base document itself is valid";
}

TEST(SkeletonJson, AMissingFileIsAnErrorNamingIt) {
    auto data = SkeletonJson::ReadFile("/nonexistent/thing.json");
    // The test stops here if data did come back, because there would be no error to read.
    ASSERT_FALSE(data);
    EXPECT_NE(data.error().find("thing.json"), std::string::npos);
}
