// Setting text elements from text ids: a missing text keeps the element's text, "@" empties it, and the id is
// recorded on the element's LocaleText_uGUI so that later language changes bring it up to date.
#pragma once

#include <optional>
#include <string>

#include "game/content/locales/TextFormation.h"

namespace engine {
class Text;
}

class LocalizationExtention {
  public:
    // The signature of "txt_messagefromwendo1" in English on devices in India (configuration).
    static inline std::string IndiaSignatureName = "The Colouring Team";

    static void setText(engine::Text* element, const std::string& text);
    // "" when the id is empty, there is no locale manager, its table is empty or the id is missing.
    static std::string GetTextFromID(const std::string& txtID);
    static void setTextWithID(engine::Text* element, const std::string& txtID);
    // As setTextWithID without telling the element's LocaleText_uGUI, for that label's own language change, which
    // schedules its conversion itself.
    static void setTextWithIDQuietly(engine::Text* element, const std::string& txtID);
    // As setTextWithID with every `formation.Key` replaced by `formation.Value`; "@" is not special here. In a
    // right-to-left language the filled line is set in its display form (RtlText), line by line when the element
    // wraps.
    static void setFormattedTextWithID(engine::Text* element, const std::string& txtID, const TextFormation& formation);
    // The id recorded on the element's LocaleText_uGUI; none when it has none.
    static std::optional<std::string> GetTextID(const engine::Text* element);
};
