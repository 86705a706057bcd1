/*
 * Turns text and settings into quads in stages: Prepare parses and shapes the text into clusters
 * measured in ems, BreakLines groups clusters into lines at a given size, and Emit places those
 * lines in the rectangle. Because clusters carry no size, best fit can try many sizes without
 * shaping again. Populate and the preferred-size calls share the cached chars_ and clusters_, but
 * only Populate replaces quads_ and lines_. Each of them sets baseSizeOfTags_ before breaking
 * lines, since CharSize divides by it.
 */
#include "engine/text/TextGenerator.h"

#include <hb.h>

#include <algorithm>
#include <cmath>

#include "engine/text/Font.h"
#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

namespace {

constexpr float kBoldExtraEm = 1.0f / 24.0f;  // emboldening widens each glyph by this much
// Tolerance in layout units, so that rounding in summed advances or heights does not wrap or hide
// something that fits exactly: a limit of 100 accepts 100.01.
constexpr float kFitSlack = 0.01f;

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;  // a no-break space is not a break
}

bool IsNewline(char32_t c) {
    return c == '\n' || c == '\r' || c == 0x2028;
}

// Characters between which a line may break without a space (CJK ideographs, kana, hangul, fullwidth forms).
bool IsWideBreakable(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool IsRightToLeftScript(hb_script_t s) {
    return s == HB_SCRIPT_ARABIC || s == HB_SCRIPT_HEBREW || s == HB_SCRIPT_SYRIAC || s == HB_SCRIPT_THAANA ||
           s == HB_SCRIPT_NKO;
}

hb_script_t ScriptOf(char32_t c) {
    return hb_unicode_script(hb_unicode_funcs_get_default(), c);
}

// Inherited covers combining marks; treating them as neutral keeps a mark in the same run as its
// base letter.
bool IsNeutralScript(hb_script_t s) {
    return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN;
}

}  // namespace

// Rebuilds chars_ and clusters_ only when an input to parsing or shaping changes. Size, rectangle,
// spacing and colour are left out of the comparison because they are applied later, in BreakLines
// and Emit. A new setting that affects parsing or shaping has to join this comparison, or stale
// clusters would be laid out.
void TextGenerator::Prepare(std::string_view text, const TextGenerationSettings& settings) {
    const Font* font = settings.font ? settings.font.get() : Font::Default().get();
    const bool bold = settings.fontStyle == FontStyle::Bold || settings.fontStyle == FontStyle::BoldAndItalic;
    const bool italic = settings.fontStyle == FontStyle::Italic || settings.fontStyle == FontStyle::BoldAndItalic;
    if (prepared_ && preparedText_ == text && preparedRich_ == settings.richText && preparedFont_ == font &&
        preparedShaping_ == settings.complexShaping && preparedBold_ == bold && preparedItalic_ == italic)
        return;
    preparedText_ = std::string(text);
    preparedRich_ = settings.richText;
    preparedFont_ = font;
    preparedShaping_ = settings.complexShaping;
    preparedBold_ = bold;
    preparedItalic_ = italic;
    prepared_ = true;
    // The element's bold and italic go in as the parser's starting style; from here on, Shape and
    // Emit read the flags of each character, not settings.fontStyle.
    TextStyle base;
    base.bold = bold;
    base.italic = italic;
    chars_ = RichText::Parse(text, settings.richText, base);
    Shape(settings);
}

