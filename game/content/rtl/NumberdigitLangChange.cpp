/*
 * Turns the stored state over and broadcasts its previous value, so presses alternate true and
 * false.
 */
#include "game/content/rtl/NumberdigitLangChange.h"

void NumberdigitLangChange::OnButtonClick() {
    if (isClickOnButton) {
        isClickOnButton = false;
        OnDigitLangChange.Invoke(true);
    } else {
        isClickOnButton = true;
        OnDigitLangChange.Invoke(false);
    }
}
