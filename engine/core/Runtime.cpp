/*
 * Drives the engine one frame at a time: Frame moves the clock, runs starts, updates, delayed
 * calls and coroutines in a fixed order, and leaves destroys, scene loads and saving to the end.
 * Callbacks can change the lists being walked, so the loops take a count or a copy first, and dead
 * items are mostly marked and erased after the walk. Due times are compared with the frame's clock
 * values, with a small tolerance. The constructor publishes the instance in g_current, which
 * Current reads, and the destructor clears it as its last step.
 */
#include "engine/core/Runtime.h"

#include <atomic>
#include <cassert>
#include <cstdlib>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::atomic<Runtime*> g_current{nullptr};
// Delays arrive as floats (1.2f is 1.2000000477): a due time this close counts as reached, far below one frame.
constexpr double kTimeEpsilon = 1e-5;

}  // namespace

std::filesystem::path Runtime::DefaultDataFolder() {
    // A variable that is set but empty counts as unset, so the choice falls through to HOME and
    // then to the system's temporary folder.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "colouring";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "colouring";
    return std::filesystem::temp_directory_path() / "colouring-data";
}

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)) {
    assert(g_current.load() == nullptr && "only one runtime at a time");
    g_current.store(this);
    // The counter is shared by all runtimes of the process and starts at 1, so 0 never names an
    // instance.
    static std::atomic<unsigned long long> nextInstance{1};
    instanceId_ = nextInstance++;
    if (options_.dataFolder.empty())
        options_.dataFolder = DefaultDataFolder();
    if (options_.temporaryFolder.empty())
        options_.temporaryFolder = options_.dataFolder / "tmp";
    std::error_code ec;
    // The error_code overload reports failure without throwing, so a folder that can't be made is
    // logged and the runtime still starts.
    std::filesystem::create_directories(options_.dataFolder, ec);
    if (ec)
        Log::Error("Runtime", "cannot create the data folder", options_.dataFolder.string(), ec.message());
    std::filesystem::create_directories(options_.temporaryFolder, ec);
    // Opened before anything writes, so what a crash cut short can be tidied first.
    store_ = OpenRuntimeStore(options_.dataFolder);
    scenes_ = std::make_unique<SceneManager>();
    clock_.targetFrameRate = 60;
}

Runtime::~Runtime() {
    scenes_->activeScene().DestroyAllNow();
    scenes_->keptScene().DestroyAllNow();
    // Frames of routines whose owners never got destroyed properly.
    for (auto& entry : routines_)
        if (entry->root)
            entry->root.destroy();
    routines_.clear();
    // Services go last, newest first: components may still reach them while the scenes are torn down.
    while (!services_.empty()) {
        // Taken out of the list before it is destroyed, so a lookup made from its destructor no
        // longer finds it.
        auto service = std::move(services_.back().second);
        services_.pop_back();
        service.reset();
    }
    if (store_->dirty())
        if (Status saved = store_->Save(); !saved)
            Log::Error("Preferences",
                       "the last changes are lost, the store could not be written at shutdown:", saved.error());
    scenes_.reset();
    // Cleared after the scene manager is gone, so that code run by its destruction can still call
    // Current.
    g_current.store(nullptr);
}

Runtime& Runtime::Current() {
    Runtime* current = g_current.load();
    assert(current && "no engine runtime");
    return *current;
}

Runtime* Runtime::TryCurrent() {
    return g_current.load();
}

void Runtime::AdvanceClock(double realSeconds) {
    double step = options_.fixedStep ? options_.stepSeconds : std::max(0.0, realSeconds);
    // The cap holds for game time and unscaled time, while realtimeSinceStartup takes the full
    // step. With a maximum of 0.25, a time scale of 0.5 and a step of 1.0, realtimeSinceStartup
    // grows by 1.0, unscaledTime by 0.25 and time by 0.125.
    double gameStep = std::min(step, clock_.maximumDeltaTime);
    clock_.unscaledDeltaTime = gameStep;
    clock_.unscaledTime += gameStep;
    clock_.realtimeSinceStartup += step;
    clock_.deltaTime = gameStep * clock_.timeScale;
    clock_.time += clock_.deltaTime;
    clock_.frameCount++;
}