// Splits the characters into runs, turns each run into clusters in text order, then marks where
// lines may break. A cluster is the smallest unit that layout moves: one character, or several
// that shaping has joined.
void TextGenerator::Shape(const TextGenerationSettings& settings) {
    clusters_.clear();
    Font& font = settings.font ? *settings.font : *Font::Default();
    metricsFace_ = font.primary();
    const int n = static_cast<int>(chars_.size());
    std::vector<FontFace*> faces(n);
    std::vector<hb_script_t> scripts(n);
    for (int i = 0; i < n; ++i) {
        faces[i] = font.FaceFor(chars_[i].cp);
        scripts[i] = ScriptOf(chars_[i].cp);
    }
    // Neutral characters (spaces, digits, punctuation) take the script of the run around them.
    hb_script_t last = HB_SCRIPT_COMMON;
    // The forward pass leaves neutrals at the very start as Common, since no script precedes them.
    for (int i = 0; i < n; ++i) {
        if (IsNeutralScript(scripts[i]))
            scripts[i] = last;
        else
            last = scripts[i];
    }
    // The backward pass gives those leading neutrals the script that follows: in "12 abc" the
    // digits and the space become Latin. Testing for Common is enough, as the first pass has
    // already replaced Inherited and Unknown. Text with no script of its own stays Common.
    last = HB_SCRIPT_COMMON;
    for (int i = n; i-- > 0;) {
        if (scripts[i] == HB_SCRIPT_COMMON)
            scripts[i] = last;
        else
            last = scripts[i];
    }

    // One buffer serves all the runs. Clearing its contents also resets direction and script, so
    // both are set again for each run.
    hb_buffer_t* buffer = hb_buffer_create();
    std::vector<std::uint32_t> utf32;
    int start = 0;
    while (start < n) {
        const StyledChar& c0 = chars_[start];
        if (IsNewline(c0.cp)) {
            Cluster nl;
            nl.firstChar = start;
            nl.newline = true;
            clusters_.push_back(nl);
            ++start;
            continue;
        }
        // A run: one face, one script, one bold flag, no newline.
        int end = start + 1;
        // Italic ends a run too, but size and colour do not. A ligature can therefore span
        // characters of different size or colour, and it is laid out with those of its first
        // character.
        while (end < n && !IsNewline(chars_[end].cp) && faces[end] == faces[start] && scripts[end] == scripts[start] &&
               chars_[end].style.bold == c0.style.bold && chars_[end].style.italic == c0.style.italic)
            ++end;
        FontFace* face = faces[start];
        const float upem = face ? static_cast<float>(face->unitsPerEm()) : 1000.0f;
        const float boldExtra = c0.style.bold ? kBoldExtraEm : 0.0f;
        // A null face must take the direct path, because the shaping branch dereferences the face.
        const bool direct = !face || !settings.complexShaping || IsRightToLeftScript(scripts[start]);
        if (direct) {
            // Display-order text: one glyph a character, as given, with no reordering and no re-shaping.
            for (int i = start; i < end; ++i) {
                Cluster cl;
                cl.firstChar = i;
                std::uint32_t g = face ? face->GlyphIndex(chars_[i].cp) : 0;
                // Without a face the character still takes half an em, so the text after it keeps
                // its place; Emit advances over it and draws no glyph.
                float adv = face ? face->GlyphAdvance(g) / upem : 0.5f;
                // Glyphs with no advance, such as combining marks, are not widened for bold, or
                // they would push the following text along.
                if (adv > 0)
                    adv += boldExtra;
                cl.glyphs.push_back({face, g, adv, 0, 0});
                cl.advanceEm = adv;
                cl.space = IsSpace(chars_[i].cp);
                clusters_.push_back(std::move(cl));
            }
        } else {
            utf32.clear();
            for (int i = start; i < end; ++i)
                utf32.push_back(chars_[i].cp);
            hb_buffer_clear_contents(buffer);
            // With an item offset of 0, HarfBuzz numbers clusters by index in this run, so start
            // plus that number is an index into chars_.
            hb_buffer_add_utf32(buffer, utf32.data(), static_cast<int>(utf32.size()), 0,
                                static_cast<int>(utf32.size()));
            hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
            hb_buffer_set_script(buffer, scripts[start]);
            // Direction and script are already set, so this fills in only the language.
            hb_buffer_guess_segment_properties(buffer);
            hb_shape(face->shapingFont(), buffer, nullptr, 0);
            unsigned count = 0;
            hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
            hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
            size_t firstCluster = clusters_.size();
            for (unsigned g = 0; g < count; ++g) {
                int charInRun = static_cast<int>(info[g].cluster);
                // Consecutive glyphs with the same cluster number share one Cluster, such as a
                // base and its mark. Comparing the size with firstCluster makes the run's first
                // glyph open a new cluster instead of joining the previous run's.
                if (clusters_.size() == firstCluster || clusters_.back().firstChar != start + charInRun) {
                    Cluster cl;
                    cl.firstChar = start + charInRun;
                    cl.space = IsSpace(chars_[cl.firstChar].cp);
                    clusters_.push_back(std::move(cl));
                }
                Cluster& cl = clusters_.back();
                // HarfBuzz gives positions in the font's scale, so this division yields ems only
                // while shapingFont() has its scale equal to the units per em.
                float adv = pos[g].x_advance / upem;
                if (adv > 0)
                    adv += boldExtra;
                cl.glyphs.push_back({face, info[g].codepoint, adv, pos[g].x_offset / upem, pos[g].y_offset / upem});
                cl.advanceEm += adv;
            }
            // Character counts from the next cluster's start.
            for (size_t k = firstCluster; k < clusters_.size(); ++k) {
                // If a run starts at character 5 and its first three letters form a ligature, the
                // clusters start at 5 and 8 and the first one counts 3 characters.
                int next = k + 1 < clusters_.size() ? clusters_[k + 1].firstChar : end;
                clusters_[k].charCount = std::max(1, next - clusters_[k].firstChar);
            }
        }
        start = end;
    }
    hb_buffer_destroy(buffer);

    // A break is allowed after a group of spaces, after a hyphen and on either side of a wide
    // character. The last character of the previous cluster is tested, not its first, because a
    // cluster may hold several. The first cluster is skipped, having nothing before it.
    for (size_t k = 1; k < clusters_.size(); ++k) {
        const Cluster& prev = clusters_[k - 1];
        Cluster& cur = clusters_[k];
        char32_t prevLast = chars_[prev.firstChar + prev.charCount - 1].cp;
        char32_t cur0 = chars_[cur.firstChar].cp;
        cur.breakBefore = (prev.space && !cur.space) || IsWideBreakable(prevLast) || IsWideBreakable(cur0) ||
                          (prevLast == '-' && !cur.space);
    }
}

