/*
 * Checks the lifetime of services held by a Runtime: a service does not exist until Service is
 * first called, later calls return the same object, and services are destroyed after the scene's
 * objects, newest first. Constructors and destructors append to one shared event list, which is
 * compared once the runtime's scope has closed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "support/TestRuntime.h"

namespace engine {
namespace {

std::vector<std::string> g_events;

struct Mixer : RuntimeService {
    explicit Mixer(Runtime&) { g_events.push_back("mixer made"); }
    ~Mixer() override { g_events.push_back("mixer gone"); }
    int plays = 0;
};

struct Pool : RuntimeService {
    ~Pool() override { g_events.push_back("pool gone"); }
};

// Reaches a service while its object is torn down with the runtime.
class Speaker : public Component {
  public:
    void OnDestroy() override {
        // Reaching the mixer here needs services to outlive the scene's objects and Current() to
        // still answer during teardown.
        Runtime::Current().Service<Mixer>().plays++;
        g_events.push_back("speaker gone");
    }
};

TEST(RuntimeService, MadeOnceAndGoneAfterTheScenesInReverseOrder) {
    g_events.clear();
    {
        Runtime runtime({.dataFolder = testsupport::FreshFolder()});
        EXPECT_EQ(runtime.FindService<Mixer>(), nullptr);
        Mixer& mixer = runtime.Service<Mixer>();
        EXPECT_EQ(&runtime.Service<Mixer>(), &mixer);
        EXPECT_EQ(runtime.FindService<Mixer>(), &mixer);
        runtime.Service<Pool>();
        GameObject::Create("speaker").AddComponent<Speaker>();
    }
    EXPECT_EQ(g_events, (std::vector<std::string>{"mixer made", "speaker gone", "pool gone", "mixer gone"}));
}

}  // namespace
}  // namespace engine
