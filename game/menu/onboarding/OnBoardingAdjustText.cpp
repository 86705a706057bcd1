/*
 * Applies the current language's fitting rules to the Text on the same object: on waking, on being
 * shown and on each locale or resolution event until it is hidden.
 */
#include "game/menu/onboarding/OnBoardingAdjustText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/content/locales/LocaleManager.h"
#include "game/core/device/ResolutionDetector.h"

void OnBoardingAdjustText::Awake() {
    UpdateText();
}

void OnBoardingAdjustText::OnEnable() {
    resolution_ =
        engine::Subscription(ResolutionDetector::OnResolutionChangedEvent, [this](engine::Vector2) { UpdateText(); });
    locale_ = engine::Subscription(LocaleManager::OnLocaleChangedEvent, [this](const Locale&) { UpdateText(); });
    UpdateText();
    UpdateText();
}

void OnBoardingAdjustText::OnDisable() {
    resolution_.reset();
    locale_.reset();
}

void OnBoardingAdjustText::UpdateText() {
    const Locale* locale = LocaleManager::Instance()->currentLocale;
    // Without a locale the code is empty and takes the branch for languages other than English.
    UpdateText(locale ? locale->languageLocale : std::string());
}

void OnBoardingAdjustText::UpdateText(const std::string& code) {
    auto* text = GetComponent<engine::Text>();
    if (!text)
        return;
    const bool english = code == "EN";
    if (isBestFitChange)
        text->SetResizeTextForBestFit(!english);
    if (transform().childCount() > 0) {
        // Only the first child is looked at, so the icon has to stay first among its siblings.
        engine::Transform* first = transform().GetChild(0);
        if (first && first->gameObject().name() == "Icon")
            first->gameObject().SetActive(english);
    }
    // MY gets best fit even with isBestFitChange off, and may shrink to 19 instead of 22.
    if (code == "MY") {
        text->SetResizeTextForBestFit(true);
        text->SetResizeTextMinSize(19);
    } else if (!english) {
        text->SetResizeTextMinSize(22);
    }
}
