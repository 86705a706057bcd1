// Bundle templates that name the engine's own components: every one built with the fields the template gives,
// and templates refused whole, with their name and line, for an unknown component or a field of the wrong type.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/BundleTemplateRegistry.h"
#include "engine/content/TemplateFields.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "support/BundleFactory.h"
#include "support/TestRuntime.h"

namespace {

using namespace engine;

// A component the game registers.
struct Lantern : Component {
    // Stays 0 when nothing sets it, the same value the factory in SetUp uses for a template that
    // leaves glow out.
    float glow = 0;
};

// The tests look objects up by bare name, so each name in this tree has to stay unique. The
// picture is named once by its full path, pictures/dot.png, and once as plain dot, so both ways of
// naming an asset are used. The ScrollRect names Viewport/Content before those objects appear in
// the text, so its references can only be filled in once the children exist.
const char* kScene = R"(<template>
  <object name="Scene" ui="true">
    <component type="Canvas" renderMode="ScreenSpaceCamera" sortingOrder="3" overrideSorting="true"/>
    <component type="Lantern" glow="0.75"/>
    <object name="Picture" ui="true" anchorMin="0 0" anchorMax="1 1" pivot="0 1" anchoredPosition="5 -5"
            sizeDelta="80 60">
      <component type="Image" sprite="pictures/dot.png" color="#F25C8A80" imageType="Filled" fillAmount="0.5"/>
    </object>
    <object name="Photo" ui="true"><component type="RawImage" texture="dot" uvRect="0 0 0.5 0.5"/></object>
    <object name="Title" ui="true">
      <component type="Text" text="Hello" fontSize="32" alignment="MiddleCenter" color="#2B2D42"/>
    </object>
    <object name="Go" ui="true">
      <component type="Button" interactable="false"><handler event="onClick" name="Clicked"/></component>
    </object>
    <object name="List" ui="true">
      <component type="ScrollRect" horizontal="false" content="Viewport/Content" viewport="Viewport"
                 movementType="Clamped"/>
      <object name="Viewport" ui="true"><object name="Content" ui="true"/></object>
    </object>
    <object name="Cub" ui="true">
      <component type="SkeletonGraphic" skeleton="cub/cub.json" animation="idle" loop="true" skin="other"/>
    </object>
  </object>
</template>)";

// No object here asks for ui, so these are plain transforms. World carries several components at
// once, and position and scale give two numbers each to leave the third to its default.
const char* kWorld = R"(<template>
  <object name="World" position="1 2" rotation="90" scale="2 3">
    <component type="SpriteRenderer" sprite="dot" sortingOrder="4" flipX="true" color="#7BD389"/>
    <component type="BoxCollider2D" size="2 3" offset="0.5 0" isTrigger="true"/>
    <component type="Rigidbody2D" bodyType="Kinematic" gravityScale="0.5" mass="2"/>
    <component type="AudioSource" clip="sounds/beep.wav" volume="0.25" loop="true" playOnAwake="false"/>
    <component type="Animator" controller="Blinker"/>
    <object name="Rock">
      <component type="PolygonCollider2D" points="0 0, 4 0, 2 3"/>
      <component type="ParticleSystem" system="Sparkles"/>
    </object>
    <object name="Cub"><component type="SkeletonAnimation" skeleton="cub/cub.json" timeScale="2"/></object>
    <object name="Screen"><component type="VideoPlayer" clip="story.mp4" isLooping="true"/></object>
  </object>
</template>)";

