/*
 * Keeps one text component in the current interface language and converts it for right-to-left
 * display. Enabling the component or a language change sets the font and the plain text, then
 * ScheduleConversion starts AfterLayout, which waits for layout to settle and runs one of the two
 * conversion methods. A second routine can repeat the conversion several times. The routine ids
 * record what is running, so that a new change or disabling can stop it.
 */
#include "game/content/locales/LocaleText_uGUI.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/locales/LocalizationExtention.h"
#include "game/content/rtl/AboutPageRtlLineWrapper.h"
#include "game/content/rtl/RtlText.h"
#include "game/core/controller/GameUIController.h"

using game::RtlLines;
using game::RtlText;

void LocaleText_uGUI::Awake() {
    if (!thisText)
        thisText = GetComponent<engine::Text>();
    // The original font is captured before OnLocaleChanged first replaces it; it is the fallback
    // for locales without a font of their own.
    if (thisText && !defaultFont)
        defaultFont = thisText->font();
    // The conversion is registered under the name that Invoke and CancelInvoke use for it below.
    RegisterMessage("stringconversion", [this] { stringconversion(); });
}

void LocaleText_uGUI::OnEnable() {
    localeChanged_ = engine::Subscription(LocaleManager::OnLocaleChangedEvent,
                                          [this](const Locale& locale) { OnLocaleChanged(locale); });
    // Changes made while the component was disabled were not heard, so the language in force is
    // applied on every enable.
    if (LocaleManager* manager = LocaleManager::Existing(); manager && manager->currentLocale)
        OnLocaleChanged(*manager->currentLocale);
}

void LocaleText_uGUI::OnDisable() {
    localeChanged_.reset();
    StopRoutine(rtlRoutine);
    StopRoutine(repeatRTLRoutine);
    CancelInvoke("stringconversion");
}

void LocaleText_uGUI::StopRoutine(engine::RoutineId& id) {
    if (id)
        StopCoroutine(id);
    // Zero means that nothing is running, so stopping twice is harmless.
    id = 0;
}

void LocaleText_uGUI::SetAlpha(float alpha) {
    if (!thisText)
        return;
    engine::Color colour = thisText->color();
    colour.a = alpha;
    thisText->SetColor(colour);
}

bool LocaleText_uGUI::StaysUnconvertedInHebrew(const std::string& code, const std::string& id) {
    return code == "IW" && (id == "txt_tagus" || id == "txt_getfeaturedon");
}

// The result is passed to AboutPageRtlLineWrapper as `digits`; Hebrew, like any language not
// listed, gets 0.
int LocaleText_uGUI::GetNumberFormatForLanguage(const std::string& code) {
    const std::string upper = engine::ToUpperAscii(code);
    if (upper == "FA")
        return 2;
    if (upper == "UR")
        return 3;
    if (upper == "AR")
        return 1;
    return 0;
}

void LocaleText_uGUI::OnLocaleChanged(const Locale& locale) {
    if (thisText)
        thisText->SetFont(locale.LanguageFont && !IsZumpoFriendstext ? locale.LanguageFont : defaultFont);
    // Without an id only the font follows the language, and the text is left alone.
    if (txtID.empty())
        return;
    LocalizationExtention::setTextWithIDQuietly(thisText.get(), txtID);
    ScheduleConversion(locale);
}

void LocaleText_uGUI::OnTextIDSet() {
    // An inactive component needs nothing here: OnEnable applies the current language with the new
    // id.
    if (!isActiveAndEnabled())
        return;
    if (LocaleManager* manager = LocaleManager::Existing(); manager && manager->currentLocale)
        ScheduleConversion(*manager->currentLocale);
}

void LocaleText_uGUI::ScheduleConversion(const Locale& locale) {
    if (!GameUIController::IsRTLlangugaes() || englishText)
        return;
    if (StaysUnconvertedInHebrew(locale.languageLocale, txtID))
        return;

    currentLocale = locale;
    // A conversion still waiting for an earlier language or id is dropped, so only the latest one
    // runs.
    StopRoutine(rtlRoutine);
    if (isActiveAndEnabled())
        rtlRoutine = StartCoroutine(AfterLayout(locale));
}