void Runtime::Frame(double realSeconds) {
    inFrame_ = true;
    AdvanceClock(realSeconds);
    RunHooks(FramePhase::BeginFrame);
    // Before the queue, so that what the settled jobs posted to the main thread is taken in this frame too.
    SettleOutsideJobs();
    mainThread_.Drain();
    // Starts come before updates because RunUpdates skips a component that hasn't started. One
    // created during an update therefore gets its Start on the next frame at the earliest.
    RunStarts();
    RunUpdates(false);
    RunInvokes();
    RunRoutines(RoutinePass::Update);
    RunHooks(FramePhase::AfterUpdate);
    RunUpdates(true);
    RunHooks(FramePhase::Render);
    RunHooks(FramePhase::PostRender);
    RunRoutines(RoutinePass::EndOfFrame);
    RunHooks(FramePhase::EndOfFrame);
    ProcessDestroys();
    scenes_->ProcessPendingLoad();
    // Runs after destroys and the scene load, so the slots they empty are dropped in the same
    // frame, when no loop here is walking the list.
    CompactComponents();
    if (Status saved = store_->SaveIfDirty(); !saved)
        Log::Error("Preferences",
                   "changes not saved at the end of the frame (kept, tried again on the next change):", saved.error());
    inFrame_ = false;
}

void Runtime::RunFrames(int count) {
    for (int i = 0; i < count && !quitRequested_; ++i)
        Frame(options_.stepSeconds);
}

void Runtime::RunFor(double seconds) {
    // The tolerance keeps rounding from adding a frame: thirty steps of 1/60 may sum to just under
    // 0.5, and the loop still ends there. The target is scaled game time, so at a time scale of
    // 0.5 one second takes about 120 such steps.
    double end = clock_.time + seconds - kTimeEpsilon;
    do {
        Frame(options_.stepSeconds);
    } while (clock_.time < end && !quitRequested_);
}

int Runtime::AddHook(FramePhase phase, std::function<void()> hook) {
    int id = nextHook_++;
    hooks_[id] = {phase, std::move(hook)};
    return id;
}

void Runtime::RemoveHook(int id) {
    hooks_.erase(id);
}

void Runtime::RunHooks(FramePhase phase) {
    // Copied first, so a hook may add or remove hooks without disturbing the walk. A hook removed
    // by an earlier one in the same phase still runs this time. The map is ordered by id, so hooks
    // run in the order they were added.
    std::vector<std::function<void()>> due;
    for (auto& [id, hook] : hooks_)
        if (hook.first == phase)
            due.push_back(hook.second);
    for (auto& hook : due)
        Guarded("FrameHook", "engine", hook);
}

void Runtime::RegisterComponent(Component* component) {
    components_.push_back(component);
}

void Runtime::UnregisterComponent(Component* component) {
    // The slot is emptied, not erased, because RunStarts and RunUpdates may be walking the list by
    // index and an erase would shift the components after it.
    for (auto& c : components_)
        if (c == component)
            c = nullptr;
    componentsRemoved_ = true;
}

void Runtime::CompactComponents() {
    if (!componentsRemoved_)
        return;
    // Reset before the work, so a removal set off during the compaction asks for another one next
    // frame.
    componentsRemoved_ = false;
    std::erase(components_, nullptr);
    for (Scene* scene : scenes_->loadedScenes())
        for (auto& object : scene->objects_)
            object->RemoveDestroyedComponents();
}

void Runtime::RunStarts() {
    // The count is fixed here, so components registered by a Start wait for the next frame.
    // Indexing stays valid if such a registration reallocates the vector.
    size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && !c->started_ && c->enabledDelivered_ && !c->destroying_)
            c->RunStart();
    }
}