// Scales a tagged size along with the element under best fit: a tag of 28 in an element of size 14
// becomes 14 when the fit tries 7. Characters without a tagged size take baseSize.
float TextGenerator::CharSize(int charIndex, float baseSize) const {
    float tagged = chars_[charIndex].style.size;
    return tagged > 0 ? tagged * baseSize / baseSizeOfTags_ : baseSize;
}

// Fills lines greedily from left to right. Lines are contiguous, each cluster falls in exactly
// one, and the result has at least one line even when there are no clusters.
std::vector<TextGenerator::Line> TextGenerator::BreakLines(float baseSize, float maxWidth, bool wrap) const {
    std::vector<Line> lines;
    const int count = static_cast<int>(clusters_.size());
    auto width = [&](int k) { return clusters_[k].advanceEm * CharSize(clusters_[k].firstChar, baseSize); };
    int k = 0;
    while (k < count || lines.empty()) {
        Line line;
        line.firstCluster = k;
        float x = 0;
        int lastBreak = -1;
        // Set once the line holds something other than a space. Wrapping waits for it, so a word
        // wider than the rectangle still puts one cluster on each line and the outer loop moves
        // forward.
        bool ink = false;
        while (k < count) {
            const Cluster& cl = clusters_[k];
            if (cl.newline) {
                ++k;  // the newline belongs to the line it ends
                break;
            }
            float w = width(k);
            // Spaces add to x without a width check, so it is the next word that wraps and not the
            // space. They are also passed before breakBefore is read, so a line does not wrap at a
            // space.
            if (cl.space) {  // spaces may hang past the edge
                x += w;
                ++k;
                continue;
            }
            if (cl.breakBefore && k > line.firstCluster)
                lastBreak = k;
            if (wrap && ink && x + w > maxWidth + kFitSlack) {
                // Goes back to the last break, or splits the word if the line has none. With
                // clusters 10 wide and a limit of 50, "abc defg" breaks before "d" once "e" would
                // reach 60, while "abcdefg" becomes "abcde" and "fg".
                k = lastBreak > line.firstCluster ? lastBreak : k;
                break;
            }
            x += w;
            ink = true;
            ++k;
        }
        line.endCluster = k;
        // Width without trailing spaces and newline; vertical metrics from the largest size on the line.
        float w = 0, inkEnd = 0;
        float maxSize = 0;
        for (int c = line.firstCluster; c < line.endCluster; ++c) {
            const Cluster& cl = clusters_[c];
            float size = CharSize(cl.firstChar, baseSize);
            // The newline's own size counts here, before it is skipped for width, so a blank line
            // keeps the height of its newline.
            maxSize = std::max(maxSize, size);
            if (cl.newline)
                continue;
            w += width(c);
            if (!cl.space)
                inkEnd = w;
        }
        if (maxSize <= 0)
            maxSize = line.firstCluster < count ? CharSize(clusters_[line.firstCluster].firstChar, baseSize) : baseSize;
        // Leading spaces are part of this width; trailing ones are not, so they do not shift
        // centred or right-aligned text.
        line.width = inkEnd;
        const float upem = metricsFace_ ? static_cast<float>(metricsFace_->unitsPerEm()) : 1000.0f;
        const float asc = metricsFace_ ? metricsFace_->ascender() / upem : 0.8f;
        // Fonts give the descender as a negative number below the baseline; it is negated so that
        // ascent and descent add up to a height. Fallback glyphs do not alter these metrics, which
        // come from the primary face.
        const float desc = metricsFace_ ? -metricsFace_->descender() / upem : 0.2f;
        const float gap = metricsFace_ ? metricsFace_->lineGap() / upem : 0.0f;
        line.ascent = asc * maxSize;
        line.descent = desc * maxSize;
        line.height = (asc + desc + gap) * maxSize;
        lines.push_back(line);
        if (k >= count) {
            // A text ending in a newline has an empty last line.
            if (count > 0 && clusters_[count - 1].newline && lines.size() < 100000) {
                Line empty;
                // "a" followed by a newline gives the lines [0, 2) and [2, 2). The second starts
                // past the last cluster, which Emit checks before indexing.
                empty.firstCluster = empty.endCluster = count;
                empty.ascent = line.ascent;
                empty.descent = line.descent;
                empty.height = line.height;
                lines.push_back(empty);
            }
            break;
        }
    }
    return lines;
}

