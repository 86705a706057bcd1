/*
 * Picks the text's line spacing from the current locale's code, once per enable.
 */
#include "game/core/adapters/LineSpacing.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/content/locales/LocaleManager.h"

void LineSpacing::OnEnable() {
    engine::Text* text = GetComponent<engine::Text>();
    if (!text)
        return;
    // With no manager or no current locale, the text gets the 1.0 spacing.
    const LocaleManager* manager = LocaleManager::Existing();
    // The code compares exactly: "en" is not English here.
    const bool english = manager && manager->currentLocale && manager->currentLocale->languageLocale == "EN";
    text->SetLineSpacing(english ? kEnglishLineSpacing : 1.0f);
}
