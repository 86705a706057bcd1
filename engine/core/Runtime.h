// The engine's runtime: owns the scenes, the clocks and the frame loop, and schedules timed sequences,
// delayed calls, deferred destroys and the main-thread queue. One runtime exists at a time.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/DeviceProfile.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RuntimeStore.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class GameObject;

// Points of the frame where other engine parts hook in (input, rendering, audio, ...).
enum class FramePhase {
    BeginFrame,   // before any update: input is polled here
    AfterUpdate,  // after Update, delayed calls and sequences, before LateUpdate
    Render,       // after LateUpdate: cameras and canvases draw
    PostRender,   // after rendering
    EndOfFrame,   // after end-of-frame sequences, before deferred destroys
};

// An engine part that lives as long as the runtime (tweens, audio, the effect pool, ...).
class RuntimeService {
  public:
    virtual ~RuntimeService() = default;
};

struct RuntimeOptions {
    std::filesystem::path dataFolder;       // empty: $XDG_DATA_HOME/colouring
    std::filesystem::path temporaryFolder;  // empty: a folder under the system's temporary folder
    bool fixedStep = true;                  // headless: game and real time advance by the step each frame
    double stepSeconds = 1.0 / 60.0;
    // The longest a fixed-step frame blocks on the outside jobs of one wait: past it the run logs it and goes on.
    std::chrono::milliseconds settleLimit{std::chrono::seconds(60)};
    bool developmentBuild = false;
    DeviceProfile device;
};

struct RoutineEntry {
    RoutineId id = 0;
    Ref<Component> owner;
    bool owned = false;
    Routine::Handle root;
    Routine::Handle leaf;
    bool stopped = false;
    bool running = false;
};

class Runtime {
  public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();     // the runtime in use; asserts there is one
    static Runtime* TryCurrent();  // nullptr when none exists
    // The data folder used when the options name none: $XDG_DATA_HOME/colouring (or ~/.local/share/colouring).
    static std::filesystem::path DefaultDataFolder();

    const RuntimeOptions& options() const { return options_; }
    // Different for every runtime made in this process, so services can tell a new run from the last one.
    unsigned long long instanceId() const { return instanceId_; }
    DeviceProfile& device() { return options_.device; }
    Clock& clock() { return clock_; }
    SceneManager& scenes() { return *scenes_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    // What the runtime keeps between runs (the platform's preferences: see PreferencesOf).
    RuntimeStore& store() { return *store_; }
    const std::filesystem::path& dataFolder() const { return options_.dataFolder; }
    const std::filesystem::path& temporaryFolder() const { return options_.temporaryFolder; }

    // Runs one frame. With a fixed step `realSeconds` is ignored.
    void Frame(double realSeconds = 0);
    // Frames of one step each, in a windowed run too.
    void RunFrames(int count);
    // Runs frames until `seconds` of game time have passed (at least one frame).
    void RunFor(double seconds);
    bool inFrame() const { return inFrame_; }

    int AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(int id);

    // The runtime's single instance of an engine part (frame composition, input state, tweens, audio, ...),
    // made on first use as T(Runtime&) or T() and destroyed with the runtime, after the scenes, newest first.
    template <class T>
    T& Service() {
        for (auto& [type, service] : services_)
            if (type == std::type_index(typeid(T)))
                return *static_cast<T*>(service.get());
        std::shared_ptr<T> made;
        if constexpr (std::is_constructible_v<T, Runtime&>)
            made = std::make_shared<T>(*this);
        else
            made = std::make_shared<T>();
        T& ref = *made;
        services_.emplace_back(std::type_index(typeid(T)), std::move(made));
        return ref;
    }
    // The service when it was made already; nullptr otherwise.
    template <class T>
    T* FindService() const {
        for (auto& [type, service] : services_)
            if (type == std::type_index(typeid(T)))
                return static_cast<T*>(service.get());
        return nullptr;
    }

    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    // --- used by components and objects --------------------------------------------------------
    RoutineId StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines(const Component* owner);
    bool IsRoutineRunning(RoutineId id) const;
    void ScheduleInvoke(Component* owner, std::string method, double delay, double rate, std::function<void()> call);
    void CancelInvokes(const Component* owner, const std::string* method);
    bool HasInvokes(const Component* owner, const std::string* method) const;
    void ScheduleDestroy(GameObject* object, double delay);
    void ScheduleDestroy(Component* component, double delay);
    void RegisterComponent(Component* component);
    void UnregisterComponent(Component* component);
    // While a construction scope is open, new objects wake only when the outermost scope closes,
    // after the whole tree is built (as instantiating a template does).
    void BeginConstruction();
    void EndConstruction();
    bool constructing() const { return constructionDepth_ > 0; }
    void NoteConstructed(GameObject* object);
    // Runs the deferred destroys that are due now.
    void ProcessDestroys();

  private:
    struct Invocation {
        Ref<Component> owner;
        std::string method;
        std::function<void()> call;
        double due;
        double rate;
        long long frame = 0;  // a call never runs on the frame it was scheduled
        bool cancelled = false;
    };
    struct DelayedDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
        double due;
    };
    enum class RoutinePass { Update, EndOfFrame };

    void AdvanceClock(double realSeconds);
    void RunHooks(FramePhase phase);
    void RunStarts();
    void RunUpdates(bool late);
    void RunInvokes();
    void RunRoutines(RoutinePass pass);
    void SweepRoutines();
    void CompactComponents();
    bool RoutineReady(const RoutineEntry& entry, RoutinePass pass) const;
    // In a fixed-step run, blocks until the outside jobs the routines wait on are done (within the settle limit for
    // each wait), so that the frame a routine sees them end on does not depend on the machine's load. A windowed
    // run never blocks here.
    void SettleOutsideJobs();

    RuntimeOptions options_;
    unsigned long long instanceId_ = 0;
    Clock clock_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<RuntimeStore> store_;
    MainThreadQueue mainThread_;
    std::vector<Component*> components_;  // every live component; null slots are compacted each frame
    std::list<std::unique_ptr<RoutineEntry>> routines_;
    RoutineId nextRoutine_ = 1;
    int routinePasses_ = 0;  // while a pass walks the routines, finished entries are freed only at its end
    std::vector<Invocation> invokes_;
    std::vector<DelayedDestroy> destroys_;
    std::map<int, std::pair<FramePhase, std::function<void()>>> hooks_;
    int nextHook_ = 1;
    int constructionDepth_ = 0;
    std::vector<Ref<GameObject>> constructed_;
    bool inFrame_ = false;
    bool componentsRemoved_ = false;
    bool quitRequested_ = false;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;  // type-erased, own deleters
};

// Opens a construction scope for as long as it lives.
class ConstructionScope {
  public:
    ConstructionScope() { Runtime::Current().BeginConstruction(); }
    ~ConstructionScope() { Runtime::Current().EndConstruction(); }
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

}  // namespace engine
