// Texts the language screens show in a language other than the interface language: the text of an id in that
// language's table, that language's font, and the right-to-left form the screens ask for.
#pragma once

#include <memory>
#include <string>

namespace engine {
class Font;
class InputField;
class Text;
}  // namespace engine

namespace game {
class LanguageText {
  public:
    // How a text reaches right-to-left display: not at all, shaped as one run (Latin digits), or, for Hebrew,
    // wrapped into the element's lines (the wrapper sets the element's text itself).
    enum class Rtl { None, Shape, WrapHebrew };

    // The text of `txtID` in the table of `code`; "" when there is no locale manager, table or id.
    static std::string FromTable(const std::string& txtID, const std::string& code);
    // The font of the available locale whose code equals `code` ignoring case; none when it has none.
    static std::shared_ptr<engine::Font> FontOf(const std::string& code);
    // The code of the interface language in force; "EN" before the locale manager has one.
    static std::string InterfaceCode();
    // The voice pack of a language by the bundle-name table ("sound_en" when none).
    static std::string PackName(const std::string& code);
    // "AR", "FA", "IW" or "UR", compared upper-cased.
    static bool IsRightToLeft(const std::string& code);
    // The upper-cased code in the locale list's spelling ("ZHSI" -> "ZHsi").
    static std::string Normalise(const std::string& code);

    // The form a text in the language `code` needs: shaped for Arabic, Persian and Urdu, the Hebrew wrapper for
    // Hebrew, none otherwise.
    static Rtl RtlFor(const std::string& code);

    // Aligns an input's text and placeholder to the reading side of the interface language, so that in a
    // right-to-left language the caret of an empty input waits at the right edge.
    static void AlignInputForReading(engine::InputField& input);

    // Sets `text` on `element` in `font` (when there is one), in the right-to-left form `rtl`. Nothing for none.
    static void Show(engine::Text* element, const std::string& text, const std::shared_ptr<engine::Font>& font,
                     Rtl rtl);
    // Sets the table text `txtID` of the interface language on `element` (recording the id, as setTextWithID
    // does), in the right-to-left form the language `code` needs, always from the table's text.
    static void ShowFromTable(engine::Text* element, const std::string& txtID, const std::string& code);
};
}  // namespace game
