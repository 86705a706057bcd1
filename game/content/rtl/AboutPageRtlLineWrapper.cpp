#include "game/content/rtl/AboutPageRtlLineWrapper.h"

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/text/ArabicShaper.h"
#include "engine/text/TextGenerator.h"
#include "engine/text/Utf8.h"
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

    std::string result = starts.empty() ? withoutLines() : withLines(starts);

    if (!wasEnabled)
        element->SetEnabled(false);
    if (!wasActive)
        object.SetActive(false);
    return result;
}

bool IsBreakSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

// Where each line of `text` starts (code-point indices) when its words are fitted to the element's width by the
// width of their joined forms, the forms the element draws: isolated letters are wider, so measuring the plain
// text would break lines too early. A "\n" ends a line; a word wider than the line gets a line of its own.
std::vector<int> ShapedLineStarts(const std::string& text, const engine::Text& element, engine::DigitStyle digits) {
    const std::u32string points = engine::DecodeUtf8(text);
    const int count = static_cast<int>(points.size());
    const engine::RectTransform* rect = element.rectTransform();
    const bool wraps = element.horizontalOverflow() == engine::HorizontalWrapMode::Wrap;
    const float maxWidth = rect && wraps ? rect->rect().width : 0;
    engine::TextGenerationSettings settings = element.GetGenerationSettings({0, 0});
    settings.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    settings.resizeTextForBestFit = false;
    engine::TextGenerator measure;
    auto width = [&](int begin, int end) {
        const std::string line = engine::EncodeUtf8(std::u32string_view(points).substr(begin, end - begin));
        return measure.GetPreferredWidth(engine::ArabicShaper::Shape(line, digits), settings);
    };

    std::vector<int> starts;
    int paragraph = 0;
    while (paragraph < count) {
        int end = paragraph;
        while (end < count && points[end] != U'\n')
            ++end;
        int lineStart = paragraph;
        starts.push_back(lineStart);
        int i = paragraph;
        bool lineHasWord = false;
        while (maxWidth > 0 && i < end) {
            while (i < end && IsBreakSpace(points[i]))
                ++i;
            const int wordStart = i;
            while (i < end && !IsBreakSpace(points[i]))
                ++i;
            if (wordStart == i)
                break;
            if (lineHasWord && width(lineStart, i) > maxWidth + 0.01f) {
                lineStart = wordStart;
                starts.push_back(lineStart);
            }
            lineHasWord = true;
        }
        paragraph = end + 1;
    }
    return starts;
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
            return engine::ArabicShaper::ShapeAndWrap(text, ShapedLineStarts(text, *element, digits), digits);
        },
        [&] { return engine::ArabicShaper::Shape(text, digits); });
    if (result.empty())
        engine::Log::Error("AboutPageRtlLineWrapper:", "returning string  :: " + result);
    return result;
}

std::string AboutPageRtlLineWrapper::WrapHebrew(const std::string& text, engine::Text* element, int /*numsFormat*/) {
    return WithLayout(
        text, element,
        [&](const std::vector<int>& starts) {
            std::string result = RtlLineWrapper::HebrewFromLines(text, starts);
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
