/*
 * Answers from the engine's reachability state, and keeps just the instance registered as the
 * singleton across scene loads.
 */
#include "game/content/download/InternetConnectionController.h"

#include "engine/net/Reachability.h"

bool InternetConnectionController::IsInternetAvailable() const {
    return engine::Reachability::IsReachable();
}

void InternetConnectionController::Awake() {
    Singleton<InternetConnectionController>::Awake();
    if (instance.get() == this)
        gameObject().DontDestroyOnLoad();
}
