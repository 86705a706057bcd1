/*
 * Turns marked-up UTF-8 text into a flat list of characters, each carrying its full style and its
 * position in the source. Parse walks the decoded code points, hands the text between angle
 * brackets to ReadTag, and keeps a stack of styles whose top applies to the next character.
 * ReadTag answers with kind None for whatever it does not accept, and Parse then emits those
 * characters as ordinary text. Tags left open simply stay in force to the end of the text.
 */
#include "engine/text/RichText.h"

#include <cctype>
#include <charconv>
#include <string>

#include "engine/core/Strings.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

enum class TagKind { None, Bold, Italic, Underline, Strike, Color, Size, Break };

// A parsed tag. The colour and size are filled in for opening tags of those kinds alone; a closing
// tag needs just its kind.
struct Tag {
    TagKind kind = TagKind::None;
    bool closing = false;
    Color color;
    float size = 0;
};

// Reads the tag whose text (without the angle brackets) is `body`.
Tag ReadTag(std::string_view body) {
    Tag tag;
    if (!body.empty() && body[0] == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    std::string_view name = body, value;
    // Splits at the first equals sign and strips one pair of matching quotes: color="red" gives
    // the name color and the value red. A lone or mismatched quote stays in the value and makes a
    // colour or size fail to parse.
    if (size_t eq = body.find('='); eq != std::string_view::npos) {
        name = body.substr(0, eq);
        value = body.substr(eq + 1);
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
    }
    std::string n = engine::ToLowerAscii(name);
    // A closing tag carries no value, so /color=red is rejected and shown as text.
    if (tag.closing && !value.empty())
        return {};
    if (n == "b")
        tag.kind = TagKind::Bold;
    else if (n == "i")
        tag.kind = TagKind::Italic;
    else if (n == "u")
        tag.kind = TagKind::Underline;
    else if (n == "s")
        tag.kind = TagKind::Strike;
    else if (n == "br" && !tag.closing)
        tag.kind = TagKind::Break;
    else if (n == "color") {
        // An opening colour tag without a readable value is rejected, since ParseColor fails on an
        // empty string; a closing one has nothing to parse.
        if (!tag.closing && !RichText::ParseColor(value, tag.color))
            return {};
        tag.kind = TagKind::Color;
    } else if (n == "size") {
        if (!tag.closing) {
            std::string v(value);
            if (!v.empty() && v.back() == '%')
                return {};  // relative sizes are not part of the markup
            float size = 0;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
            // The number must use up the whole value and be positive: 12.5 passes, while 12px
            // stops at the p and is rejected, as are 0 and an empty value.
            if (ec != std::errc() || end != v.data() + v.size() || size <= 0)
                return {};
            tag.size = size;
        }
        tag.kind = TagKind::Size;
    }
    // The plain style tags take no value, so b=1 stays as text.
    if (!value.empty() && (tag.kind == TagKind::Bold || tag.kind == TagKind::Italic || tag.kind == TagKind::Underline ||
                           tag.kind == TagKind::Strike))
        return {};
    return tag;
}

}  // namespace

// Accepts three, four, six or eight hex digits after a hash sign, or a colour name in either
// letter case. The output is written just before returning true, so a failed parse leaves it
// untouched.
bool RichText::ParseColor(std::string_view value, Color& out) {
    if (value.empty())
        return false;
    if (value[0] == '#') {
        std::string_view hex = value.substr(1);
        int digits[8];
        // Reads at most the eight digits the array can hold; a longer string is turned down by the
        // length checks below.
        for (size_t i = 0; i < hex.size() && i < 8; ++i)
            if ((digits[i] = HexDigitValue(hex[i])) < 0)
                return false;
        if (hex.size() == 3 || hex.size() == 4) {
            float ch[4] = {1, 1, 1, 1};
            // A single digit is doubled, which is the same as multiplying by 17: F becomes 255 and
            // 8 becomes 136, so F80 gives 1, 0.533 and 0. Alpha stays 1 unless a fourth digit sets
            // it.
            for (size_t i = 0; i < hex.size(); ++i)
                ch[i] = (digits[i] * 17) / 255.0f;
            out = {ch[0], ch[1], ch[2], ch[3]};
            return true;
        }
        if (hex.size() == 6 || hex.size() == 8) {
            float ch[4] = {1, 1, 1, 1};
            // Two digits form one channel: 80 is 8 * 16 + 0 = 128, or about 0.502. Six digits fill
            // three channels and leave alpha at 1.
            for (size_t i = 0; i < hex.size() / 2; ++i)
                ch[i] = (digits[2 * i] * 16 + digits[2 * i + 1]) / 255.0f;
            out = {ch[0], ch[1], ch[2], ch[3]};
            return true;
        }
        return false;
    }
    struct Named {
        const char* name;
        Color color;
    };
    static const Named kNames[] = {
        {"black", {0, 0, 0}},
        {"blue", {0, 0, 1}},
        {"brown", {0.647f, 0.165f, 0.165f}},
        {"cyan", {0, 1, 1}},
        {"darkblue", {0, 0, 0.627f}},
        {"fuchsia", {1, 0, 1}},
        {"green", {0, 0.502f, 0}},
        {"grey", {0.502f, 0.502f, 0.502f}},
        {"gray", {0.502f, 0.502f, 0.502f}},
        {"lightblue", {0.678f, 0.847f, 0.902f}},
        {"lime", {0, 1, 0}},
        {"magenta", {1, 0, 1}},
        {"maroon", {0.502f, 0, 0}},
        {"navy", {0, 0, 0.502f}},
        {"olive", {0.502f, 0.502f, 0}},
        {"orange", {1, 0.647f, 0}},
        {"purple", {0.502f, 0, 0.502f}},
        {"red", {1, 0, 0}},
        {"silver", {0.753f, 0.753f, 0.753f}},
        {"teal", {0, 0.502f, 0.502f}},
        {"white", {1, 1, 1}},
        {"yellow", {1, 0.922f, 0.016f}},
    };
    std::string n = engine::ToLowerAscii(value);
    for (const Named& named : kNames)
        if (n == named.name) {
            out = named.color;
            return true;
        }
    return false;
}

