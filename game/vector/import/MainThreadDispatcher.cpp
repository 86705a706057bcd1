// The dispatcher keeps its own queue; the instance pointer is guarded so that a worker never posts into a
// dispatcher that is being destroyed.
#include "game/vector/import/MainThreadDispatcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace PinseloPro::Vectrine {

std::mutex MainThreadDispatcher::instanceMutex;
MainThreadDispatcher* MainThreadDispatcher::instance = nullptr;

MainThreadDispatcher& MainThreadDispatcher::Instance() {
    {
        std::lock_guard lock(instanceMutex);
        if (instance)
            return *instance;
    }
    engine::GameObject& object = engine::GameObject::Create("MainThreadDispatcher");
    object.DontDestroyOnLoad();
    auto& made = object.AddComponent<MainThreadDispatcher>();
    std::lock_guard lock(instanceMutex);
    if (!instance)
        instance = &made;  // also inside a construction scope, where Awake comes later
    return *instance;
}

bool MainThreadDispatcher::TryEnqueue(std::function<void()> action) {
    std::lock_guard lock(instanceMutex);
    if (!instance)
        return false;
    instance->Enqueue(std::move(action));
    return true;
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    actions.Post(std::move(action));
}

void MainThreadDispatcher::Awake() {
    std::lock_guard lock(instanceMutex);
    if (!instance)
        instance = this;
    else if (instance != this)
        engine::Log::Warning("Vectrine", "a second main-thread dispatcher was made; the first one stays in use");
}

void MainThreadDispatcher::Update() {
    actions.Drain();
}

MainThreadDispatcher::~MainThreadDispatcher() {
    OnDestroy();  // also for a dispatcher that never woke
}

void MainThreadDispatcher::OnDestroy() {
    std::lock_guard lock(instanceMutex);
    if (instance == this)
        instance = nullptr;
}

}  // namespace PinseloPro::Vectrine
