/*
 * On enable, hands its own object and Google flag to the static rule it shares with
 * OSWiseSettingUpdate.
 */
#include "game/core/platform/OSWiseSettingUpdateWebP.h"

#include "game/core/platform/OSWiseSettingUpdate.h"

void OSWiseSettingUpdateWebP::OnEnable() {
    OSWiseSettingUpdate::ApplyVisibility(thisGameObject.get(), isObjectDisable, isObjectDisableGoogle);
}
