// The one place that decides how a line of a language is put into display order for a renderer that draws
// glyphs strictly left to right: Arabic, Persian and Urdu shaped, Hebrew mirrored word by word, each either as
// one run or line by line as the element wraps it. Left-to-right languages pass through unchanged.
#pragma once

#include <string>

namespace engine {
class Text;
}

namespace game {
// Whether a right-to-left text is put in display order as one run or cut into the lines the element breaks
// the plain text into (so that a wrapped text reads from its top line down). Hebrew always follows the
// element's lines.
enum class RtlLines { OneRun, ElementLines };

class RtlText {
  public:
    // The display form of `text` in the language `code` (compared upper-cased) on `element`, Latin digits:
    // - "IW": the Hebrew wrapper on the element's lines;
    // - "AR", "FA": shaped as one run, or shaped and cut into the element's lines;
    // - "UR": shaped as one run, or each of the element's lines shaped on its own (the Urdu wrapper);
    // - any other language: `text` itself.
    // The Hebrew and Urdu line forms lay the element out with the plain text first (and leave it holding their
    // result); the Arabic and Persian ones measure the words, laying the plain text out only on an element that
    // shrinks its text to fit.
    static std::string Form(const std::string& text, const std::string& code, engine::Text& element, RtlLines lines);

    // Sets the display form of `text` as the element's text.
    static void Show(engine::Text& element, const std::string& text, const std::string& code, RtlLines lines);

    // How an element's own text is fitted: line by line when the element wraps its text, as one run when it
    // keeps it on one line.
    static RtlLines LinesOf(const engine::Text& element);
};
}  // namespace game
