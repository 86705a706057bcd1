#include "game/content/rtl/RtlLineWrapper.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/text/ArabicShaper.h"
#include "engine/text/TextGenerator.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"

namespace {

bool IsBreakSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

std::vector<std::string_view> SplitAtSpaces(std::string_view text) {
    std::vector<std::string_view> words;
    size_t from = 0;
    while (true) {
        size_t space = text.find(' ', from);
        if (space == std::string_view::npos) {
            words.push_back(text.substr(from));
            return words;
        }
        words.push_back(text.substr(from, space - from));
        from = space + 1;
    }
}

std::string ReverseCharacters(std::string_view word) {
    std::u32string points = engine::DecodeUtf8(word);
    std::reverse(points.begin(), points.end());
    return engine::EncodeUtf8(points);
}

}  // namespace

bool RtlLineWrapper::IsPlainWord(std::string_view word) {
    return std::all_of(word.begin(), word.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '@' || c == '_';
    });
}

std::string RtlLineWrapper::Trim(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    size_t begin = 0, end = text.size();
    while (begin < end && space(text[begin]))
        ++begin;
    while (end > begin && space(text[end - 1]))
        --end;
    return std::string(text.substr(begin, end - begin));
}

std::string RtlLineWrapper::JoinLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i)
            joined += '\n';
        joined += lines[i];
    }
    return joined;
}

std::vector<int> RtlLineWrapper::LayOutLines(const std::string& text, engine::Text& element) {
    element.SetText(text);
    element.ForceMeshUpdate();
    std::vector<int> starts;
    for (const engine::TextLineInfo& line : element.lines())
        starts.push_back(line.startCharIdx);
    return starts;
}

std::vector<std::string> RtlLineWrapper::CutLines(const std::string& text, const std::vector<int>& starts) {
    const std::u32string points = engine::DecodeUtf8(text);
    const int count = static_cast<int>(points.size());
    std::vector<std::string> lines;
    for (size_t i = 0; i < starts.size(); ++i) {
        const int begin = std::clamp(starts[i], 0, count);
        const int end = i + 1 < starts.size() ? std::clamp(starts[i + 1], begin, count) : count;
        lines.push_back(engine::EncodeUtf8(std::u32string_view(points).substr(begin, end - begin)));
    }
    return lines;
}

std::string RtlLineWrapper::MirrorHebrewLine(std::string_view line) {
    const std::vector<std::string_view> words = SplitAtSpaces(line);
    std::string out;
    for (auto it = words.rbegin(); it != words.rend(); ++it) {
        out += IsPlainWord(*it) ? std::string(*it) : ReverseCharacters(*it);
        out += ' ';
    }
    return out;
}

std::string RtlLineWrapper::ReverseWords(std::string_view text) {
    const std::vector<std::string_view> words = SplitAtSpaces(text);
    std::string out;
    for (auto it = words.rbegin(); it != words.rend(); ++it) {
        if (it != words.rbegin())
            out += ' ';
        out += *it;
    }
    return out;
}

std::string RtlLineWrapper::HebrewFromLines(const std::string& text, const std::vector<int>& starts) {
    // An element that reports no lines (no room, say) gets the one-line form rather than an empty text.
    if (starts.empty())
        return ReverseWords(text);
    std::vector<std::string> lines;
    for (const std::string& line : CutLines(text, starts))
        lines.push_back(Trim(MirrorHebrewLine(line)));
    return JoinLines(lines);
}

std::string RtlLineWrapper::UrduFromLines(const std::string& text, const std::vector<int>& starts, int numsFormat) {
    if (starts.empty())
        return engine::ArabicShaper::Shape(text, engine::DigitStyleFromNumber(numsFormat));
    // Each line is shaped with Latin digits, so the given digit style does not reach the result.
    std::vector<std::string> lines;
    for (const std::string& line : CutLines(text, starts))
        lines.push_back(Trim(engine::ArabicShaper::Shape(line, engine::DigitStyle::Latin)));
    return JoinLines(lines);
}

std::string RtlLineWrapper::WrapHebrew(const std::string& text, engine::Text& element, int /*numsFormat*/) {
    std::string result = HebrewFromLines(text, LayOutLines(text, element));
    element.SetText(result);
    return result;
}

std::string RtlLineWrapper::WrapUrdu(const std::string& text, engine::Text& element, int numsFormat) {
    std::string result = UrduFromLines(text, LayOutLines(text, element), numsFormat);
    element.SetText(result);
    return result;
}

// Isolated letters are wider than joined ones, so measuring the plain text would break lines too early. Spaces
// break the joining, so a line is as wide as its words and the spaces between them, each measured once: a line
// costs its length, not its square. (A line's leading spaces end up trailing once it is put right to left, and
// trailing spaces are not counted.)
std::vector<int> RtlLineWrapper::ShapedLineStarts(const std::string& text, const engine::Text& element,
                                                  engine::DigitStyle digits) {
    const std::u32string points = engine::DecodeUtf8(text);
    const std::u32string_view view(points);
    const int count = static_cast<int>(points.size());
    const engine::RectTransform* rect = element.rectTransform();
    const bool wraps = element.horizontalOverflow() == engine::HorizontalWrapMode::Wrap;
    const float maxWidth = rect && wraps ? rect->rect().width : 0;
    engine::TextGenerationSettings settings = element.GetGenerationSettings({0, 0});
    settings.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    // A label that shrinks its text to fit is measured at the size its own layout just chose.
    if (element.resizeTextForBestFit() && element.fontSizeUsedForBestFit() > 0)
        settings.fontSize = element.fontSizeUsedForBestFit();
    settings.resizeTextForBestFit = false;
    engine::TextGenerator measure;
    // The width the spaces [spaceStart, wordStart) and the shaped word [wordStart, wordEnd) take on a line (leading
    // spaces count).
    auto width = [&](int spaceStart, int wordStart, int wordEnd) {
        std::string piece = engine::EncodeUtf8(view.substr(spaceStart, wordStart - spaceStart));
        piece += engine::ArabicShaper::Shape(engine::EncodeUtf8(view.substr(wordStart, wordEnd - wordStart)), digits);
        return measure.GetPreferredWidth(piece, settings);
    };

    std::vector<int> starts;
    int paragraph = 0;
    while (paragraph < count) {
        int end = paragraph;
        while (end < count && points[end] != U'\n')
            ++end;
        starts.push_back(paragraph);
        int i = paragraph;
        bool lineHasWord = false;
        float lineWidth = 0;
        while (maxWidth > 0 && i < end) {
            const int spaceStart = i;
            while (i < end && IsBreakSpace(points[i]))
                ++i;
            const int wordStart = i;
            while (i < end && !IsBreakSpace(points[i]))
                ++i;
            if (wordStart == i)
                break;
            if (!lineHasWord) {
                lineWidth = width(wordStart, wordStart, i);
                lineHasWord = true;
                continue;
            }
            const float wider = lineWidth + width(spaceStart, wordStart, i);
            if (wider <= maxWidth + 0.01f) {
                lineWidth = wider;
            } else {
                starts.push_back(wordStart);
                lineWidth = width(wordStart, wordStart, i);
            }
        }
        paragraph = end + 1;
    }
    return starts;
}
