// The about page's front end to right-to-left shaping and wrapping: it lays the element out first (showing a hidden
// element for the moment) and falls back to a one-line result when the element reports no lines.
#pragma once

#include <string>

namespace engine {
class Text;
}

class AboutPageRtlLineWrapper {
  public:
    // The text as one run with the digit style (0 Latin, 1 Arabic, 2 Persian, 3 Urdu; others Latin).
    static std::string Shape(const std::string& text, int numsFormat);
    // Shaped and cut into the element's lines, trimmed and joined with "\n". The element's text is left as the
    // plain text: callers set the result.
    static std::string Wrap(const std::string& text, engine::Text* element, int numsFormat);
    // As RtlLineWrapper::WrapHebrew and WrapUrdu, with the forced layout and the one-line fallback.
    static std::string WrapHebrew(const std::string& text, engine::Text* element, int numsFormat);
    static std::string WrapUrdu(const std::string& text, engine::Text* element, int numsFormat);
};
