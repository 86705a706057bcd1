/*
 * Toggles the lamp and gives the pressed button a two-part bounce, in position and in scale. The
 * lamp switches at once, while each tween starts its second half from its own completion callback.
 */
#include "game/menu/popups/HalloweenTheme_Functionality.h"

#include "engine/tween/Tweens.h"
#include "game/core/ui/ScreenPress.h"

using game::ScreenPress;

void HalloweenTheme_Functionality::LightUpHalloween(engine::GameObject* button) {
    if (!ScreenPress::GateOpen() || !Hal_Light)
        return;
    ScreenPress::Click();
    Hal_Light->SetActive(!Hal_Light->activeSelf());
    // The light has already switched by here, so a missing button costs just the bounce.
    if (!button || !button->rectTransform())
        return;
    engine::RectTransform& rect = *button->rectTransform();
    const float settle = PoseY2;
    // The callbacks hold a handle and a copied height, so they skip the return step if the button
    // is gone.
    engine::Ref<engine::GameObject> pressed = button;
    engine::tween::AnchorPosY(rect, PoseY1, 0.1f).OnComplete([pressed, settle] {
        if (engine::GameObject* b = pressed.get(); b && b->rectTransform())
            engine::tween::AnchorPosY(*b->rectTransform(), settle, 0.1f);
    });
    engine::tween::Scale(button->transform(), 0.95f, 0.1f).OnComplete([pressed] {
        if (engine::GameObject* b = pressed.get())
            engine::tween::Scale(b->transform(), 1.0f, 0.1f);
    });
}
