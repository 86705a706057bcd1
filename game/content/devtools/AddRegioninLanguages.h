// An authoring tool for the locale list: on its first frame it fills every language's country suggestions, or
// with `isSequenceCSV` their list positions, from comma-separated lines.
//   region line:   free text, country codes separated by ";", the language's English name, its place
//   position line: free text, the language code, the list position
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/content/locales/LocaleData.h"

class AddRegioninLanguages : public engine::Component {
  public:
    std::shared_ptr<LocaleData> localeData;  // the locale list being authored, shared with its owner
    std::string data;                        // the comma-separated lines
    bool isSequenceCSV = false;              // the lines hold list positions, not regions

    // Empties every language's regions and adds those of the lines, each country once per language. A line with
    // fewer than four fields or a place that is no integer ends the authoring there.
    static void ApplyRegionText(LocaleData& list, std::string_view text);
    // Sets the list positions of the lines' languages (0 for a position that is no integer). A line with fewer
    // than three fields ends the authoring there.
    static void ApplyPositionText(LocaleData& list, std::string_view text);

    void Start() override;
};
