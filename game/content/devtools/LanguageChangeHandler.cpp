/*
 * Steps the game's language through the manager's list and keeps a label in line with it. The
 * buttons call Step, which asks the manager for the change; the label is not set there but follows
 * the manager's change event while the component is enabled.
 */
#include "game/content/devtools/LanguageChangeHandler.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "game/content/locales/LocaleManager.h"
#include "game/core/controller/GameUIController.h"
#include "game/menu/AboutusNew.h"

void LanguageChangeHandler::Awake() {
    GameUIController* central = GameUIController::Instance.get();
    if (central && !central->isLocalizeHandler && !engine::Application::isDevelopmentBuild())
        engine::Destroy(&gameObject());
}

void LanguageChangeHandler::OnEnable() {
    localeChanged_ = engine::Subscription(LocaleManager::OnLocaleChangedEvent, [this](const Locale& l) { Show(l); });
    // The event tells of later changes only, so the language already in force is shown here by
    // hand.
    if (LocaleManager* locales = LocaleManager::Existing(); locales && locales->currentLocale)
        Show(*locales->currentLocale);
}

void LanguageChangeHandler::OnDisable() {
    localeChanged_.reset();
}

void LanguageChangeHandler::Show(const Locale& locale) {
    if (engine::Text* label = languageName.get())
        label->SetText(locale.languageName);
}

void LanguageChangeHandler::Step(int step) {
    LocaleManager* locales = LocaleManager::Existing();
    if (!locales || !locales->currentLocale || locales->locales.empty())
        return;
    const auto& list = locales->locales;
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        if (list[i].languageLocale != locales->currentLocale->languageLocale)
            continue;
        // Adding count before the second remainder keeps the index from going negative: with 5
        // locales, -1 from index 0 gives (-1 + 5) % 5 = 4, and +1 from index 4 gives 0.
        locales->ChangeLocale(list[((i + step) % count + count) % count].languageLocale);
        // Without leaving here, the loop would go on comparing against the new current locale and
        // could step again.
        break;
    }
    if (AboutusNew* about = AboutusNew::Instance.get())
        about->ForEditorLocalization();
}

void LanguageChangeHandler::OnNextButtonPressed(engine::GameObject* /*ClickedButton*/) {
    Step(1);
}

void LanguageChangeHandler::OnPreviousButtonPressed(engine::GameObject* /*ClickedButton*/) {
    Step(-1);
}
