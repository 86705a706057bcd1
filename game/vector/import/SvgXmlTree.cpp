// Reads the pull reader's stream into a tree; elements nest on an explicit stack, never by recursion.
#include "game/vector/import/SvgXmlTree.h"

namespace PinseloPro::Vectrine {

// Names are compared as written, prefix and case included, and the first match wins. The pointer
// refers into this node, so it must not outlive the node or a change to its attributes.
const std::string* SvgXmlNode::Attribute(std::string_view attributeName) const {
    for (const engine::XmlAttribute& attribute : attributes) {
        if (attribute.name == attributeName)
            return &attribute.value;
    }
    return nullptr;
}

engine::Result<SvgXmlNode> SvgXmlTree::Read(std::string_view svgText, std::stop_token stop) {
    if (svgText.empty())
        return engine::Status::Fail("SVG data was null or empty");
    if (svgText.size() > maxTextBytes)
        return engine::Status::Fail("The picture is larger than " + std::to_string(maxTextBytes >> 20) + " MB");
    engine::XmlPullReader reader(svgText);
    SvgXmlNode root;
    // The path from the root to the innermost open element. A node's children grow only while that
    // node is last here, so a reallocation of the vector moves closed siblings and leaves these
    // pointers valid.
    std::vector<SvgXmlNode*> open;
    size_t elements = 0;
    while (reader.Read()) {
        if (stop.stop_requested())
            return engine::Status::Fail("The import was cancelled");
        if (!open.empty())
            open.back()->text += reader.text();
        if (reader.nodeType() == engine::XmlNodeType::StartElement) {
            if (++elements > maxElements)
                return engine::Status::Fail("The picture has more than " + std::to_string(maxElements) + " elements");
            SvgXmlNode* node = nullptr;
            if (open.empty()) {
                if (reader.name() != "svg") {
                    return engine::Status::Fail("The picture's root element is \"" + reader.name() +
                                                "\", not \"svg\" (line " + std::to_string(reader.lineNumber()) + ")");
                }
                node = &root;
            } else {
                // The root has depth 1, so depth 256 is accepted and 257 is refused, even for an
                // empty element.
                if (open.size() >= maxDepth) {
                    return engine::Status::Fail("Elements are nested deeper than " + std::to_string(maxDepth) +
                                                " (line " + std::to_string(reader.lineNumber()) + ")");
                }
                node = &open.back()->children.emplace_back();
            }
            node->name = reader.name();
            node->attributes = reader.attributes();
            node->line = reader.lineNumber();
            // An empty element gets no end node to pop it; pushed, it would take its following
            // siblings as children.
            if (!reader.isEmptyElement())
                open.push_back(node);
        } else if (reader.nodeType() == engine::XmlNodeType::EndElement) {
            if (!open.empty())
                open.pop_back();
        }
    }
    // The loop ends both at the end of the text and on malformed XML; the node type tells the two
    // apart.
    if (reader.nodeType() == engine::XmlNodeType::Error)
        return engine::Status::Fail(reader.error());
    return root;
}

}  // namespace PinseloPro::Vectrine