// The locale is taken by value because the routine goes on after the caller's reference may have
// ended.
engine::Routine LocaleText_uGUI::AfterLayout(Locale locale) {
    // The texts of a scene's screens come up before the start-up sequencer has switched the central controller on;
    // their conversion waits for it rather than leaving the language's plain letters on screen.
    if (!GameUIController::Instance)
        co_await engine::WaitUntil([] { return GameUIController::Instance.get() != nullptr; });
    if (delayedLoad > 0)
        co_await engine::WaitForSeconds(delayedLoad);
    co_await engine::NextFrame();
    co_await engine::WaitForEndOfFrame();

    // The wrapping reads the lines of the plain text: lay everything out afresh first.
    engine::Canvas::ForceUpdateCanvases();
    if (thisText) {
        thisText->SetAllDirty();
        thisText->ForceMeshUpdate();
    }
    // The plain text is hidden until the conversion method restores the alpha.
    if (delayedLoad != 0 && isFadeOutColor)
        SetAlpha(0);

    // The delay counts twice on the ordinary path: with delayedLoad 0.5 the routine waits 0.5 s,
    // then the frame, and Invoke adds another 0.5 s. The about-page text is converted directly
    // after the first wait.
    if (isAboutUs)
        stringconversion_AboutUs(&locale);
    else
        Invoke("stringconversion", delayedLoad);

    if (RepeatTextConversionForRTL) {
        StopRoutine(repeatRTLRoutine);
        repeatRTLRoutine = StartCoroutine(RepeatTextConversion(locale));
    }
    rtlRoutine = 0;
}

void LocaleText_uGUI::stringconversion() {
    LocaleManager* manager = LocaleManager::Existing();
    if (!manager || !thisText)
        return;
    // The source is the table's plain text, not what is on screen, so repeated runs do not convert
    // text that is already converted.
    const std::string text = manager->GetTextFromID(txtID);
    // "@" stands for an empty text, which setTextWithID has shown already.
    if (text.empty() || text == "@")
        return;
    const std::string code = manager->currentLocale ? manager->currentLocale->languageLocale : "";
    const std::string shown =
        RtlText::Form(text, code, *thisText, iswrappingfixrequired ? RtlLines::ElementLines : RtlLines::OneRun);
    thisText->SetText(shown);
    if (delayedLoad != 0 && isFadeOutColor)
        SetAlpha(1);
}

void LocaleText_uGUI::stringconversion_AboutUs(const Locale* locale) {
    LocaleManager* manager = LocaleManager::Existing();
    if (!locale || !thisText || !manager)
        return;
    const std::string text = manager->GetTextFromID(txtID);
    if (text.empty() || text == "@")
        return;
    const std::string code = engine::ToUpperAscii(locale->languageLocale);
    const int digits = GetNumberFormatForLanguage(code);

    std::string shown;
    // With wrapping on, Urdu and Hebrew have their own wrappers and other languages share Wrap:
    // "UR" goes to WrapUrdu with digits 3, "FA" to Wrap with digits 2.
    if (iswrappingfixrequired) {
        if (code == "UR")
            shown = AboutPageRtlLineWrapper::WrapUrdu(text, thisText.get(), digits);
        else if (code == "IW")
            shown = AboutPageRtlLineWrapper::WrapHebrew(text, thisText.get(), digits);
        else
            shown = AboutPageRtlLineWrapper::Wrap(text, thisText.get(), digits);
    } else {
        // Hebrew goes through its wrapper even with wrapping off; other languages are only shaped.
        shown = code == "IW" ? AboutPageRtlLineWrapper::WrapHebrew(text, thisText.get(), digits)
                             : AboutPageRtlLineWrapper::Shape(text, digits);
    }
    thisText->SetText(shown);
    if (delayedLoad != 0 && isFadeOutColor)
        SetAlpha(1);
}

engine::Routine LocaleText_uGUI::RepeatTextConversion(Locale locale) {
    if (!thisText || txtID.empty())
        co_return;
    // The first attempt uses this wait and later ones wait inside the loop: a delay of 1 s and
    // three attempts give passes at about 1, 2 and 3 s.
    co_await engine::WaitForSeconds(RepeatTextConversionForRTLDelay);
    for (int attempt = 0; attempt < maxRetryAttempts; ++attempt) {
        // A text that is gone or hidden ends the remaining attempts.
        if (!thisText || !thisText->gameObject().activeInHierarchy())
            break;
        if (attempt > 0)
            co_await engine::WaitForSeconds(RepeatTextConversionForRTLDelay);
        GameUIController* central = GameUIController::Instance.get();
        // The conditions are tested on each pass, since the controller, the flag or the id may
        // have changed during the wait.
        if (central && central->isArabicLang(&locale) && !englishText &&
            !StaysUnconvertedInHebrew(locale.languageLocale, txtID)) {
            if (isAboutUs)
                stringconversion_AboutUs(&locale);
            else
                Invoke("stringconversion", delayedLoad);
        }
    }
    repeatRTLRoutine = 0;
}
