/*
 * Registers the first awakened instance and keeps its object across scene loads; while one is
 * registered, a later instance gets neither.
 */
#include "game/core/platform/PalmRejectionHandler.h"

#include "engine/core/GameObject.h"

void PalmRejectionHandler::Awake() {
    if (Instance)
        return;
    Instance = this;
    gameObject().DontDestroyOnLoad();
}

void PalmRejectionHandler::OnPalmRejection(int) {}

void PalmRejectionHandler::OnSuccesEndLine(int) {}
