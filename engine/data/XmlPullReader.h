// A small pull reader for XML documents such as the vector pictures: it reports element starts (with their
// attributes in document order and the empty-element flag) and element ends, one at a time, with line numbers.
// Text and CDATA are handed over with the node that follows them; comments, processing instructions and the
// document type are skipped; a DTD is never read and no
// external entity is fetched. On a malformed spot it stops with an error; every node before it was delivered.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct XmlAttribute {
    std::string name;   // qualified name as written ("xlink:href")
    std::string value;  // references replaced, white space normalised to spaces
    int line = 1;       // line on which the attribute's name starts
};

enum class XmlNodeType { None, StartElement, EndElement, EndOfDocument, Error };

class XmlPullReader {
  public:
    // The reader keeps a view of the text; the text must outlive it. UTF-8; a leading byte-order mark is skipped.
    explicit XmlPullReader(std::string_view text);

    // Moves to the next element start or end. False at the end of the document or at a malformed spot
    // (then nodeType() is Error and error() says what and where); further calls keep returning false.
    bool Read();

    XmlNodeType nodeType() const { return type_; }
    // Qualified name of the current element start or end.
    const std::string& name() const { return name_; }
    // True for "<a/>": no end node follows for it.
    bool isEmptyElement() const { return empty_; }
    // The current element start's attributes, in document order.
    const std::vector<XmlAttribute>& attributes() const { return attributes_; }
    // Line (from 1) where the current node begins; after an error, the line of the fault.
    int lineNumber() const { return nodeLine_; }
    // Number of elements open around the current position (the current start counts while it is open).
    int depth() const { return static_cast<int>(open_.size()); }
    // The character data (text and CDATA, references replaced) between the previous node and this one: at the
    // end of "<style>...</style>" the style sheet's text.
    const std::string& text() const { return text_content_; }
    // Empty unless Read() met a malformed spot: "XML error at line N: ...".
    const std::string& error() const { return error_; }

  private:
    bool Fail(const std::string& what);
    bool Fail(const std::string& what, int line);
    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek(size_t ahead = 0) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0'; }
    bool StartsWith(std::string_view s) const { return text_.substr(pos_, s.size()) == s; }
    void Advance(size_t count = 1);
    void SkipSpace();
    bool ReadName(std::string& out);
    bool SkipUntil(std::string_view terminator, const char* what);
    bool SkipDocumentType();
    bool ReadText();
    bool ReadStartTag();
    bool ReadEndTag();
    bool ReadAttributeValue(std::string& out);
    bool ReadReference(std::string& out);
    bool CheckCharacter(unsigned char c);

    std::string_view text_;
    size_t pos_ = 0;
    int line_ = 1;
    XmlNodeType type_ = XmlNodeType::None;
    std::string name_;
    bool empty_ = false;
    std::vector<XmlAttribute> attributes_;
    int nodeLine_ = 1;
    std::vector<std::string> open_;
    bool rootSeen_ = false;
    std::string error_;
    std::string text_content_;
};

}  // namespace engine