void Runtime::RunUpdates(bool late) {
    size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        // The slot is read only when its turn comes, so a component unregistered by an earlier
        // update shows up as null and is skipped.
        Component* c = components_[i];
        if (!c || !c->started_ || !c->enabledDelivered_ || c->destroying_)
            continue;
        if (late)
            Guarded("LateUpdate", c->name(), [&] { c->LateUpdate(); });
        else
            Guarded("Update", c->name(), [&] { c->Update(); });
    }
}

void Runtime::SendApplicationPause(bool paused) {
    auto copy = components_;
    for (Component* c : copy)
        if (c && c->enabledDelivered_)
            Guarded("OnApplicationPause", c->name(), [&] { c->OnApplicationPause(paused); });
}

void Runtime::SendApplicationFocus(bool focused) {
    auto copy = components_;
    for (Component* c : copy)
        if (c && c->enabledDelivered_)
            Guarded("OnApplicationFocus", c->name(), [&] { c->OnApplicationFocus(focused); });
}

void Runtime::SendApplicationQuit() {
    auto copy = components_;
    // Needs only that the component has awoken, so disabled ones are told as well, unlike with
    // pause and focus.
    for (Component* c : copy)
        if (c && c->awoken_)
            Guarded("OnApplicationQuit", c->name(), [&] { c->OnApplicationQuit(); });
}

// --- Timed sequences --------------------------------------------------------------------------

RoutineId Runtime::StartRoutine(Component* owner, Routine routine) {
    // Ids start at 1, so 0 tells the caller that nothing was started.
    if (!routine.valid())
        return 0;
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutine_++;
    entry->owner = owner;
    entry->owned = owner != nullptr;
    entry->root = routine.release();
    entry->leaf = entry->root;
    // Set before the first resume, because a child awaited in that step copies the entry pointer
    // from its caller.
    entry->root.promise().entry = entry.get();
    RoutineEntry& e = *entry;
    routines_.push_back(std::move(entry));
    // Runs at once until its first wait, as the engines it mirrors do.
    e.running = true;
    // While running is set, a sweep triggered inside this step, for example by the routine
    // stopping itself, leaves the executing coroutine frame alone.
    e.leaf.resume();
    e.running = false;
    // Read before the sweep, which frees the entry if the routine already ended in its first step.
    RoutineId id = e.id;
    SweepRoutines();
    return id;
}

void Runtime::StopRoutine(RoutineId id) {
    // Only marks the entry; the sweep frees it now, or later if it is executing or a pass is under
    // way.
    for (auto& e : routines_)
        if (e->id == id)
            e->stopped = true;
    SweepRoutines();
}

void Runtime::StopRoutines(const Component* owner) {
    bool any = false;
    for (auto& e : routines_)
        if (e->owned && e->owner.get() == owner && !e->stopped) {
            e->stopped = true;
            any = true;
        }
    if (any)
        SweepRoutines();
}

bool Runtime::IsRoutineRunning(RoutineId id) const {
    for (auto& e : routines_)
        if (e->id == id)
            return !e->stopped && !e->root.done();
    return false;
}

void Runtime::SweepRoutines() {
    if (routinePasses_ > 0)
        return;
    for (auto it = routines_.begin(); it != routines_.end();) {
        RoutineEntry& e = **it;
        bool finished = e.stopped || e.root.done();
        if (finished && !e.running) {
            // Destroying the root also frees a child awaited as a temporary or a local, since that
            // Routine lives in its parent's coroutine frame.
            e.root.destroy();
            it = routines_.erase(it);
        } else {
            ++it;
        }
    }
}

