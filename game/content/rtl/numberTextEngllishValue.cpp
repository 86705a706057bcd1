/*
 * Swaps a text element between two stored strings when the digit toggle fires, listening only
 * while enabled.
 */
#include "game/content/rtl/numberTextEngllishValue.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/content/rtl/NumberdigitLangChange.h"

void numberTextEngllishValue::Awake() {
    // An element assigned beforehand is kept; the lookup on this object is the fallback.
    if (!currrentText)
        currrentText = GetComponent<engine::Text>();
}

void numberTextEngllishValue::OnEnable() {
    toggle_ = engine::Subscription(NumberdigitLangChange::OnDigitLangChange,
                                   [this](bool isEnglish) { onDigitLangChange(isEnglish); });
}

void numberTextEngllishValue::OnDisable() {
    toggle_.reset();
}

void numberTextEngllishValue::onDigitLangChange(bool isEnglish) {
    if (currrentText)
        currrentText->SetText(isEnglish ? EnglishValue : OtherLangValue);
}
