/*
 * Switches the digits of one object between Arabic and Latin forms on request, while the language
 * is right to left. The request comes through a static event of ArabicLanguageController, heard
 * only while this component is enabled; isGameplayLocalize decides which way the conversion goes.
 */
#include "game/content/rtl/EnglishToArabic.h"

#include "engine/core/GameObject.h"
#include "engine/text/ArabicShaper.h"
#include "engine/ui/Text.h"
#include "game/content/rtl/ArabicLanguageController.h"
#include "game/core/controller/GameUIController.h"

void EnglishToArabic::OnEnable() {
    request_ = engine::Subscription(ArabicLanguageController::EnglishToArabic, [this] { Convert(); });
}

void EnglishToArabic::OnDisable() {
    request_.reset();
}

void EnglishToArabic::Convert() {
    ArabicLanguageController* direction = ArabicLanguageController::Instance.get();
    if (!direction || !direction->IsArabicLanguage)
        return;
    GameUIController* central = GameUIController::Instance.get();
    auto convert = [central](const std::string& text) {
        return central && central->isGameplayLocalize
                   ? engine::ArabicShaper::Shape(text, engine::DigitStyle::Arabic)
                   : ArabicLanguageController::ConvertArabicNumberToEnglishNumber(text);
    };
    // The result overwrites its own source, so a request starts from whatever is showing now.
    if (auto* text = GetComponent<engine::Text>())
        text->SetText(convert(text->text()));
    else
        gameObject().SetName(convert(gameObject().name()));
}
