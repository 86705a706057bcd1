/*
 * Applies the Google visibility and sprite settings to the referenced object on every enable; the
 * visibility rule is static so that the WebP variant can share it.
 */
#include "game/core/platform/OSWiseSettingUpdate.h"

#include "engine/ui/Image.h"

void OSWiseSettingUpdate::ApplyVisibility(engine::GameObject* target, bool isObjectDisable, bool hiddenOnThisStore) {
    // With the flag off, the object keeps whatever active state it had.
    if (isObjectDisable && target)
        target->SetActive(!hiddenOnThisStore);
}

void OSWiseSettingUpdate::OnEnable() {
    ApplyVisibility(thisGameObject.get(), isObjectDisable, isObjectDisableGoogle);
    if (!isChangeSprite || !thisGameObject)
        return;
    if (auto* image = thisGameObject->GetComponent<engine::Image>())
        image->SetSprite(spriteGoogle);
}
