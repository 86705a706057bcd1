/*
 * Picks one of four flags by the active theme and applies it to the object itself. The theme is
 * read at enable time, so a later theme change has no effect until the next enable.
 */
#include "game/menu/popups/ObjectThemeData.h"

#include "engine/core/GameObject.h"
#include "game/core/controller/GameUIController.h"

void ObjectThemeData::OnEnable() {
    using Themes = GameUIController::Themes;
    switch (GameUIController::ActiveTheme) {
        case Themes::Regular:
            gameObject().SetActive(Regular_isActive);
            break;
        case Themes::Other:
            gameObject().SetActive(OtherTheme_isActive);
            break;
        case Themes::Easter:
            gameObject().SetActive(EasterTheme_isActive);
            break;
        case Themes::Winter:
            gameObject().SetActive(WinterTheme_isActive);
            break;
        case Themes::Spring:
            break;
    }
}
