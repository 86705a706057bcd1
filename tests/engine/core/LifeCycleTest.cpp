/*
 * Follows objects and components through creation, activation, frames, destruction and scene
 * changes by having a test component write its callbacks into one shared list, which the tests
 * compare with the expected order. The list is global, so it is emptied before each test and again
 * wherever only later calls matter. Waking and enabling happen at once on active objects, while
 * starting, updating and destroying need a frame, so the tests step the runtime by hand between
 * checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "support/TestRuntime.h"

namespace {

std::vector<std::string> g_calls;

class Recorder : public engine::Component {
  public:
    explicit Recorder(std::string tag = "") : tag_(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        // Only the first update is noted, so an expected list does not depend on how many frames a
        // test runs.
        if (!updated_)
            Note("Update");
        updated_ = true;
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    int field = 0;

  private:
    // Without a tag the object's name is used, so a recorder on "a" notes "a.Awake".
    void Note(const char* what) { g_calls.push_back((tag_.empty() ? name() : tag_) + "." + what); }
    std::string tag_;
    bool updated_ = false;
};

using Calls = std::vector<std::string>;

class LifeCycle : public testing::Test {
  protected:
    void SetUp() override { g_calls.clear(); }
    testsupport::TestRuntime runtime;
};

TEST_F(LifeCycle, AwakeEnableStartUpdateInOrder) {
    auto& a = engine::GameObject::Create("a");
    a.AddComponent<Recorder>();
    EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable"}));  // at once on an active object
    runtime->Frame();
    EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(LifeCycle, InactiveParentDefersChildrenUntilActivated) {
    auto& parent = engine::GameObject::Create("parent");
    parent.SetActive(false);
    auto& child = engine::GameObject::Create("child", &parent.transform());
    child.AddComponent<Recorder>();
    auto& disabled = engine::GameObject::Create("off", &parent.transform());
    // Switched off while the parent is still inactive, before the component has woken, so that
    // Awake and OnEnable can be told apart once the parent comes on.
    disabled.AddComponent<Recorder>().SetEnabled(false);
    runtime->Frame();
    EXPECT_TRUE(g_calls.empty());
    // Both children wake inside this call, in sibling order. No frame follows, which is why no
    // Start appears in the list.
    parent.SetActive(true);
    // Awake runs on a disabled component too; OnEnable only where enabled.
    EXPECT_EQ(g_calls, (Calls{"child.Awake", "child.OnEnable", "off.Awake"}));
    g_calls.clear();
    parent.SetActive(false);
    // The component on "off" never got OnEnable, so it gets no OnDisable either.
    EXPECT_EQ(g_calls, (Calls{"child.OnDisable"}));
}

TEST_F(LifeCycle, DestroyIsDeferredToTheEndOfTheFrameAndHandlesReadGone) {
    auto& a = engine::GameObject::Create("a");
    auto& child = engine::GameObject::Create("kid", &a.transform());
    engine::Ref<Recorder> recorder = &child.AddComponent<Recorder>();
    engine::Ref<engine::GameObject> handle = &a;
    // This frame lets the component start and update first; the clear after it leaves only the
    // calls that the destruction causes.
    runtime->Frame();
    g_calls.clear();
    engine::Destroy(&a);
    EXPECT_TRUE(handle);  // still there until the frame ends
    runtime->Frame();
    // Destroying the parent takes the child along, and its component is disabled before it is
    // destroyed. Handles to the object and to the component both read as gone afterwards.
    EXPECT_EQ(g_calls, (Calls{"kid.OnDisable", "kid.OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(recorder);
    EXPECT_EQ(engine::GameObject::Find("kid"), nullptr);
}

TEST_F(LifeCycle, DelayedDestroyWaitsItsTime) {
    engine::Ref<engine::GameObject> handle = &engine::GameObject::Create("a");
    engine::Destroy(handle.get(), 1.0f);
    // At 60 frames a second, 59 frames make about 0.983 s, just short of the delay; the sixtieth
    // reaches 1 s.
    runtime->RunFrames(59);
    EXPECT_TRUE(handle);
    runtime->Frame();
    EXPECT_FALSE(handle);
}

TEST_F(LifeCycle, FindByNameAndPathSkipsInactive) {
    auto& root = engine::GameObject::Create("root");
    auto& a = engine::GameObject::Create("a", &root.transform());
    engine::GameObject::Create("b", &a.transform());
    // The global lookup takes a path beginning with the root object's name, while the transform
    // lookup starts below the transform it is called on, so "root" is left out there.
    EXPECT_EQ(engine::GameObject::Find("root/a/b"), &root.transform().Find("a/b")->gameObject());
    EXPECT_NE(engine::GameObject::Find("b"), nullptr);
    a.SetActive(false);
    // "b" itself was never switched off; an inactive parent is enough to hide it from the global
    // lookup.
    EXPECT_EQ(engine::GameObject::Find("b"), nullptr);
    EXPECT_NE(root.transform().Find("a/b"), nullptr);  // transform lookups see inactive children
}

TEST_F(LifeCycle, SiblingOrderFollowsSetAsLastSibling) {
    auto& root = engine::GameObject::Create("root");
    auto& first = engine::GameObject::Create("first", &root.transform());
    engine::GameObject::Create("second", &root.transform());
    first.transform().SetAsLastSibling();
    // "first" moves from index 0 to the end, so "second" slides down to 0 and the last of the two
    // indices is 1.
    EXPECT_EQ(root.transform().GetChild(0)->gameObject().name(), "second");
    EXPECT_EQ(first.transform().GetSiblingIndex(), 1);
}

TEST_F(LifeCycle, TemplateWakesAfterItsFieldsAreSet) {
    // The builder runs inside Instantiate, and waking is held back until it has returned, so
    // values set here are in place before Awake runs.
    engine::TemplateRegistry::Register("Prefabs/Test/Sample", [](engine::Transform* parent) -> engine::GameObject& {
        auto& root = engine::GameObject::CreateUI("Sample", parent);
        auto& recorder = root.AddComponent<Recorder>();
        EXPECT_TRUE(g_calls.empty());  // nothing wakes while the template is being built
        recorder.field = 7;
        return root;
    });
    engine::GameObject* made = engine::TemplateRegistry::Instantiate("Prefabs/Test/Sample");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetComponent<Recorder>()->field, 7);
    EXPECT_EQ(g_calls, (Calls{"Sample.Awake", "Sample.OnEnable"}));
    // An unregistered path gives null, so callers have to check the result.
    EXPECT_EQ(engine::TemplateRegistry::Instantiate("Prefabs/Test/Missing"), nullptr);
}

TEST_F(LifeCycle, SceneLoadKeepsObjectsMarkedToSurvive) {
    runtime->scenes().Register(0, "A", [] { engine::GameObject::Create("inA"); });
    runtime->scenes().Register(1, "B", [] { engine::GameObject::Create("inB"); });
    runtime->scenes().LoadScene(0);
    auto& kept = engine::GameObject::Create("kept");
    kept.DontDestroyOnLoad();
    engine::Ref<engine::GameObject> inA = engine::GameObject::Find("inA");
    // The load takes effect within the call: the old scene's object reads as gone and the new one
    // can be found without a frame in between.
    runtime->scenes().LoadScene(1);
    EXPECT_FALSE(inA);
    EXPECT_NE(engine::GameObject::Find("kept"), nullptr);
    EXPECT_NE(engine::GameObject::Find("inB"), nullptr);
}

TEST_F(LifeCycle, ExceptionInUpdateIsLoggedNotPropagated) {
    struct Thrower : engine::Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    engine::GameObject::Create("t").AddComponent<Thrower>();
    engine::LogCapture log;
    // An exception that escaped a frame would end the test here. The second frame shows that the
    // runtime still steps after the first throw.
    runtime->RunFrames(2);
    EXPECT_TRUE(log.Contains("boom"));
}

}  // namespace