float TextGenerator::TotalHeight(const std::vector<Line>& lines, float lineSpacing) const {
    float h = 0;
    for (size_t i = 0; i < lines.size(); ++i)
        h += i + 1 < lines.size() ? lines[i].height * lineSpacing : lines[i].height;
    return h;
}

// Needs at least one quad from firstQuad on, and must run before the next line adds its own, as it
// takes everything to the end of quads_. Underline bars count as ink. Centring ink from 12 to 52
// in a rectangle from 0 to 100 shifts it by 18, to 30 to 70.
void TextGenerator::AlignLineByInk(size_t firstQuad, int column, const Rect& r) {
    float inkMin = quads_[firstQuad].min.x, inkMax = quads_[firstQuad].max.x;
    for (size_t i = firstQuad; i < quads_.size(); ++i) {
        inkMin = std::min(inkMin, quads_[i].min.x);
        inkMax = std::max(inkMax, quads_[i].max.x);
    }
    const float shift = column == 0   ? r.x - inkMin
                        : column == 1 ? r.x + (r.width - (inkMax - inkMin)) / 2 - inkMin
                                      : r.xMax() - inkMax;
    for (size_t i = firstQuad; i < quads_.size(); ++i) {
        quads_[i].min.x += shift;
        quads_[i].max.x += shift;
    }
}

