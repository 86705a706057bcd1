#include "game/grownups/apps/SpotAdsQXR.h"

#include "game/content/locales/LocalizationExtention.h"
#include "game/core/input/InputController.h"
#include "game/core/ui/ScreenPress.h"

using game::ScreenPress;

void SpotAdsQXR::OnEnable() {
    // The filled-in line takes the interface language's reading order, line by line as the element wraps it.
    if (engine::Text* text = teamName.get())
        LocalizationExtention::setFormattedTextWithID(text, "txtTeamName", {"###", kTeamName});
}

void SpotAdsQXR::OnCloseButtonPressed() {
    if (!InputController::canInput())
        return;
    ScreenPress::Back(true);
    ScreenPress::Click();
}
