// The authored locale list: every interface language in the order the language screens show them, read from the
// built-in resource "Locale".
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "game/content/locales/Locale.h"

class LocaleData {
  public:
    std::vector<Locale> LocaleManagerData;  // all records, in authored order

    // Reads the list from XML text: a root <LocaleData> holding <Locale> records (see data/Locale.xml).
    static engine::Result<LocaleData> Parse(std::string_view text);
    // Reads the built-in resource; fails when it is missing or malformed.
    static engine::Result<LocaleData> Load(std::string_view resourcePath = "Locale");
};