// SetUp registers by name the things a template can only refer to: the game's own component, a
// click handler, an animator controller and a particle system. Each test then packs a template
// with BundleWith, instantiates it and reads the live objects back through On.
class BuiltinTemplateComponentsTest : public testing::Test {
  protected:
    void SetUp() override {
        registry.RegisterComponent(
            "Lantern", [](GameObject& object, const TemplateComponentInfo& info, const TemplateContext&) -> Status {
                // Float returns a plain number and no status, so a value that does not parse, such
                // as glow="bright", is reported only by Finish.
                TemplateFields fields(info);
                const float glow = fields.Float("glow", 0);
                // Finish comes before AddComponent, so a refused field returns while the object
                // still has no Lantern.
                if (Status s = fields.Finish(); !s)
                    return s;
                object.AddComponent<Lantern>().glow = glow;
                return Status::Ok();
            });
        // The handler is given the object the event came from. Recording its name lets a test
        // check both that the handler ran and which object it ran for.
        registry.RegisterHandler("Clicked", [this](GameObject& source) { clicked.push_back(source.name()); });
        // The controller is filled in while still mutable and then handed over as a pointer to
        // const. The explicit conversion also fixes the lambda's return type.
        registry.RegisterAnimatorController("Blinker", [] {
            auto controller = std::make_shared<AnimatorController>("Blinker");
            controller->AddTrigger("blink");
            return std::shared_ptr<const AnimatorController>(controller);
        });
        // The template only gives the name Sparkles. The value 42 comes from here alone, so
        // reading it back shows that this function was run on the component the template built.
        registry.RegisterParticleSystem("Sparkles", [](ParticleSystem& system) { system.main.maxParticles = 42; });
    }

    // Packs the text as name.template, so Instantiate is called with the bare name. The bundle is
    // always called scenes, which the error checks rely on.
    std::shared_ptr<const Bundle> BundleWith(const std::string& name, const std::string& text) {
        // The picture is 4 wide and 2 high, so a test that reads width or height would notice the
        // two being swapped.
        testsupport::BundleFiles files = {
            {name + ".template", std::vector<std::uint8_t>(text.begin(), text.end())},
            {"pictures/dot.png", testsupport::PngBytes(4, 2)},
            {"sounds/beep.wav", testsupport::WavBytes()},
        };
        // The skeleton files keep their names under cub/, to match skeleton="cub/cub.json" in the
        // templates. The fault test later leaves out cub/arm.svg by that same path.
        const std::filesystem::path cub = std::filesystem::path(COLOURING_FIXTURES) / "skeletal" / "cub";
        for (const char* file : {"cub.json", "arm.svg", "body.svg", "eyes_closed.svg", "eyes_open.svg", "head.svg"})
            if (auto bytes = ReadFileBytes(cub / file))
                files.emplace_back(std::string("cub/") + file, *bytes);
        auto video = ReadFileBytes(std::filesystem::path(COLOURING_CONTENT) / "tweducation" /
                                   "tellowind-our-story-passion-project-kids-education.mp4");
        EXPECT_TRUE(video);
        // Stored under the short name that the VideoPlayer's clip field gives.
        files.emplace_back("story.mp4", *video);
        return testsupport::MakeBundle("scenes", files);
    }

    // Searches the live scene rather than the tree Instantiate returned, so nested objects are
    // reached by name alone. With no object found, the component stays null and both expectations
    // report the path.
    template <class T>
    T& On(const std::string& path) {
        GameObject* object = GameObject::Find(path);
        EXPECT_TRUE(object) << path;
        T* component = object ? object->GetComponent<T>() : nullptr;
        EXPECT_TRUE(component) << path;
        return *component;
    }

    // Declared first, so the runtime exists before the registry and is destroyed after it.
    testsupport::TestRuntime runtime;
    BundleTemplateRegistry registry;
    std::vector<std::string> clicked;
};

