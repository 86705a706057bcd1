// Hand-written XML scanner: well-formedness of tags, attributes, references and nesting; no DTD processing.
#include "engine/data/XmlPullReader.h"

#include "engine/text/Utf8.h"

#include <cstdint>

namespace engine {
namespace {

bool IsXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool IsNameStart(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
}
bool IsNameChar(unsigned char c) {
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Characters that XML 1.0 allows in a document (section 2.2).
bool IsXmlChar(std::uint32_t cp) {
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) || (cp >= 0xE000 && cp <= 0xFFFD) ||
           (cp >= 0x10000 && cp <= 0x10FFFF);
}

}  // namespace

XmlPullReader::XmlPullReader(std::string_view text) : text_(text) {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF")
        pos_ = 3;
}

bool XmlPullReader::Fail(const std::string& what) {
    return Fail(what, line_);
}

bool XmlPullReader::Fail(const std::string& what, int line) {
    type_ = XmlNodeType::Error;
    nodeLine_ = line;
    attributes_.clear();
    error_ = "XML error at line " + std::to_string(line) + ": " + what;
    return false;
}

void XmlPullReader::Advance(size_t count) {
    for (size_t k = 0; k < count && pos_ < text_.size(); ++k) {
        const char c = text_[pos_++];
        // Line ends are LF, CR LF or a lone CR (XML section 2.11).
        if (c == '\n' || (c == '\r' && Peek() != '\n'))
            ++line_;
    }
}

void XmlPullReader::SkipSpace() {
    while (!AtEnd() && IsXmlSpace(Peek()))
        Advance();
}

bool XmlPullReader::CheckCharacter(unsigned char c) {
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
        return Fail("character " + std::to_string(c) + " is not allowed");
    return true;
}

bool XmlPullReader::ReadName(std::string& out) {
    out.clear();
    if (AtEnd() || !IsNameStart(static_cast<unsigned char>(Peek())))
        return false;
    const size_t start = pos_;
    while (!AtEnd() && IsNameChar(static_cast<unsigned char>(Peek())))
        ++pos_;  // names hold no line ends
    out.assign(text_.substr(start, pos_ - start));
    return true;
}

bool XmlPullReader::SkipUntil(std::string_view terminator, const char* what) {
    const int startLine = line_;
    const size_t found = text_.find(terminator, pos_);
    if (found == std::string_view::npos)
        return Fail(std::string("unterminated ") + what, startLine);
    while (pos_ < found) {
        if (!CheckCharacter(static_cast<unsigned char>(Peek())))
            return false;
        Advance();
    }
    Advance(terminator.size());
    return true;
}

bool XmlPullReader::SkipDocumentType() {
    // The document type and its internal subset are skipped unread: no entity they declare is used.
    const int startLine = line_;
    Advance(9);  // "<!DOCTYPE"
    int brackets = 0;
    while (!AtEnd()) {
        const char c = Peek();
        if (c == '"' || c == '\'') {
            Advance();
            while (!AtEnd() && Peek() != c)
                Advance();
            if (AtEnd())
                break;
            Advance();
        } else if (StartsWith("<!--")) {
            if (!SkipUntil("-->", "comment"))
                return false;
        } else if (c == '[') {
            ++brackets;
            Advance();
        } else if (c == ']') {
            --brackets;
            Advance();
        } else if (c == '>' && brackets <= 0) {
            Advance();
            return true;
        } else {
            Advance();
        }
    }
    return Fail("unterminated document type", startLine);
}

bool XmlPullReader::ReadReference(std::string& out) {
    Advance();  // '&'
    if (Peek() == '#') {
        Advance();
        const bool hex = Peek() == 'x';
        if (hex)
            Advance();
        std::uint32_t cp = 0;
        int digits = 0;
        while (!AtEnd() && Peek() != ';') {
            const char c = Peek();
            int d = -1;
            if (c >= '0' && c <= '9')
                d = c - '0';
            if (hex && c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            if (hex && c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            if (d < 0)
                return Fail("invalid character reference");
            if (cp <= 0x10FFFF)
                cp = cp * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
            ++digits;
            Advance();
        }
        if (AtEnd() || digits == 0 || !IsXmlChar(cp))
            return Fail("invalid character reference");
        Advance();  // ';'
        Utf8::Append(out, cp);
        return true;
    }
    std::string entity;
    if (!ReadName(entity) || Peek() != ';')
        return Fail("'&' that does not begin a reference");
    Advance();
    if (entity == "lt") {
        out += '<';
    } else if (entity == "gt") {
        out += '>';
    } else if (entity == "amp") {
        out += '&';
    } else if (entity == "quot") {
        out += '"';
    } else if (entity == "apos") {
        out += '\'';
    } else {
        return Fail("reference to undeclared entity '" + entity + "'");
    }
    return true;
}

bool XmlPullReader::ReadAttributeValue(std::string& out) {
    out.clear();
    const char quote = Peek();
    if (quote != '"' && quote != '\'')
        return Fail("attribute value without quotes");
    Advance();
    while (true) {
        if (AtEnd())
            return Fail("unterminated attribute value");
        const char c = Peek();
        if (c == quote)
            break;
        if (c == '<')
            return Fail("'<' inside an attribute value");
        if (c == '&') {
            if (!ReadReference(out))
                return false;
            continue;
        }
        if (!CheckCharacter(static_cast<unsigned char>(c)))
            return false;
        // Attribute-value normalisation (XML section 3.3.3): a line end or tab becomes one space.
        if (c == '\r' && Peek(1) == '\n')
            Advance();
        out += IsXmlSpace(c) ? ' ' : c;
        Advance();
    }
    Advance();  // closing quote
    return true;
}

bool XmlPullReader::ReadStartTag() {
    const int tagLine = line_;
    Advance();  // '<'
    std::string tag;
    if (!ReadName(tag))
        return Fail("invalid element name");
    if (open_.empty() && rootSeen_)
        return Fail("a second root element '" + tag + "'", tagLine);
    std::vector<XmlAttribute> attributes;
    bool empty = false;
    while (true) {
        const size_t before = pos_;
        SkipSpace();
        if (AtEnd())
            return Fail("unterminated start tag '" + tag + "'", tagLine);
        if (Peek() == '/') {
            if (Peek(1) != '>')
                return Fail("'/' inside start tag '" + tag + "'");
            Advance(2);
            empty = true;
            break;
        }
        if (Peek() == '>') {
            Advance();
            break;
        }
        if (pos_ == before)
            return Fail("white space missing before an attribute of '" + tag + "'");
        XmlAttribute attribute;
        attribute.line = line_;
        if (!ReadName(attribute.name))
            return Fail("invalid attribute name in '" + tag + "'");
        SkipSpace();
        if (Peek() != '=')
            return Fail("attribute '" + attribute.name + "' without a value");
        Advance();
        SkipSpace();
        if (!ReadAttributeValue(attribute.value))
            return false;
        for (const XmlAttribute& other : attributes) {
            if (other.name == attribute.name)
                return Fail("attribute '" + attribute.name + "' given twice");
        }
        attributes.push_back(std::move(attribute));
    }
    type_ = XmlNodeType::StartElement;
    nodeLine_ = tagLine;
    name_ = std::move(tag);
    empty_ = empty;
    attributes_ = std::move(attributes);
    rootSeen_ = true;
    if (!empty)
        open_.push_back(name_);
    return true;
}

bool XmlPullReader::ReadEndTag() {
    const int tagLine = line_;
    Advance(2);  // "</"
    std::string tag;
    if (!ReadName(tag))
        return Fail("invalid end tag name");
    SkipSpace();
    if (Peek() != '>')
        return Fail("unterminated end tag '" + tag + "'", tagLine);
    Advance();
    if (open_.empty())
        return Fail("end tag '" + tag + "' without a start tag", tagLine);
    if (open_.back() != tag) {
        return Fail("end tag '" + tag + "' does not match start tag '" + open_.back() + "'", tagLine);
    }
    open_.pop_back();
    type_ = XmlNodeType::EndElement;
    nodeLine_ = tagLine;
    name_ = std::move(tag);
    empty_ = false;
    attributes_.clear();
    return true;
}

bool XmlPullReader::ReadText() {
    while (!AtEnd() && Peek() != '<') {
        const char c = Peek();
        if (c == '&') {
            if (open_.empty())
                return Fail("text outside the root element");
            if (!ReadReference(text_content_))
                return false;
            continue;
        }
        if (!IsXmlSpace(c) && open_.empty())
            return Fail("text outside the root element");
        if (!CheckCharacter(static_cast<unsigned char>(c)))
            return false;
        if (!open_.empty())
            text_content_ += c;
        Advance();
    }
    return true;
}

bool XmlPullReader::Read() {
    if (type_ == XmlNodeType::Error || type_ == XmlNodeType::EndOfDocument)
        return false;
    text_content_.clear();
    while (true) {
        if (AtEnd()) {
            if (!open_.empty())
                return Fail("the text ends inside element '" + open_.back() + "'");
            if (!rootSeen_)
                return Fail("no root element");
            type_ = XmlNodeType::EndOfDocument;
            nodeLine_ = line_;
            attributes_.clear();
            return false;
        }
        if (Peek() != '<') {
            if (!ReadText())
                return false;
            continue;
        }
        if (StartsWith("<?")) {
            if (!SkipUntil("?>", "processing instruction"))
                return false;
        } else if (StartsWith("<!--")) {
            if (!SkipUntil("-->", "comment"))
                return false;
        } else if (StartsWith("<![CDATA[")) {
            if (open_.empty())
                return Fail("CDATA outside the root element");
            const size_t start = pos_ + 9;
            if (!SkipUntil("]]>", "CDATA section"))
                return false;
            text_content_.append(text_.substr(start, pos_ - 3 - start));
        } else if (StartsWith("<!DOCTYPE")) {
            if (rootSeen_)
                return Fail("document type after the root element");
            if (!SkipDocumentType())
                return false;
        } else if (StartsWith("<!")) {
            return Fail("unknown markup declaration");
        } else if (StartsWith("</")) {
            return ReadEndTag();
        } else {
            return ReadStartTag();
        }
    }
}

}  // namespace engine
