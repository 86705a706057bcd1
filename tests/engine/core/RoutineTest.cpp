/*
 * Checks work that is spread over frames or threads: routines that pause and resume, delayed
 * calls, event dispatch, worker threads and actions posted to the main thread. A started routine
 * runs at once up to its first wait and after that goes forward only when a frame is run, so the
 * tests count frames to measure waits. A default test frame lasts a sixtieth of a second. Routines
 * and lambdas here refer to the tests' local variables, which have to stay alive for as long as
 * that code can still run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <latch>
#include <memory>
#include <optional>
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

// Notes the frame number on both sides of one wait, so the difference is its length in frames. The
// step is a plain function pointer, so no closure has to be kept alive for it, but `frames` is
// held by reference and must outlast the routine.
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
    // Half a second at 60 frames a second is 30 frames, on the game clock and the real one alike
    // while the time scale is untouched.
    const Case cases[] = {
        {"game seconds", &WaitHalfSecond, 30},
        {"real seconds", &WaitRealHalfSecond, 30},
        {"next frame", &WaitNextFrame, 1},
    };
    for (const Case& c : cases) {
        // Each case gets a new runtime, so no clock or routine carries over from the one before.
        testsupport::TestRuntime runtime;
        auto& host = engine::GameObject::Create("host").AddComponent<Host>();
        runtime->Frame();
        std::vector<long long> frames;
        host.StartCoroutine(Record(frames, c.step));
        runtime->RunFrames(40);
        // Two entries mean the wait has ended within the 40 frames; stopping here otherwise keeps
        // the next line from reading past the end.
        ASSERT_EQ(frames.size(), 2u) << c.name;
        EXPECT_EQ(frames[1] - frames[0], c.framesLater) << c.name;
    }
}

TEST(Routines, TimeScaleStretchesGameWaitsButNotRealOnes) {
    testsupport::TestRuntime runtime;
    auto& host = engine::GameObject::Create("host").AddComponent<Host>();
    // At half speed each frame adds only 1/120 s of game time, so 0.5 s of game time takes 60
    // frames while the real wait still takes 30. The 70 frames run below cover both.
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
        // The inner sequence runs as part of this one: it starts at once, and its end lets this
        // routine go on without waiting for another frame.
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
    // One frame carries the chain through: the condition is met, the inner routine ends, the outer
    // one goes on, and its end-of-frame wait is over before the call returns.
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
    // The loop has no exit of its own, so a count that stands still from here on shows that
    // deactivating the object stopped it.
    object.SetActive(false);
    int atStop = ticks;
    runtime->RunFrames(3);
    EXPECT_EQ(ticks, atStop);
}

TEST(DelayedCalls, FireOnceCancelByNameAndRepeat) {
    testsupport::TestRuntime runtime;
    auto& host = engine::GameObject::Create("host").AddComponent<Host>();
    int named = 0, cancelled = 0, repeated = 0;
    // "Named" is invoked by name alone, so its function has to be registered first; the two calls
    // further down bring their own function with them.
    host.RegisterMessage("Named", [&] { ++named; });
    host.Invoke("Named", 0.5f);
    host.Invoke("Cancelled", 0.5f, [&] { ++cancelled; });
    host.InvokeRepeating("Repeat", 0.1f, 0.25f, [&] { ++repeated; });
    EXPECT_TRUE(host.IsInvoking("Cancelled"));
    host.CancelInvoke("Cancelled");
    EXPECT_FALSE(host.IsInvoking("Cancelled"));
    // After 29 frames about 0.483 s have passed, so the 0.5 s call is still due; the next frame
    // reaches it.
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
    // Declared before subscribing and captured by reference, because the id is known only once
    // Subscribe returns. The listener reads it later, during dispatch.
    engine::ListenerId self = 0;
    self = event.Subscribe([&](int v) {
        heard.push_back("once " + std::to_string(v));
        event.Unsubscribe(self);
    });
    event.Subscribe([&](int v) { heard.push_back("always " + std::to_string(v)); });
    event.Invoke(1);
    event.Invoke(2);
    // Removing itself must not make the walk skip the next listener: "always 1" is still heard in
    // the same dispatch, and only the second one lacks "once".
    EXPECT_EQ(heard, (std::vector<std::string>{"once 1", "always 1", "always 2"}));
}

TEST(Events, ListenerRemovedByAnEarlierOneIsSkipped) {
    engine::Event<> event;
    int second = 0;
    engine::ListenerId secondId = 0;
    // Listeners run in the order they subscribed, so this one runs first and removes the other
    // before its turn. It reads the id at dispatch, by which time the line below has filled it in.
    event.Subscribe([&] { event.Unsubscribe(secondId); });
    secondId = event.Subscribe([&] { ++second; });
    event.Invoke();
    EXPECT_EQ(second, 0);
}

TEST(Workers, ThrowingWorkerIsLoggedAndTheProgramGoesOn) {
    engine::LogCapture log;
    engine::WorkerThread worker("import", [](std::stop_token) { throw std::runtime_error("bad picture"); });
    // Joining first makes sure the thread has ended before its outcome is read. The exception is
    // kept as text in the worker; one that left a plain std::thread's function would terminate the
    // program.
    worker.Join();
    EXPECT_TRUE(worker.finished());
    EXPECT_EQ(worker.failure(), "bad picture");
    EXPECT_TRUE(log.Contains("bad picture"));
}

TEST(Workers, CooperativeStop) {
    // Lives outside the inner block because the worker still writes to it while its destructor is
    // joining.
    std::atomic<bool> sawStop{false};
    {
        engine::WorkerThread worker("loop", [&](std::stop_token stop) {
            // The loop has to ask for the stop itself; a body that never looked at the token would
            // leave the join waiting forever.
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
        // Runs after the wait, so the thread compared here is the one the routine resumed on, not
        // the one that did the sum.
        continuedOnMain = std::this_thread::get_id() == mainThread;
    };
    host.StartCoroutine(task());
    ASSERT_TRUE(runtime.RunUntil([&] { return result.has_value(); })) << "the task never came back";
    EXPECT_EQ(result, 42);
    EXPECT_TRUE(continuedOnMain);
}

// Waits for work held on `gate`, run by a background task or a worker of the routine's own.
Routine WaitOnTask(std::latch& gate, bool& resumed) {
    std::optional<int> sum = co_await engine::BackgroundTask<int>("held sum", [&gate] {
        gate.wait();
        return 41 + 1;
    });
    // The result arrives as an optional, and an empty one does not equal 42, so a task that gave
    // no value leaves the flag false.
    resumed = sum == 42;
}
Routine WaitOnWorker(std::latch& gate, bool& resumed) {
    // The routine and the wait's condition share ownership of the worker, so it stays valid while
    // the condition can still be asked. Its destructor joins, so the gate has to be opened before
    // the last owner lets go.
    auto worker = std::make_shared<engine::WorkerThread>("held", [&gate](std::stop_token) { gate.wait(); });
    // A named awaitable: GCC 12 destroys a closure with captures made inside a co_await expression twice.
    engine::WaitUntil ended([worker] { return worker->finished(); }, {worker});
    co_await ended;
    resumed = true;
}

// A headless run plays back alike on a busy machine: a routine waiting on outside work resumes on the frame after
// its wait, however late in that frame the work ends.
TEST(Workers, AFixedStepRunResumesAWaitOnOutsideWorkOnTheNextFrame) {
    struct Case {
        const char* name;
        Routine (*wait)(std::latch&, bool&);
    };
    for (const Case& c : {Case{"background task", WaitOnTask}, Case{"worker", WaitOnWorker}}) {
        // The gate and the flag are declared before the runtime and so are destroyed after it; the
        // routine and its work refer to both.
        std::latch gate(1);
        bool resumed = false;
        testsupport::TestRuntime runtime;
        ASSERT_TRUE(runtime->options().fixedStep);
        auto& host = engine::GameObject::Create("host").AddComponent<Host>();
        host.StartCoroutine(c.wait(gate, resumed));
        EXPECT_FALSE(resumed) << c.name;
        {
            // The gate opens while the frame is under way, so the flag can be true after this
            // single frame only if the frame held on until the work had ended.
            testsupport::OpenDuringNextFrame open(*runtime, gate);
            runtime->Frame();
        }
        EXPECT_TRUE(resumed) << c.name;
    }
}

// A windowed run never holds a frame up for outside work, and a fixed-step one only up to its limit (saying so):
// the routine then goes on waiting frame by frame and resumes once the work ends.
TEST(Workers, AFrameThatMayNotWaitGoesOnWhileTheWorkRuns) {
    struct Case {
        const char* name;
        bool fixedStep;
        std::chrono::milliseconds limit;
        bool warned;
    };
    // The ten-minute limit shows that it plays no part without a fixed step: a frame that honoured
    // it would visibly hang. With a limit of zero the fixed-step frame gives up at once and logs
    // the warning.
    for (const Case& c : {Case{"windowed", false, std::chrono::minutes(10), false},
                          Case{"fixed step past its limit", true, std::chrono::milliseconds(0), true}}) {
        std::latch gate(1);
        bool resumed = false;
        engine::RuntimeOptions options;
        options.fixedStep = c.fixedStep;
        options.settleLimit = c.limit;
        testsupport::TestRuntime runtime(options);
        auto& host = engine::GameObject::Create("host").AddComponent<Host>();
        engine::LogCapture log;
        host.StartCoroutine(WaitOnWorker(gate, resumed));
        runtime->Frame(1.0 / 60);
        runtime->Frame(1.0 / 60);
        EXPECT_FALSE(resumed) << c.name;
        EXPECT_EQ(log.Contains("to settle"), c.warned) << c.name;
        gate.count_down();
        // The worker ends on its own thread at no known frame, so the test runs until the flag is
        // set instead of counting frames.
        EXPECT_TRUE(runtime.RunUntil([&] { return resumed; })) << c.name;
    }
}

TEST(MainThreadQueue, PostedActionsRunOnTheNextFrame) {
    testsupport::TestRuntime runtime;
    int ran = 0;
    // Joining at once guarantees that the action is queued before the frame runs, and ahead of the
    // throwing one posted next.
    std::thread([&] { runtime->mainThread().Post([&] { ++ran; }); }).join();
    // A posted action that throws must not break the frame that runs it.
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
    // Filled in only after the stopper has started. The stopper reads it by reference after its
    // first wait, so it sees the real id and not 0.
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
    // Waits before counting, so starting it adds nothing. Two routines share the counter, one on
    // each object, and it stays at 0 only if both are stopped before their first resume.
    auto counter = [&]() -> Routine {
        for (;;) {
            co_await engine::NextFrame{};
            ++laterSteps;
        }
    };
    host.StartCoroutine(stopper());
    later = host.StartCoroutine(counter());
    other.StartCoroutine(counter());
    // In the first frame the stopper resumes ahead of both counters, stops them and starts the new
    // routine, which counts 1 at once. Its one-frame wait then ends and brings the count to 2.
    runtime->RunFrames(3);
    EXPECT_EQ(laterSteps, 0);
    EXPECT_EQ(startedSteps, 2);
}

}  // namespace