// Appends to quads_ and lines_, which Populate has cleared, and uses the same baseSize the lines
// were broken at, so that pen positions agree with the line widths.
void TextGenerator::Emit(const std::vector<Line>& lines, float baseSize, const TextGenerationSettings& settings) {
    const Rect& r = settings.rect;
    const int anchor = static_cast<int>(settings.alignment);
    // Relies on the order of TextAnchor, three columns to a row: LowerCenter is 7, so column 1 and
    // row 2.
    const int column = anchor % 3, row = anchor / 3;
    const float total = TotalHeight(lines, settings.lineSpacing);
    // Top of the text block with y up. In a rectangle from 0 to 100 with 40 of text it is 100, 70
    // or 40 for the upper, middle and lower rows.
    float top = row == 0 ? r.yMax() : row == 1 ? r.y + r.height / 2 + total / 2 : r.y + total;
    const bool truncate = settings.verticalOverflow == VerticalWrapMode::Truncate;
    const float ppu = settings.pixelsPerUnit > 0 ? settings.pixelsPerUnit : 1.0f;
    const Vector2 solid = GlyphAtlas::SolidUV();
    GlyphAtlas& atlas = GlyphAtlas::Instance();

    float y = top;
    float used = 0;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        TextLineInfo info;
        if (line.firstCluster < static_cast<int>(clusters_.size())) {
            const StyledChar& c = chars_[clusters_[line.firstCluster].firstChar];
            info.startCharIdx = c.sourceIndex;
            info.startByte = c.byteOffset;
        } else {
            info.startCharIdx = chars_.empty() ? 0 : chars_.back().sourceIndex + 1;
            info.startByte = static_cast<int>(preparedText_.size());
        }
        // Recorded before the visibility test is applied, so lines() includes lines that
        // truncation leaves undrawn.
        info.topY = y;
        info.height = line.height;
        info.width = line.width;
        lines_.push_back(info);

        // Distance from the block's top to this line's bottom. Under Truncate a line is drawn
        // whole or not at all: with lines of 20 in a height of 50, the sums 20 and 40 pass and 60
        // does not.
        used += line.height;
        const bool visible = !truncate || used <= r.height + kFitSlack;
        const float baseline = y - line.ascent;
        float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - line.width) / 2 : r.xMax() - line.width;
        const size_t lineQuads = quads_.size();
        for (int c = line.firstCluster; visible && c < line.endCluster; ++c) {
            const Cluster& cl = clusters_[c];
            if (cl.newline)
                continue;
            const StyledChar& sc = chars_[cl.firstChar];
            const float size = CharSize(cl.firstChar, baseSize);
            // A colour tag replaces red, green and blue but multiplies alpha, so fading the
            // element fades its tagged text as well.
            Color color = sc.style.hasColor ? Color(sc.style.color.r, sc.style.color.g, sc.style.color.b,
                                                    sc.style.color.a * settings.color.a)
                                            : settings.color;
            float pen = x;
            const int pixelSize = std::max(1, static_cast<int>(std::lround(size * ppu)));
            for (const ShapedGlyph& g : cl.glyphs) {
                if (!cl.space && g.face) {
                    const AtlasGlyph& ag = atlas.Get(g.face, g.glyph, pixelSize, sc.style.bold, sc.style.italic);
                    if (ag.page >= 0) {
                        // Converts bitmap pixels to layout units and makes up for the whole-number
                        // pixel size and its cap. Size 14 at 2 pixels per unit is rasterised at 28
                        // and scaled by 0.5; size 14.3 at 1 is rasterised at 14 and stretched by
                        // about 1.02.
                        const float k = size * ppu / std::min(pixelSize, GlyphAtlas::kMaxPixelSize) / ppu;
                        TextGlyphQuad q;
                        q.min = {pen + g.offsetX * size + ag.bearingX * k,
                                 baseline + g.offsetY * size + (ag.bearingY - ag.height) * k};
                        q.max = {q.min.x + ag.width * k, q.min.y + ag.height * k};
                        const float inv = 1.0f / GlyphAtlas::kPageSize;
                        q.uvMin = {ag.x * inv, ag.y * inv};
                        q.uvMax = {(ag.x + ag.width) * inv, (ag.y + ag.height) * inv};
                        q.page = ag.page;
                        q.color = color;
                        q.charIndex = sc.sourceIndex;
                        quads_.push_back(q);
                    }
                }
                pen += g.advance * size;
            }
            // Spans the cluster's full advance, so bars of neighbouring clusters meet, and spaces
            // are underlined too.
            auto bar = [&](float centre, float thickness) {
                TextGlyphQuad q;
                q.min = {x, centre - thickness / 2};
                q.max = {pen, centre + thickness / 2};
                q.uvMin = q.uvMax = solid;
                q.page = 0;
                q.color = color;
                q.charIndex = sc.sourceIndex;
                quads_.push_back(q);
            };
            // Bars sample the solid spot of page 0, so that page must exist.
            if (atlas.pageCount() > 0) {
                if (sc.style.underline)
                    bar(baseline - 0.1f * size, std::max(0.06f * size, 1.0f / ppu));
                // The thickness is at least one window pixel: at size 10 and 1 pixel per unit, 0.6
                // is raised to 1.
                if (sc.style.strikethrough)
                    bar(baseline + 0.28f * size, std::max(0.06f * size, 1.0f / ppu));
            }
            x = pen;
        }
        // A hidden line or one of plain spaces adds no quads, and AlignLineByInk reads the first
        // one.
        if (settings.alignByGeometry && quads_.size() > lineQuads)
            AlignLineByInk(lineQuads, column, r);
        if (li + 1 < lines.size()) {
            y -= line.height * settings.lineSpacing;
            used += line.height * (settings.lineSpacing - 1);
        }
    }
}

void TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
    Prepare(text, settings);
    quads_.clear();
    lines_.clear();
    characterCount_ = static_cast<int>(chars_.size());
    baseSizeOfTags_ = settings.fontSize > 0 ? settings.fontSize : 1;
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    const float maxWidth = settings.rect.width;
    float size = settings.fontSize;
    std::vector<Line> lines;
    if (settings.resizeTextForBestFit) {
        // Width is checked even when wrapping, because a single cluster can be wider than the
        // rectangle. The vertical overflow mode is not consulted.
        auto fits = [&](float s, std::vector<Line>& out) {
            out = BreakLines(s, maxWidth, wrap);
            if (TotalHeight(out, settings.lineSpacing) > settings.rect.height + kFitSlack)
                return false;
            for (const Line& l : out)
                if (l.width > maxWidth + kFitSlack)
                    return false;
            return true;
        };
        // The clamps keep the range at 1 or above and not empty. If no size fits, the smallest one
        // is used.
        int lo = std::max(1, settings.resizeTextMinSize), hi = std::max(lo, settings.resizeTextMaxSize);
        int best = lo;
        std::vector<Line> candidate;
        // Binary search, which relies on larger sizes not fitting once a smaller one fails. For 10
        // to 40 with 18 the largest that fits, it tries 25, 17, 21, 19 and 18.
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            if (fits(static_cast<float>(mid), candidate)) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        size = static_cast<float>(best);
    }
    // Tested after the size search, so fontSizeUsed() is up to date for empty text as well.
    if (chars_.empty()) {
        fontSizeUsed_ = size;
        textHeight_ = textWidth_ = 0;
        return;  // an empty text has no lines
    }
    // Broken again at the chosen size, because candidate holds the lines of the last size tried,
    // which may not have fitted.
    lines = BreakLines(size, maxWidth, wrap);
    fontSizeUsed_ = size;
    textHeight_ = TotalHeight(lines, settings.lineSpacing);
    textWidth_ = 0;
    for (const Line& l : lines)
        textWidth_ = std::max(textWidth_, l.width);
    Emit(lines, size, settings);
}

// Newlines still split the text, and the widest line wins; the limit of 0 is ignored since
// wrapping is off. Both preferred sizes use fontSize even when best fit is on.
float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
    Prepare(text, settings);
    baseSizeOfTags_ = settings.fontSize > 0 ? settings.fontSize : 1;
    if (chars_.empty())
        return 0;
    float w = 0;
    for (const Line& l : BreakLines(settings.fontSize, 0, false))
        w = std::max(w, l.width);
    return w;
}

float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
    Prepare(text, settings);
    baseSizeOfTags_ = settings.fontSize > 0 ? settings.fontSize : 1;
    if (chars_.empty())
        return 0;
    bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    return TotalHeight(BreakLines(settings.fontSize, settings.rect.width, wrap), settings.lineSpacing);
}

}  // namespace engine
