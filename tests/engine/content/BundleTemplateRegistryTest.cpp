/*
 * Builds object trees from templates packed into real bundles and checks both the result and the
 * refusals. The fixture registers one component and one click handler; the component's factory
 * takes its text from the template's fields, its picture from the bundle and its callback from the
 * handler table. SampleLabel records what it was given and what it saw on waking, so a test can
 * read both back afterwards. Faulty templates go through the same registry and must give an error
 * and leave no object behind.
 */
#include "engine/content/BundleTemplateRegistry.h"

#include <gtest/gtest.h>

#include "engine/content/Bundle.h"
#include "engine/content/BundlePacker.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FileSystem.h"
#include "support/ScratchFolder.h"

namespace {

struct SampleLabel : engine::Component {
    std::string text;
    std::string pictureBytes;
    std::function<void()> onClick;
    bool awoken = false;
    // Starts at -1 because 0 is a real count: -1 means Awake has not run, 0 that it ran before any
    // child was there.
    int childrenAtAwake = -1;
    void Awake() override {
        awoken = true;
        childrenAtAwake = transform().childCount();
    }
};

class TemplateRegistryTest : public testing::Test {
  protected:
    void SetUp() override {
        registry_.RegisterComponent("SampleLabel",
                                    [](engine::GameObject& object, const engine::TemplateComponentInfo& info,
                                       const engine::TemplateContext& context) -> engine::Status {
                                        // The picture is read before AddComponent, so a missing
                                        // one is refused before a label exists. The message given
                                        // here has to reach the caller of Instantiate.
                                        auto picture = context.bundle().LoadBytes(info.fields.at("picture"));
                                        if (!picture)
                                            return engine::Status::Fail("no picture " + info.fields.at("picture"));
                                        auto& label = object.AddComponent<SampleLabel>();
                                        label.text = info.fields.at("text");
                                        label.pictureBytes.assign(picture->begin(), picture->end());
                                        // Stored as a callback that takes no arguments, although
                                        // the registered handler takes the object: the context
                                        // ties the two together.
                                        label.onClick = context.Handler(info, "onClick");
                                        return engine::Status::Ok();
                                    });
        registry_.RegisterHandler("SampleClicked",
                                  [this](engine::GameObject& source) { clicked_.push_back(source.name()); });
    }

    // A bundle with one template, packed from a scratch folder.
    engine::Bundle BundleWith(const std::string& templateText) {
        // Each call overwrites the same file, so a bundle holds only the latest text, always under
        // the name screen.
        EXPECT_TRUE(engine::WriteFileAtomic(scratch_ / "tmpl" / "screen.template", templateText));
        // Any bytes will do, because the SampleLabel factory only copies them and never decodes a
        // picture.
        EXPECT_TRUE(engine::WriteFileAtomic(scratch_ / "tmpl" / "dot.png", std::string("not really a png")));
        auto packed = engine::BundlePacker::Pack(scratch_ / "tmpl");
        EXPECT_TRUE(packed) << packed.error();
        return engine::Bundle::Open(packed->bytes).value();
    }

    testsupport::ScratchFolder scratch_{"templates"};
    // Its data folder lies inside scratch_, which therefore has to be declared first.
    engine::Runtime runtime_{{.dataFolder = scratch_ / "data"}};
    engine::BundleTemplateRegistry registry_;
    std::vector<std::string> clicked_;
};

TEST_F(TemplateRegistryTest, SampleBundleTemplateBuildsItsTreeWithRegisteredParts) {
    auto packed = engine::BundlePacker::Pack(std::filesystem::path(COLOURING_FIXTURES) / "content" / "sample_test");
    ASSERT_TRUE(packed);
    auto bundle = engine::Bundle::Open(packed->bytes).value();
    // The template is asked for by its name without the extension: sample stands for
    // sample.template.
    auto root = registry_.Instantiate(bundle, "sample");
    ASSERT_TRUE(root) << root.error();
    // The first star opens the result, the second follows the pointer to the root object.
    engine::GameObject& screen = **root;
    EXPECT_EQ(screen.name(), "SampleScreen");
    ASSERT_NE(screen.rectTransform(), nullptr);
    auto* label = screen.GetComponent<SampleLabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "Hello");
    // The label keeps its bytes in a std::string, so they are turned back into a byte vector to
    // compare with the bundle's own.
    EXPECT_EQ(std::vector<std::uint8_t>(label->pictureBytes.begin(), label->pictureBytes.end()),
              bundle.LoadBytes("dot.png"));
    EXPECT_TRUE(label->awoken);
    // The one child is Hidden. A component woken as soon as it was added would have seen 0.
    EXPECT_EQ(label->childrenAtAwake, 1) << "components wake once the whole tree is built";
    engine::Transform* hidden = screen.transform().Find("Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->gameObject().activeSelf());

    // Calling an empty std::function throws, so the test stops here if no handler was bound.
    ASSERT_TRUE(label->onClick);
    label->onClick();
    EXPECT_EQ(clicked_, std::vector<std::string>{"SampleScreen"});
}

TEST_F(TemplateRegistryTest, TemplatesNamingUnknownPartsAreRefusedAndBuildNothing) {
    struct Case {
        const char* what;
        std::string text;
        const char* error;
    };
    // In the deep case A is valid and the fault lies in its child B, so a parent that was already
    // accepted must go too. In the missing.png case the component type is registered and the
    // refusal comes from the factory itself.
    const Case cases[] = {
        {"unknown component", "<template><object name='A'><component type='Shell' command='rm'/></object></template>",
         "component type \"Shell\" is not registered"},
        {"unknown handler",
         "<template><object name='A'><component type='SampleLabel' text='t' picture='dot.png'>"
         "<handler event='onClick' name='Quit'/></component></object></template>",
         "handler \"Quit\" is not registered"},
        {"deep unknown component",
         "<template><object name='A'><object name='B'><component type='Nope'/></object></object></template>",
         "component type \"Nope\" is not registered"},
        {"factory refuses a field",
         "<template><object name='A'><component type='SampleLabel' text='t' "
         "picture='missing.png'/></object></template>",
         "no picture missing.png"},
        {"two roots", "<template><object name='A'/><object name='B'/></template>", "needs one root"},
        {"unknown element", "<template><object name='A'><script/></object></template>", "unknown element <script>"},
        {"nameless object", "<template><object/></template>", "an object has no name"},
    };
    for (const auto& c : cases) {
        engine::Bundle bundle = BundleWith(c.text);
        auto root = registry_.Instantiate(bundle, "screen");
        ASSERT_FALSE(root) << c.what;
        EXPECT_NE(root.error().find(c.error), std::string::npos) << c.what << ": " << root.error();
        // Runs a frame first, so the lookup sees the scene after the runtime has had its turn.
        runtime_.Frame();
        EXPECT_EQ(engine::GameObject::Find("A"), nullptr) << c.what << ": nothing of it is left";
    }
    // This bundle holds a template named screen, so asking for missing must give an error and not
    // some other template.
    EXPECT_FALSE(registry_.Instantiate(BundleWith("<template/>"), "missing"));
}

}  // namespace