bool Runtime::RoutineReady(const RoutineEntry& entry, RoutinePass pass) const {
    const RoutineWait& w = entry.leaf.promise().wait;
    // The frame number isn't checked here, so a wait set during Update ends in the same frame. A
    // routine that waits for the end of the frame again in this pass is resumed next frame, as the
    // pass visits each entry once.
    if (pass == RoutinePass::EndOfFrame)
        return w.kind == RoutineWait::Kind::EndOfFrame;
    if (clock_.frameCount <= w.setOnFrame)
        return false;
    switch (w.kind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::GameTime:
            // A 1.2f wait set at time 3.0 gives an until of about 4.2000000477. At time 4.2 the
            // tolerance raises the left side to 4.20001, so the routine resumes then and not a
            // frame later.
            return clock_.time + kTimeEpsilon >= w.until;
        case RoutineWait::Kind::RealTime:
            return clock_.realtimeSinceStartup + kTimeEpsilon >= w.until;
        case RoutineWait::Kind::Condition: {
            // Starts false, so an empty condition is never met.
            bool ready = false;
            Guarded("WaitUntil", "condition", [&] { ready = w.condition && w.condition(); });
            return ready;
        }
        // EndOfFrame waits are left to the later pass, and a Child wait ends through the child's
        // final suspend.
        default:
            return false;
    }
}

void Runtime::SettleOutsideJobs() {
    if (!options_.fixedStep)
        return;
    for (auto& e : routines_) {
        if (e->stopped || e->root.done())
            continue;
        RoutineWait& wait = e->leaf.promise().wait;
        // The same frame test as in RoutineReady: no time is spent blocking for a wait that
        // couldn't end on this frame anyway.
        if (wait.jobs.empty() || wait.settleGaveUp || clock_.frameCount <= wait.setOnFrame)
            continue;
        // One deadline covers all jobs of a wait: with a limit of 60 seconds, a first job that
        // takes 50 leaves 10 for the next. Each routine's wait gets a fresh deadline.
        const auto deadline = std::chrono::steady_clock::now() + options_.settleLimit;
        for (const auto& job : wait.jobs)
            if (job && !job->Settle(deadline)) {
                // Belongs to this wait alone, as the awaiters assign a new RoutineWait that resets
                // it.
                wait.settleGaveUp = true;
                Log::Warning("Routine", "outside work took longer than", std::to_string(options_.settleLimit.count()),
                             "ms to settle; the routine waits on it frame by frame from now on");
                break;
            }
    }
}

void Runtime::RunRoutines(RoutinePass pass) {
    // Routines started during this pass already ran their first step; they wait for a later pass.
    // A step may start or stop other routines; the entries stay allocated until the pass ends.
    std::vector<RoutineEntry*> current;
    for (auto& e : routines_)
        current.push_back(e.get());
    // Above zero, this makes SweepRoutines return at once, which keeps the pointers in current
    // valid when a step stops other routines.
    ++routinePasses_;
    for (RoutineEntry* e : current) {
        if (e->stopped || e->root.done())
            continue;
        // The flag tells a routine started without an owner, which runs on, from one whose owner
        // is gone, as both give a null pointer. An inactive owner ends the routine for good; it
        // isn't paused.
        if (e->owned) {
            Component* owner = e->owner.get();
            if (!owner || !owner->gameObject().activeInHierarchy()) {
                e->stopped = true;
                continue;
            }
        }
        if (!RoutineReady(*e, pass))
            continue;
        // Must come before the resume: the step may set a new wait with jobs of its own, which a
        // later clear would wipe.
        e->leaf.promise().wait.jobs.clear();  // the routine holds no job past its wait
        e->running = true;
        e->leaf.resume();
        e->running = false;
    }
    --routinePasses_;
    SweepRoutines();
}

// --- Delayed calls ----------------------------------------------------------------------------

void Runtime::ScheduleInvoke(Component* owner, std::string method, double delay, double rate,
                             std::function<void()> call) {
    // A negative delay counts as zero, and a rate of zero or less makes the call run once.
    Invocation inv{owner, std::move(method), std::move(call), clock_.time + std::max(0.0, delay), rate};
    inv.frame = clock_.frameCount;
    invokes_.push_back(std::move(inv));
}

void Runtime::CancelInvokes(const Component* owner, const std::string* method) {
    // Marked, not erased, since this may be called from inside RunInvokes, which walks the vector
    // by index. A null method matches every call of the owner.
    for (auto& inv : invokes_)
        if (inv.owner.get() == owner && (!method || inv.method == *method))
            inv.cancelled = true;
}

