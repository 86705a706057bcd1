// The first stage of the picture import: the SVG text read into a tree of XML elements with their attributes,
// character data and line numbers. Malformed XML, a root that is not "svg" and pictures beyond the size bounds
// are refused here, with the reason.
#pragma once

#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/data/XmlPullReader.h"

namespace PinseloPro::Vectrine {

struct SvgXmlNode {
    std::string name;  // qualified name as written
    std::vector<engine::XmlAttribute> attributes;
    std::vector<SvgXmlNode> children;
    std::string text;  // character data directly inside (the style sheet of a "style" element)
    int line = 1;

    // The attribute's value, or nullptr.
    const std::string* Attribute(std::string_view attributeName) const;
};

class SvgXmlTree {
  public:
    // Bounds that stop hostile input before the later stages spend time on it.
    static constexpr size_t maxTextBytes = 64u << 20;
    static constexpr size_t maxElements = 1u << 20;
    static constexpr size_t maxDepth = 256;

    // The root "svg" element and everything inside it. `stop` is checked at every element; a stop gives the
    // failure "The import was cancelled".
    static engine::Result<SvgXmlNode> Read(std::string_view svgText, std::stop_token stop = {});
};

}  // namespace PinseloPro::Vectrine
