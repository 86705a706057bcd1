#include <gtest/gtest.h>

#include <chrono>

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Worker.h"
#include "support/TestRuntime.h"

namespace {

using engine::Routine;

struct Host : engine::Component {};

long long Frame() {
    return engine::Runtime::Current().clock().frameCount;
}

Routine Record(std::vector<long long>& frames, Routine (*step)()) {
    frames.push_back(Frame());
    co_await step();
    frames.push_back(Frame());
}

Routine WaitHalfSecond() {
    co_await engine::WaitForSeconds(0.5f);
}
Routine WaitRealHalfSecond() {
    co_await engine::WaitForSecondsRealtime(0.5f);
}
Routine WaitNextFrame() {
    co_await engine::NextFrame{};
}

TEST(Routines, EachWaitResumesOnTheRightFrame) {
    struct Case {
        const char* name;
        Routine (*step)();
        long long framesLater;
    };
    const Case cases[] = {
        {"game seconds", &WaitHalfSecond, 30},
        {"real seconds", &WaitRealHalfSecond, 30},
        {"next frame", &WaitNextFrame, 1},
    };
    for (const Case& c : cases) {
        testsupport::TestRuntime runtime;
        auto& host = engine::GameObject::Create("host").AddComponent<Host>();
        runtime->Frame();
        std::vector<long long> frames;
        host.StartCoroutine(Record(frames, c.step));
        runtime->RunFrames(40);
        ASSERT_EQ(frames.size(), 2u) << c.name;
        EXPECT_EQ(frames[1] - frames[0], c.framesLater) << c.name;
    }
}

TEST(Routines, TimeScaleStretchesGameWaitsButNotRealOnes) {
    testsupport::TestRuntime runtime;
    auto& host = engine::GameObject::Create("host").AddComponent<Host>();
    runtime->clock().timeScale = 0.5;
    std::vector<long long> game, real;
    host.StartCoroutine(Record(game, &WaitHalfSecond));
    host.StartCoroutine(Record(real, &WaitRealHalfSecond));
    runtime->RunFrames(70);
    EXPECT_EQ(game[1] - game[0], 60);
    EXPECT_EQ(real[1] - real[0], 30);
}

TEST(Routines, ConditionEndOfFrameAndNestedSequences) {
    testsupport::TestRuntime runtime;
    auto& host = engine::GameObject::Create("host").AddComponent<Host>();
    bool flag = false;
    std::vector<std::string> steps;
    auto inner = [&]() -> Routine {
        steps.push_back("inner start");
        co_await engine::WaitUntil([&] { return flag; });
        steps.push_back("inner done");
    };
    auto outer = [&]() -> Routine {
        co_await inner();
        steps.push_back("outer after inner");
        co_await engine::WaitForEndOfFrame{};
        steps.push_back("end of frame");
    };
    host.StartCoroutine(outer());
    EXPECT_EQ(steps, (std::vector<std::string>{"inner start"}));  // runs at once to its first wait
    runtime->RunFrames(3);
    EXPECT_EQ(steps.size(), 1u);
    flag = true;
    runtime->Frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"inner start", "inner done", "outer after inner", "end of frame"}));
}

TEST(Routines, StopWithTheirComponentsObject) {
    testsupport::TestRuntime runtime;
    auto& object = engine::GameObject::Create("host");
    auto& host = object.AddComponent<Host>();
    int ticks = 0;
    auto loop = [&]() -> Routine {
        while (true) {
            ++ticks;
            co_await engine::NextFrame{};
        }
    };
    host.StartCoroutine(loop());
    runtime->RunFrames(3);
    object.SetActive(false);
    int atStop = ticks;
    runtime->RunFrames(3);
    EXPECT_EQ(ticks, atStop);
}

TEST(DelayedCalls, FireOnceCancelByNameAndRepeat) {
    testsupport::TestRuntime runtime;
    auto& host = engine::GameObject::Create("host").AddComponent<Host>();
    int named = 0, cancelled = 0, repeated = 0;
    host.RegisterMessage("Named", [&] { ++named; });
    host.Invoke("Named", 0.5f);
    host.Invoke("Cancelled", 0.5f, [&] { ++cancelled; });
    host.InvokeRepeating("Repeat", 0.1f, 0.25f, [&] { ++repeated; });
    EXPECT_TRUE(host.IsInvoking("Cancelled"));
    host.CancelInvoke("Cancelled");
    EXPECT_FALSE(host.IsInvoking("Cancelled"));
    runtime->RunFrames(29);
    EXPECT_EQ(named, 0);
    runtime->Frame();
    EXPECT_EQ(named, 1);
    runtime->RunFrames(30);  // one second in: repeats at 0.1, 0.35, 0.6, 0.85
    EXPECT_EQ(named, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(repeated, 4);
}

TEST(Events, ListenerMayUnsubscribeItselfDuringDispatch) {
    engine::Event<int> event;
    std::vector<std::string> heard;
    engine::ListenerId self = 0;
    self = event.Subscribe([&](int v) {
        heard.push_back("once " + std::to_string(v));
        event.Unsubscribe(self);
    });
    event.Subscribe([&](int v) { heard.push_back("always " + std::to_string(v)); });
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"once 1", "always 1", "always 2"}));
}