std::vector<StyledChar> RichText::Parse(std::string_view text, bool markup, const TextStyle& base) {
    std::vector<CodePoint> cps = Utf8::Decode(text);
    std::vector<StyledChar> out;
    out.reserve(cps.size());
    // The stack holds one entry more than the list of open tags: the base style at the bottom,
    // then the style in force after each opened tag. The base is not tied to a tag, so no closing
    // tag can remove it and back() is valid throughout.
    std::vector<TextStyle> stack{base};
    std::vector<TagKind> open;
    for (size_t i = 0; i < cps.size(); ++i) {
        const CodePoint& c = cps[i];
        if (markup && c.value == '<') {
            // The search also stops at another opening bracket, so a stray one stays text without
            // swallowing the real tag after it.
            size_t close = i + 1;
            while (close < cps.size() && cps[close].value != '>' && cps[close].value != '<')
                ++close;
            if (close < cps.size() && cps[close].value == '>') {
                // Indices count code points but the slice is in bytes, hence the byte offsets:
                // brackets at bytes 5 and 7 give a body of one byte starting at 6.
                std::string_view body = text.substr(c.byteOffset + 1, cps[close].byteOffset - c.byteOffset - 1);
                Tag tag = ReadTag(body);
                if (tag.kind == TagKind::Break) {
                    // The line break takes the position of the tag's opening bracket, so it still
                    // maps back to the source.
                    out.push_back({U'\n', static_cast<int>(i), c.byteOffset, stack.back()});
                    // Lands on the closing bracket; the loop's own increment then steps past it.
                    i = close;
                    continue;
                }
                if (tag.kind != TagKind::None && !tag.closing) {
                    // Starts from a copy of the current style, so nested tags add up: italic
                    // inside bold is both.
                    TextStyle s = stack.back();
                    switch (tag.kind) {
                        case TagKind::Bold:
                            s.bold = true;
                            break;
                        case TagKind::Italic:
                            s.italic = true;
                            break;
                        case TagKind::Underline:
                            s.underline = true;
                            break;
                        case TagKind::Strike:
                            s.strikethrough = true;
                            break;
                        case TagKind::Color:
                            s.hasColor = true;
                            s.color = tag.color;
                            break;
                        case TagKind::Size:
                            s.size = tag.size;
                            break;
                        default:
                            break;
                    }
                    stack.push_back(s);
                    open.push_back(tag.kind);
                    i = close;
                    continue;
                }
                if (tag.kind != TagKind::None && tag.closing) {
                    // Closes the innermost open tag of its kind, with the ones opened inside it.
                    for (size_t k = open.size(); k-- > 0;)
                        if (open[k] == tag.kind) {
                            // With bold, italic and underline open, closing italic finds k = 1:
                            // one open tag and two styles remain, the base and the bold one. The
                            // underline opened inside it ends as well.
                            open.resize(k);
                            stack.resize(k + 1);
                            break;
                        }
                    // A closing tag with no open partner is dropped from the output too, without
                    // changing the style.
                    i = close;
                    continue;
                }
            }
        }
        // Reached by plain characters and by the opening bracket of a rejected tag, whose
        // remaining characters follow in later rounds.
        out.push_back({c.value, static_cast<int>(i), c.byteOffset, stack.back()});
    }
    return out;
}

}  // namespace engine
