/*
 * Lays a text out in its element to learn where the lines break, then builds the right-to-left
 * display string from the lines. The three wrapping methods share WithLayout, which shows the
 * element if needed, measures, runs one of two callbacks and restores the element's state; they
 * differ in the callbacks. When no line is reported, the text is converted as a single run. A null
 * element or an empty text gets the input back unconverted.
 */
#include "game/content/rtl/AboutPageRtlLineWrapper.h"

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/ArabicShaper.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/content/rtl/RtlLineWrapper.h"

namespace {

// Lays `text` out in `element` (shown and enabled for the moment), then runs `withLines` on the line starts or
// `withoutLines` when there are none, and puts the element's activity back.
std::string WithLayout(const std::string& text, engine::Text* element,
                       const std::function<std::string(const std::vector<int>&)>& withLines,
                       const std::function<std::string()>& withoutLines) {
    if (!element || text.empty())
        return text;
    engine::GameObject& object = element->gameObject();
    const bool wasActive = object.activeSelf();
    const bool wasEnabled = element->enabled();
    if (!wasActive)
        object.SetActive(true);
    if (!wasEnabled)
        element->SetEnabled(true);

    element->SetText(text);
    engine::Canvas::ForceUpdateCanvases();
    element->SetAllDirty();
    std::vector<int> starts = RtlLineWrapper::LayOutLines(text, *element);
    engine::Canvas::ForceUpdateCanvases();

    // Runs before the element is hidden again, because the callbacks may still measure it or set
    // its text.
    std::string result = starts.empty() ? withoutLines() : withLines(starts);

    // Only what was switched on above is switched off, in reverse order, so an element that was
    // already showing stays so.
    if (!wasEnabled)
        element->SetEnabled(false);
    if (!wasActive)
        object.SetActive(false);
    return result;
}

}  // namespace

std::string AboutPageRtlLineWrapper::Shape(const std::string& text, int numsFormat) {
    return engine::ArabicShaper::Shape(text, engine::DigitStyleFromNumber(numsFormat));
}

std::string AboutPageRtlLineWrapper::Wrap(const std::string& text, engine::Text* element, int numsFormat) {
    const engine::DigitStyle digits = engine::DigitStyleFromNumber(numsFormat);
    std::string result = WithLayout(
        text, element,
        [&](const std::vector<int>&) {
            // The starts measured on the plain text are ignored: shaping can change glyph widths,
            // so the breaks are taken again for the shaped text.
            return engine::ArabicShaper::ShapeAndWrap(text, RtlLineWrapper::ShapedLineStarts(text, *element, digits),
                                                      digits);
        },
        [&] { return engine::ArabicShaper::Shape(text, digits); });
    // Empty input also ends up here, since WithLayout returns it as it came.
    if (result.empty())
        engine::Log::Error("AboutPageRtlLineWrapper:", "returning string  :: " + result);
    return result;
}

std::string AboutPageRtlLineWrapper::WrapHebrew(const std::string& text, engine::Text* element, int /*numsFormat*/) {
    return WithLayout(
        text, element,
        [&](const std::vector<int>& starts) {
            std::string result = RtlLineWrapper::HebrewFromLines(text, starts);
            // The element receives the result directly here, while the one-line fallback below
            // only returns it.
            element->SetText(result);
            return result;
        },
        [&] { return RtlLineWrapper::ReverseWords(text); });
}

std::string AboutPageRtlLineWrapper::WrapUrdu(const std::string& text, engine::Text* element, int numsFormat) {
    return WithLayout(
        text, element,
        [&](const std::vector<int>& starts) {
            std::string result = RtlLineWrapper::UrduFromLines(text, starts, numsFormat);
            element->SetText(result);
            return result;
        },
        [&] { return Shape(text, numsFormat); });
}
