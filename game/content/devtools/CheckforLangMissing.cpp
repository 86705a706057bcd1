/*
 * Compares the expected codes with those of the locale manager in both directions and joins the
 * differences into one string, which is empty when the sets agree. With "EN, FR" expected and "en,
 * de" available it gives ",FR,DE".
 */
#include "game/content/devtools/CheckforLangMissing.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/content/locales/LocaleManager.h"

namespace {
std::string Key(std::string_view code) {
    return engine::ToUpperAscii(engine::TrimAscii(code));
}
}  // namespace

std::string CheckforLangMissing::checkformissinglang() const {
    // Without a locale manager this stays empty, and every expected code is reported as lacking.
    std::vector<std::string> available;
    if (LocaleManager* locales = LocaleManager::Existing())
        for (const Locale& locale : locales->locales)
            available.push_back(Key(locale.languageLocale));
    std::vector<std::string> expected;
    for (const std::string& code : languagecode)
        expected.push_back(Key(code));

    std::string result;
    for (const std::string& code : expected)
        if (std::find(available.begin(), available.end(), code) == available.end())
            result += "," + code;
    for (const std::string& code : available)
        if (std::find(expected.begin(), expected.end(), code) == expected.end())
            result += "," + code;
    engine::Log::Info("CheckforLangMissing", result);
    return result;
}
