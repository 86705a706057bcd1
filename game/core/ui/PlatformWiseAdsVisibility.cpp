/*
 * Switches the component's own object active when Start runs.
 */
#include "game/core/ui/PlatformWiseAdsVisibility.h"

#include "engine/core/GameObject.h"

void PlatformWiseAdsVisibility::Start() {
    gameObject().SetActive(true);
}