TEST_F(BuiltinTemplateComponentsTest, EveryComponentIsBuiltWithItsFields) {
    // The bundle is a temporary and the test keeps no pointer to it, so the sprites and textures
    // read below must stay usable after this call without the test's help.
    auto scene = registry.Instantiate(BundleWith("scene", kScene), "scene");
    ASSERT_TRUE(scene) << scene.error();
    auto& canvas = On<Canvas>("Scene");
    EXPECT_EQ(canvas.renderMode(), RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas.sortingOrder(), 3);
    // Lantern sits on the same object as Canvas, so a registered component and a built-in one are
    // built side by side.
    EXPECT_FLOAT_EQ(On<Lantern>("Scene").glow, 0.75f);

    auto& image = On<Image>("Picture");
    // Has to be an ASSERT, because the next line goes through the sprite to its texture.
    ASSERT_TRUE(image.sprite());
    EXPECT_EQ(image.sprite()->texture()->width(), 4);
    EXPECT_EQ(image.type(), Image::Type::Filled);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.5f);
    // The last two digits of #F25C8A80 are the alpha: hex 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(image.color().a, 128 / 255.0f, 1e-6);
    const RectTransform* picture = GameObject::Find("Picture")->rectTransform();
    EXPECT_EQ(picture->anchorMax(), Vector2(1, 1));
    EXPECT_EQ(picture->pivot(), Vector2(0, 1));
    EXPECT_EQ(picture->anchoredPosition(), Vector2(5, -5));
    EXPECT_EQ(picture->sizeDelta(), Vector2(80, 60));

    auto& raw = On<RawImage>("Photo");
    ASSERT_TRUE(raw.texture());
    // The short name dot has to lead to pictures/dot.png, which BundleWith made 2 high.
    EXPECT_EQ(raw.texture()->height(), 2);
    // The third number of uvRect="0 0 0.5 0.5" is the width.
    EXPECT_EQ(raw.uvRect().width, 0.5f);
    auto& title = On<Text>("Title");
    EXPECT_EQ(title.text(), "Hello");
    EXPECT_FLOAT_EQ(title.fontSize(), 32);
    EXPECT_EQ(title.alignment(), TextAnchor::MiddleCenter);

    auto& button = On<Button>("Go");
    EXPECT_FALSE(button.interactable());
    // Invoke raises the event directly, so the handler runs although the button is not
    // interactable. This checks the binding from the template, not pointer input.
    button.onClick.Invoke();
    EXPECT_EQ(clicked, std::vector<std::string>{"Go"});

    auto& scroll = On<ScrollRect>("List");
    EXPECT_FALSE(scroll.horizontal());
    EXPECT_EQ(scroll.movementType(), ScrollRect::MovementType::Clamped);
    // The path Viewport/Content is followed from List, the object that holds the ScrollRect.
    ASSERT_TRUE(scroll.content());
    EXPECT_EQ(scroll.content()->gameObject().name(), "Content");

    auto& graphic = On<SkeletonGraphic>("Cub");
    EXPECT_TRUE(graphic.valid());
    EXPECT_EQ(graphic.startingAnimation, "idle");
    EXPECT_TRUE(graphic.startingLoop);
    EXPECT_EQ(graphic.initialSkin, "other");
}

