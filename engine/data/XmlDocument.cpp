#include "engine/data/XmlDocument.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <utility>

#include "engine/data/XmlNodes.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Resources.h"

namespace engine {
namespace {

// Line and column (both from 1) of a byte offset, for parse error messages.
std::pair<int, int> LineAndColumn(std::string_view text, std::ptrdiff_t offset) {
    int line = 1;
    int column = 1;
    const auto end = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, offset));
    for (std::size_t i = 0; i < end && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

}  // namespace

XmlDocument::XmlDocument(const XmlDocument& other) {
    document_.reset(other.document_);
}

XmlDocument& XmlDocument::operator=(const XmlDocument& other) {
    if (this != &other) {
        document_.reset(other.document_);
    }
    return *this;
}

XmlDocument::XmlDocument(XmlDocument&& other) noexcept : document_(std::move(other.document_)) {}

XmlDocument& XmlDocument::operator=(XmlDocument&& other) noexcept {
    document_ = std::move(other.document_);
    return *this;
}

XmlDocument XmlDocument::WithRoot(std::string_view rootName) {
    XmlDocument document;
    document.document_.append_child(std::string(rootName).c_str());
    return document;
}

Result<XmlDocument> XmlDocument::Parse(std::string_view text) {
    XmlDocument document;
    // parse_default keeps element text and entity escapes; it drops comments, processing instructions, the
    // declaration and white-space-only text, so indentation never becomes part of the tree.
    const pugi::xml_parse_result parsed =
        document.document_.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (parsed.status == pugi::status_no_document_element) {
        return Status::Fail("XML parse error: no root element");
    }
    if (!parsed) {
        const auto [line, column] = LineAndColumn(text, parsed.offset);
        std::ostringstream error;
        error << "XML parse error at line " << line << " column " << column << ": " << parsed.description();
        return Status::Fail(error.str());
    }
    if (CountChildren(document.document_) > 1) {
        return Status::Fail("XML parse error: more than one root element");
    }
    if (TreeDepth(document.document_) > kMaxDepth) {
        return Status::Fail("XML parse error: elements nested deeper than " + std::to_string(kMaxDepth));
    }
    return document;
}

Result<XmlDocument> XmlDocument::LoadFile(const std::filesystem::path& file) {
    std::optional<std::string> text = ReadFileText(file);
    if (!text) {
        return Status::Fail("cannot read " + file.string());
    }
    Result<XmlDocument> document = Parse(*text);
    if (!document) {
        return Status::Fail(file.string() + ": " + document.error());
    }
    return document;
}

Result<XmlDocument> XmlDocument::LoadResource(std::string_view resourcePath) {
    std::optional<std::string> text = Resources::LoadText(resourcePath);
    if (!text) {
        return Status::Fail("no built-in resource " + std::string(resourcePath));
    }
    Result<XmlDocument> document = Parse(*text);
    if (!document) {
        return Status::Fail(std::string(resourcePath) + ": " + document.error());
    }
    return document;
}

std::string XmlDocument::ToText(const XmlWriteOptions& options) const {
    std::ostringstream out;
    if (options.declaration) {
        out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
        if (options.indent) {
            out << '\n';
        }
    }
    const bool indent = options.indent && TreeDepth(document_) <= kMaxIndentDepth;
    const unsigned int flags = indent ? pugi::format_indent : pugi::format_raw;
    // Top-level nodes one by one, so that a declaration node added by a builder is never written twice.
    for (pugi::xml_node node : document_.children()) {
        if (node.type() != pugi::node_declaration) {
            node.print(out, "  ", flags, pugi::encoding_utf8);
        }
    }
    return out.str();
}

Status XmlDocument::SaveFile(const std::filesystem::path& file, const XmlWriteOptions& options) const {
    return WriteFileAtomic(file, ToText(options));
}

bool XmlDocument::operator==(const XmlDocument& other) const {
    return SameTree(document_, other.document_);
}

}  // namespace engine
