/*
 * Takes the value change and discards it, leaving ValueText untouched.
 */
#include "game/core/platform/PalmButton.h"

void PalmButton::PalmValueUpdate(float) {}
