/*
 * Tracks whether the language in force is written right to left and converts number strings to
 * match. Start waits until a locale manager exists, then subscribes to its changes and applies the
 * current language; later enables subscribe again directly. OnLocaleChanged updates
 * IsArabicLanguage and raises LanguageChange when the direction flips, which the mirroring
 * components listen to. The number conversion does not use that flag: it reads the current code
 * from the manager at each call.
 */
#include "game/content/rtl/ArabicLanguageController.h"
#include "game/content/locales/LanguageCodes.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/text/ArabicShaper.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/rtl/EnglishToArabic.h"
#include "game/content/rtl/numberTextEngllishValue.h"
#include "game/core/controller/GameUIController.h"

namespace {

// Empty when no language is known yet; upper-cased because NumberDigitStyle compares exactly.
std::string CurrentCode() {
    LocaleManager* manager = LocaleManager::Existing();
    if (!manager || !manager->currentLocale)
        return "";
    std::string code = manager->currentLocale->languageLocale;
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
    return code;
}

bool GameplayLocalize() {
    GameUIController* central = GameUIController::Instance.get();
    return central && central->isGameplayLocalize;
}

}  // namespace

void ArabicLanguageController::Awake() {
    // The first instance keeps the role; a second one alive beside it neither replaces it nor
    // clears it in OnDestroy.
    if (!Instance)
        Instance = this;
}

void ArabicLanguageController::Start() {
    started_ = true;
    StartCoroutine(SubscribeWhenManagerExists());
}

void ArabicLanguageController::OnEnable() {
    // Enabled again after its first frame: follow the language again, catching up on changes missed meanwhile.
    if (started_ && LocaleManager::Existing())
        Subscribe();
}

void ArabicLanguageController::OnDisable() {
    localeChanged_.reset();
}

void ArabicLanguageController::OnDestroy() {
    if (Instance == this)
        Instance.reset();
}

engine::Routine ArabicLanguageController::SubscribeWhenManagerExists() {
    co_await engine::WaitUntil([] { return LocaleManager::Existing() != nullptr; });
    Subscribe();
}

void ArabicLanguageController::Subscribe() {
    localeChanged_ = engine::Subscription(LocaleManager::OnLocaleChangedEvent,
                                          [this](const Locale& locale) { OnLocaleChanged(locale); });
    if (LocaleManager* manager = LocaleManager::Existing(); manager && manager->currentLocale)
        OnLocaleChanged(*manager->currentLocale);
}

void ArabicLanguageController::OnLocaleChanged(const Locale& locale) {
    const bool rightToLeft = game::IsRightToLeft(locale.languageLocale);
    if (rightToLeft == IsArabicLanguage)
        return;
    // Set before the event is raised, since listeners such as LTR_RTL_Arabic read the flag while
    // handling it.
    IsArabicLanguage = rightToLeft;
    LanguageChange.Invoke();
}

int ArabicLanguageController::NumberDigitStyle(const std::string& code) {
    if (code == "AR")
        return static_cast<int>(engine::DigitStyle::Arabic);
    if (code == "FA")
        return static_cast<int>(engine::DigitStyle::Persian);
    if (code == "UR" || code == "IW")
        return static_cast<int>(engine::DigitStyle::Urdu);
    return static_cast<int>(engine::DigitStyle::Latin);
}

std::string ArabicLanguageController::NumberConvertToArabic(const std::string& number, engine::GameObject* obj,
                                                            int IncreaseFontSize, bool IsGameplay, bool isConvert) {
    const std::string code = CurrentCode();
    if (game::IsRightToLeft(code)) {
        if (engine::Text* text = obj ? obj->GetComponent<engine::Text>() : nullptr) {
            // Shaped digits overhang their advances differently from Latin ones: align them by their ink.
            text->SetAlignByGeometry(true);
            text->SetFontSize(text->fontSize() + static_cast<float>(IncreaseFontSize));
            text->SetResizeTextMaxSize(text->resizeTextMaxSize() + IncreaseFontSize);
        }
        // The leading :: picks the component class; without it the name would mean this class's
        // static event of the same name.
        if (IsGameplay && obj && !obj->GetComponent<::EnglishToArabic>())
            obj->AddComponent<::EnglishToArabic>();
        // Gameplay numbers take the language's digits only while isGameplayLocalize is on; numbers
        // outside gameplay take them regardless.
        if (GameplayLocalize() || !IsGameplay)
            return engine::ArabicShaper::ShapeNumber(number, engine::DigitStyleFromNumber(NumberDigitStyle(code)));
        return number;
    }

    numberTextEngllishValue* values = nullptr;
    if (obj) {
        // The original form is kept even if the number is returned unchanged below.
        values = &obj->GetOrAddComponent<numberTextEngllishValue>();
        values->EnglishValue = number;
    }
    std::string localised;
    // One lookup per character: "12" joins the texts of "txt_1" and "txt_2".
    if (LocaleManager* manager = LocaleManager::Existing())
        for (char c : number)
            localised += manager->GetTextFromID("txt_" + std::string(1, c));
    // With isGameplayLocalize off, a caller must pass isConvert to get the localised digits.
    if (localised.empty() || (!GameplayLocalize() && !isConvert))
        return number;
    if (values)
        values->OtherLangValue = localised;
    return localised;
}

std::string ArabicLanguageController::ConvertArabicNumberToEnglishNumber(const std::string& text) {
    std::u32string points = engine::DecodeUtf8(text);
    // Works on code points, as each of these digits takes two bytes in UTF-8. U+0665 lies 5 past
    // U+0660 and becomes '5'.
    for (char32_t& c : points)
        if (c >= 0x0660 && c <= 0x0669)
            c = U'0' + (c - 0x0660);
    return engine::EncodeUtf8(points);
}
