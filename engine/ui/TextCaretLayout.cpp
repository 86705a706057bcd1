/*
 * Works out caret positions and selection rectangles by measuring the text between a line's start
 * and a character. Both entry points lay the element out first, since its line starts, widths and
 * best-fit size come from that layout. Measuring runs in a local generator, so the element's own
 * lines, held by reference, stay unchanged meanwhile. Character indices count code points and are
 * turned into byte offsets before the string is cut.
 */
#include "engine/ui/TextCaretLayout.h"

#include <algorithm>
#include <string>

#include "engine/text/TextGenerator.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Settings for measuring runs of the text on one line at the size the layout used.
TextGenerationSettings MeasureSettings(const Text& text, Rect rect) {
    TextGenerationSettings s = text.GetGenerationSettings(rect.size());
    s.rect = rect;
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    // Best fit on a short run could pick another size than the whole text got, so the size already
    // used is fixed here.
    if (s.resizeTextForBestFit && text.fontSizeUsedForBestFit() > 0)
        s.fontSize = text.fontSizeUsedForBestFit();
    s.resizeTextForBestFit = false;
    return s;
}

// The advance of `run`, trailing spaces included (a measured line leaves them out, so a mark is added and
// taken away again).
float Advance(TextGenerator& measure, const std::string& run, const TextGenerationSettings& s) {
    if (run.empty())
        return 0;
    return measure.GetPreferredWidth(run + "|", s) - measure.GetPreferredWidth("|", s);
}

float LineLeft(Rect r, TextAnchor alignment, float lineWidth) {
    int column = static_cast<int>(alignment) % 3;
    return column == 0 ? r.x : column == 1 ? r.x + (r.width - lineWidth) / 2 : r.xMax() - lineWidth;
}

int LineOf(const std::vector<TextLineInfo>& lines, int charIndex) {
    int line = 0;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i)
        if (lines[i].startCharIdx <= charIndex)
            line = i;
    return line;
}

// The x of the caret before `charIndex`, measured along line `line` from its start.
float XOnLine(const Text& text, const std::vector<TextLineInfo>& lines, int line, int charIndex, Rect r,
              const TextGenerationSettings& s, TextGenerator& measure) {
    const std::string& all = text.text();
    size_t from = std::min<size_t>(lines[line].startByte, all.size());
    // Never before from, or the unsigned length below would wrap around.
    size_t to = std::max(from, Utf8::ByteOffsetOf(all, charIndex));
    std::string run = all.substr(from, to - from);
    // A trailing line break would push the measuring mark onto a new line, so "ab\n" is measured
    // as "ab".
    while (!run.empty() && (run.back() == '\n' || run.back() == '\r'))
        run.pop_back();
    return LineLeft(r, s.alignment, lines[line].width) + Advance(measure, run, s);
}

}  // namespace

CaretSpot CaretSpotAt(Text& text, int charIndex) {
    text.ForceMeshUpdate();
    const Rect r = text.GetPixelAdjustedRect();
    const TextGenerationSettings s = MeasureSettings(text, r);
    TextGenerator measure;
    const std::vector<TextLineInfo>& lines = text.lines();
    CaretSpot spot;
    if (lines.empty()) {
        // No text: where a first line would start.
        float h = measure.GetPreferredHeight("|", s);
        int row = static_cast<int>(s.alignment) / 3;
        // Y grows upwards: for y -50, height 100 and h 20, top is 50, 10 or -30 for the three
        // rows.
        spot.top = row == 0 ? r.yMax() : row == 1 ? r.y + r.height / 2 + h / 2 : r.y + h;
        spot.bottom = spot.top - h;
        spot.x = LineLeft(r, s.alignment, 0);
        return spot;
    }
    charIndex = std::clamp(charIndex, 0, Utf8::Length(text.text()));
    spot.line = LineOf(lines, charIndex);
    spot.x = XOnLine(text, lines, spot.line, charIndex, r, s, measure);
    spot.top = lines[spot.line].topY;
    spot.bottom = spot.top - lines[spot.line].height;
    return spot;
}

std::vector<Rect> SelectionBoxes(Text& text, int from, int to) {
    if (from > to)
        std::swap(from, to);
    std::vector<Rect> boxes;
    if (from == to)
        return boxes;
    text.ForceMeshUpdate();
    const std::vector<TextLineInfo>& lines = text.lines();
    if (lines.empty())
        return boxes;
    const Rect r = text.GetPixelAdjustedRect();
    const TextGenerationSettings s = MeasureSettings(text, r);
    TextGenerator measure;
    const int length = Utf8::Length(text.text());
    from = std::clamp(from, 0, length);
    to = std::clamp(to, 0, length);
    const int first = LineOf(lines, from), last = LineOf(lines, to);
    for (int line = first; line <= last; ++line) {
        // With starts 0, 5, 9, a selection from 3 to 10 is cut into 3-5, 5-9 and 9-10.
        int lineEnd = line + 1 < static_cast<int>(lines.size()) ? lines[line + 1].startCharIdx : length;
        float x0 = XOnLine(text, lines, line, line == first ? from : lines[line].startCharIdx, r, s, measure);
        float x1 = XOnLine(text, lines, line, line == last ? to : lineEnd, r, s, measure);
        // Drops lines with nothing to cover, such as an empty line or a last line the selection
        // only reaches the start of.
        if (x1 > x0)
            boxes.push_back({x0, lines[line].topY - lines[line].height, x1 - x0, lines[line].height});
    }
    return boxes;
}

}  // namespace engine
