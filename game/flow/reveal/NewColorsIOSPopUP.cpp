#include "game/flow/reveal/NewColorsIOSPopUP.h"

#include "game/core/ui/ScreenPress.h"
#include "game/flow/reveal/NewPatternsAndStickerPopup.h"

void NewColorsIOSPopUP::Close(engine::GameObject* button) {
    ScreenPress::Bounce(button);
    ScreenPress::Click();
    if (IsInvoking("Close"))
        return;
    engine::Ref<NewPatternsAndStickerPopup> target = popup;
    Invoke("Close", kCloseDelay, [target] {
        if (NewPatternsAndStickerPopup* reveal = target.get())
            reveal->CloseOwnScreen();
    });
}
