// The rules of a picture's <style> sheets: selectors of one element (type, ".class", "#id", "*" and their
// compounds such as "path.st0"), matched in the usual precedence: higher specificity first wins over lower, and
// among equals the later rule. Selectors with combinators, pseudo-classes or attributes are left out (reported).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace PinseloPro::Vectrine {

struct CssDeclaration {
    std::string name;
    std::string value;
};

class StyleSheet {
  public:
    // Adds the rules of one sheet's text. Returns the selectors and at-rules that were left out.
    std::vector<std::string> Add(std::string_view css);

    // The declarations that apply to an element, lowest precedence first, so that applying them in order lets the
    // winning one come last.
    std::vector<CssDeclaration> Match(std::string_view tag, std::string_view id,
                                      const std::vector<std::string_view>& classes) const;

    // "name: value; ..." into declarations, trimmed; "!important" is dropped.
    static std::vector<CssDeclaration> ParseDeclarations(std::string_view text);
    // The white-space separated classes of a class attribute.
    static std::vector<std::string_view> SplitClasses(std::string_view text);

    bool empty() const { return rules_.empty(); }

  private:
    struct Selector {
        std::string tag;  // empty or "*" for any
        std::string id;
        std::vector<std::string> classes;
        int specificity = 0;  // id 10000, class 100, type 1
    };
    struct Rule {
        Selector selector;
        std::vector<CssDeclaration> declarations;
        size_t order = 0;
    };
    static bool ParseSelector(std::string_view text, Selector& out);
    std::vector<Rule> rules_;
};

}  // namespace PinseloPro::Vectrine
