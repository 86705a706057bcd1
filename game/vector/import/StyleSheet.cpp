// A small CSS reader: comments removed, at-rules skipped, one rule per selector of a selector list.
#include "game/vector/import/StyleSheet.h"

#include <algorithm>

#include "game/vector/attributes/SvgNumbers.h"

namespace PinseloPro::Vectrine {
namespace {

// Copies the sheet without its comments before any searching is done, so a brace, comma or
// semicolon inside a comment cannot split a rule. substr clamps its length near the end, which
// makes the two, three and four character looks ahead valid at the last byte.
std::string WithoutComments(std::string_view css) {
    std::string out;
    out.reserve(css.size());
    size_t i = 0;
    while (i < css.size()) {
        if (css.substr(i, 2) == "/*") {
            const size_t end = css.find("*/", i + 2);
            // An unclosed comment swallows the rest of the sheet; what was copied before it is
            // kept.
            if (end == std::string_view::npos)
                break;
            i = end + 2;
            continue;
        }
        // Markup comment openers and closers around a sheet are no CSS.
        if (css.substr(i, 4) == "<!--") {
            // Only the marker is dropped, so the rules between an opener and a closer are still
            // read.
            i += 4;
            continue;
        }
        if (css.substr(i, 3) == "-->") {
            i += 3;
            continue;
        }
        out += css[i++];
    }
    return out;
}

// Bytes from 0x80 up count as name characters, which keeps UTF-8 names whole. The cast is needed
// because char may be signed, and such bytes would then compare as negative.
bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

}  // namespace

// The returned views point into `text`, which must outlive them. Runs of blanks give no empty
// entries: " a  b " yields "a" and "b".
std::vector<std::string_view> StyleSheet::SplitClasses(std::string_view text) {
    std::vector<std::string_view> classes;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
            ++i;
        const size_t start = i;
        while (i < text.size() && !(text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
            ++i;
        if (i > start)
            classes.push_back(text.substr(start, i - start));
    }
    return classes;
}

// Pieces without a colon or without a name are dropped silently, so "fill:red; ;x" gives one
// declaration. The last one needs no semicolon. Repeated properties are all kept, in source order.
std::vector<CssDeclaration> StyleSheet::ParseDeclarations(std::string_view text) {
    std::vector<CssDeclaration> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view part = SvgNumbers::Trim(text.substr(start, end - start));
        start = end + 1;
        // Splits at the first colon only, so a value may contain further colons.
        const size_t colon = part.find(':');
        if (part.empty() || colon == std::string_view::npos)
            continue;
        std::string_view value = SvgNumbers::Trim(part.substr(colon + 1));
        // The flag is cut from the value: "red !important" is stored as "red".
        const size_t important = value.find("!important");
        if (important != std::string_view::npos)
            value = SvgNumbers::Trim(value.substr(0, important));
        const std::string_view name = SvgNumbers::Trim(part.substr(0, colon));
        if (!name.empty())
            out.push_back({std::string(name), std::string(value)});
    }
    return out;
}

// Reads one compound selector: an optional tag or *, then classes and ids without blanks between
// them. Weights add up, so "g.a.b" adds 1 + 100 + 100 = 201, while one id adds 10000. On false,
// `out` may be partly filled and must be discarded.
bool StyleSheet::ParseSelector(std::string_view text, Selector& out) {
    text = SvgNumbers::Trim(text);
    if (text.empty())
        return false;
    size_t i = 0;
    auto name = [&] {
        const size_t start = i;
        while (i < text.size() && IsNameChar(text[i]))
            ++i;
        return std::string(text.substr(start, i - start));
    };
    if (text[0] == '*') {
        out.tag = "*";
        // The star adds no specificity.
        ++i;
    } else if (IsNameChar(text[0])) {
        out.tag = name();
        out.specificity += 1;
    }
    while (i < text.size()) {
        const char c = text[i++];
        if (c == '.') {
            std::string cls = name();
            if (cls.empty())
                return false;
            out.classes.push_back(std::move(cls));
            out.specificity += 100;
        } else if (c == '#') {
            out.id = name();
            if (out.id.empty())
                return false;
            out.specificity += 10000;
        } else {
            return false;  // a combinator, pseudo-class or attribute selector
        }
    }
    return true;
}

// Appends to the rules already held, so several sheets can be added one after another. Returns
// descriptions of what was skipped. The views used here point into the local `css`; rules keep
// their own strings, since `css` ends with the call.
std::vector<std::string> StyleSheet::Add(std::string_view source) {
    std::vector<std::string> leftOut;
    const std::string css = WithoutComments(source);
    size_t i = 0;
    while (i < css.size()) {
        const size_t open = css.find('{', i);
        if (open == std::string::npos)
            break;
        const std::string_view prelude = SvgNumbers::Trim(std::string_view(css).substr(i, open - i));
        size_t close = css.find('}', open);
        // A last block without its closing brace runs to the end of the sheet.
        if (close == std::string::npos)
            close = css.size();
        if (!prelude.empty() && prelude.front() == '@') {
            // At-rules: a block of rules (@media) is skipped whole.
            int depth = 0;
            // Starts on the opening brace, so depth becomes 1 at once and returns to 0 at the
            // matching brace. In "@media print { g { } }" it goes 1, 2, 1, 0.
            size_t j = open;
            for (; j < css.size(); ++j) {
                if (css[j] == '{')
                    ++depth;
                else if (css[j] == '}' && --depth == 0)
                    break;
            }
            leftOut.push_back(std::string(prelude.substr(0, prelude.find_first_of(" \t\n"))) + " rule");
            i = j + 1;
            continue;
        }
        const std::vector<CssDeclaration> declarations =
            ParseDeclarations(std::string_view(css).substr(open + 1, close - open - 1));
        size_t from = 0;
        // `from` ends one past the prelude's size, which stops the loop; the empty piece after a
        // trailing comma is skipped below.
        while (from <= prelude.size()) {
            size_t comma = prelude.find(',', from);
            if (comma == std::string_view::npos)
                comma = prelude.size();
            const std::string_view one = SvgNumbers::Trim(prelude.substr(from, comma - from));
            from = comma + 1;
            if (one.empty())
                continue;
            Rule rule;
            if (!ParseSelector(one, rule.selector)) {
                leftOut.push_back("selector \"" + std::string(one) + "\"");
                // Only this selector is lost; others in the same list still get their rule.
                continue;
            }
            rule.declarations = declarations;
            // Numbering continues across calls, so at equal specificity a later sheet's rule sorts
            // after an earlier one's.
            rule.order = rules_.size();
            rules_.push_back(std::move(rule));
        }
        i = close + 1;
    }
    return leftOut;
}

// Returns the declarations of the matching rules, weakest rule first. Properties are not merged:
// if "g" sets fill to red and ".a" sets it to blue, a g of class a gets red, then blue, and the
// later entry is the stronger.
std::vector<CssDeclaration> StyleSheet::Match(std::string_view tag, std::string_view id,
                                              const std::vector<std::string_view>& classes) const {
    std::vector<const Rule*> matched;
    for (const Rule& rule : rules_) {
        const Selector& s = rule.selector;
        // A part the selector leaves empty puts no condition on the element.
        if (!s.tag.empty() && s.tag != "*" && s.tag != tag)
            continue;
        if (!s.id.empty() && s.id != id)
            continue;
        // The element may have more classes than the selector names; a selector without classes
        // passes here.
        const bool allClasses = std::all_of(s.classes.begin(), s.classes.end(), [&](const std::string& wanted) {
            return std::find(classes.begin(), classes.end(), wanted) != classes.end();
        });
        if (allClasses)
            matched.push_back(&rule);
    }
    std::stable_sort(matched.begin(), matched.end(), [](const Rule* a, const Rule* b) {
        return a->selector.specificity != b->selector.specificity ? a->selector.specificity < b->selector.specificity
                                                                  : a->order < b->order;
    });
    std::vector<CssDeclaration> out;
    for (const Rule* rule : matched)
        out.insert(out.end(), rule->declarations.begin(), rule->declarations.end());
    return out;
}

}  // namespace PinseloPro::Vectrine
