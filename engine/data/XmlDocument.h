// An XML document as a value: parse from text, build, walk and serialise back to text (pugixml underneath).
// Attribute order is kept as written; comments, processing instructions and the declaration are not kept.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "engine/core/Result.h"

namespace engine {

// How a document is written as text. Every form is UTF-8 without a byte-order mark.
struct XmlWriteOptions {
    bool indent = true;        // one element per line, two spaces per level; false: everything on one line
    bool declaration = false;  // start with <?xml version="1.0" encoding="utf-8"?>
};

class XmlDocument {
  public:
    // Element levels a parsed document may have (the root is level 1); deeper text is refused.
    static constexpr std::size_t kMaxDepth = 256;
    // Past this depth ToText writes without indentation, which would otherwise grow with the square of the depth.
    static constexpr std::size_t kMaxIndentDepth = 64;

    // An empty document: no root element yet.
    XmlDocument() = default;
    XmlDocument(const XmlDocument& other);
    XmlDocument& operator=(const XmlDocument& other);
    XmlDocument(XmlDocument&& other) noexcept;
    XmlDocument& operator=(XmlDocument&& other) noexcept;
    ~XmlDocument() = default;

    // A document holding only an empty root element of this name.
    static XmlDocument WithRoot(std::string_view rootName);

    // Parses UTF-8 XML text (a leading byte-order mark is skipped). Fails with the line and column of the first
    // error, or when the text holds no root element, more than one, or elements nested deeper than kMaxDepth.
    // White space between elements is not kept;
    // stray text outside the root element is dropped.
    static Result<XmlDocument> Parse(std::string_view text);
    // Reads and parses a plain XML file; fails when the file is missing or does not parse.
    static Result<XmlDocument> LoadFile(const std::filesystem::path& file);
    // Parses a built-in text resource by its resource path without extension ("DataFiles/UserData").
    static Result<XmlDocument> LoadResource(std::string_view resourcePath);

    // The document as text. Without options: indented and without an XML declaration.
    std::string ToText(const XmlWriteOptions& options = {}) const;
    // Writes ToText(options) to a file atomically (the old file stays whole when the write fails).
    Status SaveFile(const std::filesystem::path& file, const XmlWriteOptions& options = {}) const;

    // The root element; a null node (tests false) when the document has none.
    pugi::xml_node Root() const { return document_.document_element(); }
    bool HasRoot() const { return static_cast<bool>(Root()); }
    // The document node above the root, for building a root into an empty document.
    pugi::xml_node DocumentNode() const { return document_; }

    // Same tree: element names, attributes (names, values and order), text and children in order.
    bool operator==(const XmlDocument& other) const;

  private:
    pugi::xml_document document_;
};

}  // namespace engine
