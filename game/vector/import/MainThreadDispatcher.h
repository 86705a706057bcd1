// The main-thread queue of the vector import: worker threads hand it the last step of a build (making the mesh),
// and it runs those actions on the main thread once a frame, in the order queued.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>

#include "engine/core/Component.h"
#include "engine/core/MainThreadQueue.h"

namespace PinseloPro::Vectrine {

class MainThreadDispatcher : public engine::Component {
  public:
    // The single dispatcher. When there is none, makes one on a new scene object "MainThreadDispatcher" that
    // survives scene loads: main thread only (the canvas asks before it starts a build).
    static MainThreadDispatcher& Instance();
    // Queues `action` on the dispatcher that exists, from any thread. False when there is none.
    static bool TryEnqueue(std::function<void()> action);

    // Appends under the queue's lock; any thread.
    void Enqueue(std::function<void()> action);
    // Actions waiting for the next frame.
    size_t pending() const { return actions.pending(); }

    void Awake() override;
    // Swaps the queue out under its lock and runs the actions unlocked, each guarded: an action that throws is
    // logged and the rest still run; one queued meanwhile runs next frame.
    void Update() override;
    void OnDestroy() override;

  private:
    engine::MainThreadQueue actions;

    static std::mutex instanceMutex;
    static MainThreadDispatcher* instance;  // guarded by instanceMutex; cleared when the dispatcher goes
};

}  // namespace PinseloPro::Vectrine
