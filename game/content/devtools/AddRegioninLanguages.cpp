/*
 * Parses comma-separated lines and writes the result straight into a shared locale list. Start
 * picks one of two parsers by the mode flag; both split the text into lines and fields, look the
 * language up by exact text, and stop at the first line that is too short. Lines applied before
 * the stop stay applied.
 */
#include "game/content/devtools/AddRegioninLanguages.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace {

constexpr const char* kLabel = "AddRegioninLanguages";

// Empty pieces are kept and the result holds at least one entry: "DE;AT" gives "DE" and "AT", ""
// gives one empty string. Text that ends in a line break therefore yields a last empty line, which
// ends the list with a warning.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t at = text.find(separator, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
            return parts;
        start = at + 1;
    }
}

std::optional<int> ParseInt(std::string_view text) {
    text = engine::TrimAscii(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole field: "12" passes, while "12a", an empty field and a value
    // too large for int give no result.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

}  // namespace

// All regions are emptied before the first line is read, so a list that ends early leaves the
// languages of the later lines without regions.
void AddRegioninLanguages::ApplyRegionText(LocaleData& list, std::string_view text) {
    for (Locale& locale : list.LocaleManagerData)
        locale.regionData.clear();
    for (const std::string& line : Split(text, '\n')) {
        const std::vector<std::string> fields = Split(line, ',');
        if (fields.size() < 4) {
            engine::Log::Warning(kLabel, "a region line with fewer than four fields ends the list:", line);
            return;
        }
        const std::optional<int> place = ParseInt(fields[3]);
        if (!place) {
            engine::Log::Warning(kLabel, "a region line whose place is no integer ends the list:", line);
            return;
        }
        std::vector<LangaugeRegion> regions;
        for (const std::string& country : Split(fields[1], ';'))
            regions.emplace_back(*place, std::string(engine::TrimAscii(country)));

        const std::string name(engine::TrimAscii(fields[2]));
        auto locale = std::find_if(list.LocaleManagerData.begin(), list.LocaleManagerData.end(),
                                   [&](const Locale& l) { return l.languageName == name; });
        if (locale == list.LocaleManagerData.end()) {
            // An unknown name costs just its own line; the lines after it are still read.
            engine::Log::Error("Not Found Language : " + name);
            continue;
        }
        for (LangaugeRegion& region : regions) {
            // A country the language already holds is skipped, so the place from its first mention
            // stands.
            const bool held = std::any_of(locale->regionData.begin(), locale->regionData.end(),
                                          [&](const LangaugeRegion& r) { return r.regionId == region.regionId; });
            if (!held)
                locale->regionData.push_back(std::move(region));
        }
    }
}

// Nothing is reset here, unlike the region text: a language that no line names keeps its earlier
// position.
void AddRegioninLanguages::ApplyPositionText(LocaleData& list, std::string_view text) {
    for (const std::string& line : Split(text, '\n')) {
        const std::vector<std::string> fields = Split(line, ',');
        if (fields.size() < 3) {
            engine::Log::Warning(kLabel, "a position line with fewer than three fields ends the list:", line);
            return;
        }
        engine::Log::Error(kLabel, line);
        const std::string code(engine::TrimAscii(fields[1]));
        auto locale = std::find_if(list.LocaleManagerData.begin(), list.LocaleManagerData.end(),
                                   [&](const Locale& l) { return l.languageLocale == code; });
        // The index serves the log alone, where -1 marks a code that is not in the list.
        const long index = locale == list.LocaleManagerData.end() ? -1 : locale - list.LocaleManagerData.begin();
        engine::Log::Info(kLabel, std::to_string(index) + ":" + fields[1]);
        if (locale != list.LocaleManagerData.end())
            locale->langaugeSequence = ParseInt(fields[2]).value_or(0);
    }
}

void AddRegioninLanguages::Start() {
    if (!localeData) {
        engine::Log::Error(kLabel, "no locale list to author");
        return;
    }
    if (isSequenceCSV)
        ApplyPositionText(*localeData, data);
    else
        ApplyRegionText(*localeData, data);
}