// Checks the components that work without a canvas, all read back after Instantiate has returned
// and with no frame run in between.
TEST_F(BuiltinTemplateComponentsTest, WorldComponentsTooAndTheyWakeOnceBuilt) {
    auto world = registry.Instantiate(BundleWith("world", kWorld), "world");
    ASSERT_TRUE(world) << world.error();
    const Transform& t = (*world)->transform();
    // position="1 2" leaves z at 0, while scale="2 3" leaves z at 1, so a flat object is not
    // squashed to nothing.
    EXPECT_EQ(t.localPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(t.localScale(), Vector3(2, 3, 1));
    // rotation is in degrees about z; the tolerance allows for rounding on the way to Euler angles
    // and back.
    EXPECT_NEAR(t.localEulerAngles().z, 90, 1e-3);

    auto& sprite = On<SpriteRenderer>("World");
    ASSERT_TRUE(sprite.sprite());
    EXPECT_EQ(sprite.sortingOrder(), 4);
    EXPECT_TRUE(sprite.flipX());
    auto& box = On<BoxCollider2D>("World");
    EXPECT_EQ(box.size(), Vector2(2, 3));
    EXPECT_TRUE(box.isTrigger());
    auto& body = On<Rigidbody2D>("World");
    EXPECT_EQ(body.bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(body.gravityScale(), 0.5f);
    auto& audio = On<AudioSource>("World");
    ASSERT_TRUE(audio.clip());
    // The clip is named after its file: sounds/beep.wav loses the folder but keeps the extension.
    EXPECT_EQ(audio.clip()->name(), "beep.wav");
    EXPECT_FLOAT_EQ(audio.volume(), 0.25f);
    EXPECT_TRUE(audio.loop());
    auto& animator = On<Animator>("World");
    ASSERT_TRUE(animator.controller());
    // This name was given to the AnimatorController constructor in SetUp. The registry key is the
    // same word, so both have to change together.
    EXPECT_EQ(animator.controller()->name(), "Blinker");

    // Points are separated by commas and coordinates by spaces, so "0 0, 4 0, 2 3" is three
    // points.
    EXPECT_EQ(On<PolygonCollider2D>("Rock").points().size(), 3u);
    EXPECT_EQ(On<ParticleSystem>("Rock").main.maxParticles, 42);
    auto& cub = On<SkeletonAnimation>("Cub");
    EXPECT_TRUE(cub.valid());
    EXPECT_FLOAT_EQ(cub.timeScale, 2);
    auto& video = On<VideoPlayer>("Screen");
    EXPECT_TRUE(video.hasClip());
    EXPECT_TRUE(video.isLooping);
}

// Every case puts one fault into an otherwise valid template, then checks that the error names
// template, bundle and line, and that no object remains.
TEST_F(BuiltinTemplateComponentsTest, AFaultyTemplateIsRefusedWholeWithItsNameAndLine) {
    struct Case {
        const char* what;
        std::string line;  // the faulty line, placed as line 4
        const char* error;
    };
    // The faults arise at different stages: an unregistered type or name, a value that does not
    // parse, a field the component does not have, an asset absent from the bundle, and a field on
    // an object rather than a component. For example, sortingOrder="1.5" is a number but not a
    // whole one.
    const Case cases[] = {
        {"unknown component", R"(<component type="Lamp"/>)", "component type \"Lamp\" is not registered"},
        {"a number that is not", R"(<component type="Image" fillAmount="half"/>)", "field fillAmount: \"half\""},
        {"a bad colour", R"(<component type="Image" color="pink"/>)", "field color: \"pink\""},
        {"a bad choice", R"(<component type="Canvas" renderMode="Sideways"/>)", "one of ScreenSpaceOverlay"},
        {"a bad flag", R"(<component type="Button" interactable="yes"/>)", "true or false"},
        {"a whole number", R"(<component type="Canvas" sortingOrder="1.5"/>)", "a whole number"},
        {"an unknown field", R"(<component type="Text" colour="#FFFFFF"/>)", "no field colour"},
        {"a missing picture", R"(<component type="Image" sprite="nothing.png"/>)", "no picture nothing.png"},
        {"a missing skeleton image", R"(<component type="SkeletonGraphic" skeleton="cub/cub.json"/>)", ""},
        {"an unknown controller", R"(<component type="Animator" controller="Nope"/>)",
         "no animator controller \"Nope\""},
        {"a bad object field", R"(<object name="X" ui="true" sizeDelta="wide"/>)", "field sizeDelta"},
        {"a game component's field", R"(<component type="Lantern" glow="bright"/>)", "field glow"},
    };
    for (const Case& c : cases) {
        const std::string text =
            "<template>\n  <object name=\"Root\" ui=\"true\">\n    <object name=\"A\" "
            "ui=\"true\"><component type=\"Image\"/></object>\n    " +
            c.line + "\n  </object>\n</template>\n";
        std::shared_ptr<const Bundle> bundle = BundleWith("broken", text);
        // Compared as std::string, since comparing two const char pointers would compare addresses
        // and not text.
        if (std::string(c.what) == "a missing skeleton image") {
            // The same bundle without the arm drawing.
            testsupport::BundleFiles files;
            for (const BundleAsset& asset : bundle->assets())
                if (asset.path != "cub/arm.svg")
                    files.emplace_back(asset.path, asset.bytes);
            // Replaced only after the loop, which walks the assets of the old bundle. The name
            // stays scenes so the check on the message below still holds.
            bundle = testsupport::MakeBundle("scenes", files);
        }
        auto made = registry.Instantiate(bundle, "broken");
        ASSERT_FALSE(made) << c.what;
        EXPECT_NE(made.error().find("template broken of bundle scenes"), std::string::npos) << made.error();
        EXPECT_NE(made.error().find("line 4:"), std::string::npos) << c.what << ": " << made.error();
        EXPECT_NE(made.error().find(c.error), std::string::npos) << c.what << ": " << made.error();
        // No frame is run first, so Root and A must already be gone when Instantiate returns.
        // Later cases use the same names and would find leftovers too.
        EXPECT_EQ(GameObject::Find("Root"), nullptr) << c.what << ": nothing of it is left";
        EXPECT_EQ(GameObject::Find("A"), nullptr) << c.what;
    }
}

}  // namespace