TEST(Events, ListenerRemovedByAnEarlierOneIsSkipped) {
    engine::Event<> event;
    int second = 0;
    engine::ListenerId secondId = 0;
    event.Subscribe([&] { event.Unsubscribe(secondId); });
    secondId = event.Subscribe([&] { ++second; });
    event.Invoke();
    EXPECT_EQ(second, 0);
}

TEST(Workers, ThrowingWorkerIsLoggedAndTheProgramGoesOn) {
    engine::LogCapture log;
    engine::WorkerThread worker("import", [](std::stop_token) { throw std::runtime_error("bad picture"); });
    worker.Join();
    EXPECT_TRUE(worker.finished());
    EXPECT_EQ(worker.failure(), "bad picture");
    EXPECT_TRUE(log.Contains("bad picture"));
}

TEST(Workers, CooperativeStop) {
    std::atomic<bool> sawStop{false};
    {
        engine::WorkerThread worker("loop", [&](std::stop_token stop) {
            while (!stop.stop_requested())
                std::this_thread::yield();
            sawStop = true;
        });
    }  // the destructor asks for the stop and joins
    EXPECT_TRUE(sawStop);
}

TEST(Workers, BackgroundTaskContinuesOnTheMainThread) {
    testsupport::TestRuntime runtime;
    auto& host = engine::GameObject::Create("host").AddComponent<Host>();
    const auto mainThread = std::this_thread::get_id();
    std::optional<int> result;
    bool continuedOnMain = false;
    auto task = [&]() -> Routine {
        result = co_await engine::BackgroundTask<int>("sum", [] { return 41 + 1; });
        continuedOnMain = std::this_thread::get_id() == mainThread;
    };
    host.StartCoroutine(task());
    ASSERT_TRUE(runtime.RunUntil([&] { return result.has_value(); })) << "the task never came back";
    EXPECT_EQ(result, 42);
    EXPECT_TRUE(continuedOnMain);
}

// A headless run plays back alike on a busy machine: the work's result comes on the frame after the task started,
// however long the work takes.
TEST(Workers, BackgroundTaskInAFixedStepRunContinuesOnTheNextFrame) {
    testsupport::TestRuntime runtime;
    ASSERT_TRUE(runtime->options().fixedStep);
    auto& host = engine::GameObject::Create("host").AddComponent<Host>();
    std::optional<int> result;
    auto task = [&]() -> Routine {
        result = co_await engine::BackgroundTask<int>("slow sum", [] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));  // a machine busy with other work
            return 41 + 1;
        });
    };
    host.StartCoroutine(task());
    EXPECT_FALSE(result.has_value());
    runtime->Frame();
    EXPECT_EQ(result, 42);
}

TEST(MainThreadQueue, PostedActionsRunOnTheNextFrame) {
    testsupport::TestRuntime runtime;
    int ran = 0;
    std::thread([&] { runtime->mainThread().Post([&] { ++ran; }); }).join();
    runtime->mainThread().Post([] { throw std::runtime_error("guarded"); });
    EXPECT_EQ(ran, 0);
    runtime->Frame();
    EXPECT_EQ(ran, 1);
}

}  // namespace

namespace {

// A step that stops or starts other routines in the same pass must not disturb the walk over the routines.
TEST(Routines, StepsMayStopAndStartOtherRoutinesDuringAPass) {
    testsupport::TestRuntime runtime;
    auto& host = engine::GameObject::Create("host").AddComponent<Host>();
    auto& other = engine::GameObject::Create("other").AddComponent<Host>();
    int laterSteps = 0, startedSteps = 0;
    engine::RoutineId later = 0;
    // Coroutine lambdas keep their captures in the closure, which must outlive the routine.
    auto started = [&]() -> Routine {
        ++startedSteps;
        co_await engine::NextFrame{};
        ++startedSteps;
    };
    auto stopper = [&]() -> Routine {
        co_await engine::NextFrame{};
        host.StopCoroutine(later);
        other.gameObject().SetActive(false);  // stops the routines it owns
        host.StartCoroutine(started());
    };
    auto counter = [&]() -> Routine {
        for (;;) {
            co_await engine::NextFrame{};
            ++laterSteps;
        }
    };
    host.StartCoroutine(stopper());
    later = host.StartCoroutine(counter());
    other.StartCoroutine(counter());
    runtime->RunFrames(3);
    EXPECT_EQ(laterSteps, 0);
    EXPECT_EQ(startedSteps, 2);
}

}  // namespace