bool Runtime::HasInvokes(const Component* owner, const std::string* method) const {
    for (auto& inv : invokes_)
        if (!inv.cancelled && inv.owner.get() == owner && (!method || inv.method == *method))
            return true;
    return false;
}

void Runtime::RunInvokes() {
    // Calls added during the walk lie beyond this count and are first looked at next frame.
    size_t count = invokes_.size();
    for (size_t i = 0; i < count; ++i) {
        if (invokes_[i].cancelled)
            continue;
        Component* owner = invokes_[i].owner.get();
        if (!owner) {
            invokes_[i].cancelled = true;
            continue;
        }
        if (clock_.frameCount <= invokes_[i].frame || clock_.time + kTimeEpsilon < invokes_[i].due)
            continue;
        std::string method = invokes_[i].method;
        std::function<void()> call = invokes_[i].call;
        // The next due time builds on the last one, not on the clock, so lateness doesn't add up:
        // due at 1.0 with a rate of 0.5 and run at 1.01, the call is next due at 1.5. A call that
        // has fallen behind catches up once per frame. A single call is marked before it runs, so
        // HasInvokes no longer reports it from inside.
        if (invokes_[i].rate > 0)
            invokes_[i].due += invokes_[i].rate;
        else
            invokes_[i].cancelled = true;
        // The call may schedule more invokes, which can reallocate the vector: use copies only.
        if (call)
            Guarded(method, owner->name(), call);
        else if (!owner->ReceiveMessage(method))
            Log::Error("Invoke", "no method", method, "on", owner->name());
    }
    std::erase_if(invokes_, [](const Invocation& inv) { return inv.cancelled; });
}

// --- Destroys and construction ----------------------------------------------------------------

void Runtime::ScheduleDestroy(GameObject* object, double delay) {
    // An immediate destroy is flagged at once, although the object lives until ProcessDestroys
    // runs; a delayed one is flagged only when it falls due.
    if (delay <= 0)
        object->pendingDestroy_ = true;
    destroys_.push_back({object, nullptr, clock_.time + std::max(0.0, delay)});
}

void Runtime::ScheduleDestroy(Component* component, double delay) {
    destroys_.push_back({nullptr, component, clock_.time + std::max(0.0, delay)});
}

void Runtime::ProcessDestroys() {
    // Due items leave the main list before any is destroyed, so a destroy scheduled during
    // teardown is added to destroys_ safely and handled by a later call.
    std::vector<DelayedDestroy> due;
    std::erase_if(destroys_, [&](const DelayedDestroy& d) {
        if (clock_.time + kTimeEpsilon < d.due)
            return false;
        due.push_back(d);
        return true;
    });
    for (auto& d : due) {
        // An object that is already gone, perhaps because it was scheduled twice or went with its
        // parent, gives null here and is skipped.
        if (GameObject* o = d.object.get()) {
            o->pendingDestroy_ = true;
            o->DestroyTreeNow();
        } else if (Component* c = d.component.get()) {
            c->DestroyNow();
        }
    }
}

void Runtime::BeginConstruction() {
    ++constructionDepth_;
}

void Runtime::NoteConstructed(GameObject* object) {
    constructed_.emplace_back(object);
}

void Runtime::EndConstruction() {
    if (--constructionDepth_ > 0)
        return;
    // Moved out because waking components may open a new construction scope, which fills
    // constructed_ again.
    auto built = std::move(constructed_);
    constructed_.clear();
    // All flags are cleared before anything wakes, so a component that wakes early doesn't find
    // the rest of the tree still marked as under construction.
    for (auto& ref : built)
        if (GameObject* o = ref.get())
            o->constructing_ = false;
    for (auto& ref : built) {
        // Looked up again, since a component woken earlier in this loop may have destroyed the
        // object.
        GameObject* o = ref.get();
        if (!o)
            continue;
        // The pointers are copied because waking a component may add others to the object and so
        // invalidate iterators into components_.
        std::vector<Component*> components;
        for (auto& c : o->components_)
            components.push_back(c.get());
        for (Component* c : components)
            c->RefreshActivation();
    }
}

}  // namespace engine
