/*
 * Turns what the pull reader delivers into short text lines and compares them with expected lists.
 * A table holds well-formed and malformed documents, each with the nodes and line numbers it
 * should give, and one helper drives the reader over them. A fault does not discard earlier nodes:
 * they stay in the list and the error becomes its last line. Two further tests look at the error
 * message, the lines of attributes and reading on after the end.
 */
#include "engine/data/XmlPullReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Every node as one line: "<name a=v b=w/>@line", "</name>@line", or "error@line".
std::vector<std::string> Nodes(std::string_view text, std::string* error = nullptr) {
    XmlPullReader reader(text);
    std::vector<std::string> out;
    // Read returns false both at the end of the text and at a fault, so the node type must be
    // checked after the loop to tell the two apart.
    while (reader.Read()) {
        std::string node;
        if (reader.nodeType() == XmlNodeType::StartElement) {
            node = "<" + reader.name();
            for (const XmlAttribute& a : reader.attributes())
                node += " " + a.name + "=" + a.value;
            // An element closed with "/>" gives this one line and no end tag line, so <a/> and
            // <a></a> produce different lists.
            node += reader.isEmptyElement() ? "/>" : ">";
        } else {
            node = "</" + reader.name() + ">";
        }
        // For a tag that spans several lines this is the line where the tag starts: the case with
        // line breaks inside a value still expects @1.
        out.push_back(node + "@" + std::to_string(reader.lineNumber()));
    }
    if (reader.nodeType() == XmlNodeType::Error) {
        out.push_back("error@" + std::to_string(reader.lineNumber()));
        if (error)
            *error = reader.error();
    }
    return out;
}

using Lines = std::vector<std::string>;

struct ReaderCase {
    const char* name;
    // A plain C string, so a case cannot contain a zero byte: the conversion to string_view would
    // stop there.
    const char* text;
    Lines nodes;
};

// In the case on white space, the value "1\n2\t3\r\n4" is read as "1 2 3 4": the newline and the
// tab each become a space, and the CR LF pair becomes one space, not two. For faults, the expected
// line is where the reader met the problem, so an element left open is reported at the end of the
// text, while an unterminated comment is reported where it begins.
const ReaderCase kCases[] = {
    {"elements and attributes in order",
     "<svg a=\"1\" b='2'>\n<g id=\"x\">\n<rect width=\"3\"/></g></svg>",
     {"<svg a=1 b=2>@1", "<g id=x>@2", "<rect width=3/>@3", "</g>@3", "</svg>@3"}},
    {"declaration, comments, text, CDATA and processing instructions are skipped",
     "<?xml version=\"1.0\"?>\n<!-- hi -->\n<svg>text<![CDATA[<rect/>]]><?pi x?><!-- <g> --></svg>\n<!-- end -->",
     {"<svg>@3", "</svg>@3"}},
    {"the document type is skipped and its entities are not read",
     "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"http://www.w3.org/svg11.dtd\" [\n"
     "<!ENTITY ns_svg \"http://www.w3.org/2000/svg\">\n<!-- ] > -->\n]>\n<svg/>",
     {"<svg/>@5"}},
    {"references and white space in values",
     "<a v=\"&lt;&amp;&#65;&#x42;&quot;\" w=\"1\n2\t3\r\n4\"/>",
     {"<a v=<&AB\" w=1 2 3 4/>@1"}},
    {"line ends CR and CRLF count once", "<a>\r\n<b/>\r<c/>\n</a>", {"<a>@1", "<b/>@2", "<c/>@3", "</a>@4"}},
    {"qualified names",
     "<svg xmlns:xlink=\"u\"><use xlink:href=\"#a\"/></svg>",
     {"<svg xmlns:xlink=u>@1", "<use xlink:href=#a/>@1", "</svg>@1"}},
    {"a byte-order mark is skipped", "\xEF\xBB\xBF<a/>", {"<a/>@1"}},
    // Malformed texts: everything before the fault is delivered, then the fault with its line.
    {"mismatched end tag", "<svg>\n<g>\n<rect/>\n</svg>", {"<svg>@1", "<g>@2", "<rect/>@3", "error@4"}},
    {"unclosed element at the end", "<svg>\n<g>\n", {"<svg>@1", "<g>@2", "error@3"}},
    {"attribute without quotes", "<svg>\n<rect\n width=10/></svg>", {"<svg>@1", "error@3"}},
    {"duplicate attribute", "<svg><rect a=\"1\" a=\"2\"/></svg>", {"<svg>@1", "error@1"}},
    {"undeclared entity", "<svg>\n<rect fill=\"&nbsp;\"/></svg>", {"<svg>@1", "error@2"}},
    {"'<' in a value", "<svg><rect fill=\"<\"/></svg>", {"<svg>@1", "error@1"}},
    {"second root", "<a/>\n<b/>", {"<a/>@1", "error@2"}},
    {"text outside the root", "x<a/>", {"error@1"}},
    {"unterminated comment", "<svg>\n<!-- oops\n<rect/></svg>", {"<svg>@1", "error@2"}},
    {"missing space between attributes", "<a b=\"1\"c=\"2\"/>", {"error@1"}},
    {"empty text", "", {"error@1"}},
    {"control character", "<a>\x01</a>", {"<a>@1", "error@1"}},
    {"bad character reference", "<a v=\"&#0;\"/>", {"error@1"}},
    {"end tag without start", "<a></a></b>", {"<a>@1", "</a>@1", "error@1"}},
};

TEST(XmlPullReader, ReadsElementsAndStopsAtTheFirstFault) {
    for (const ReaderCase& c : kCases) {
        // Adds the name of the case to a failure message, since the comparison itself sits on one
        // shared line.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Nodes(c.text), c.nodes);
    }
}

TEST(XmlPullReader, MalformedPictureKeepsWhatWasReadWithTheFaultLine) {
    const char* text =
        "<svg xmlns=\"http://www.w3.org/2000/svg\">\n"
        "  <rect x=\"1\" y=\"2\" width=\"3\" height=\"4\"/>\n"
        "  <path d=\"M0 0 L10 10\"/>\n"
        "  <circle r=\"5\" fill=\"#f00\"\n"
        "          stroke=oops/>\n"
        "  <rect width=\"9\"/>\n"
        "</svg>\n";
    std::string error;
    const Lines nodes = Nodes(text, &error);
    const Lines expected = {"<svg xmlns=http://www.w3.org/2000/svg>@1", "<rect x=1 y=2 width=3 height=4/>@2",
                            "<path d=M0 0 L10 10/>@3", "error@5"};
    EXPECT_EQ(nodes, expected);
    EXPECT_NE(error.find("line 5"), std::string::npos) << error;
}

TEST(XmlPullReader, AttributesCarryTheirLines) {
    XmlPullReader reader("<a\n b=\"1\"\n\n c=\"2\"/>");
    ASSERT_TRUE(reader.Read());
    ASSERT_EQ(reader.attributes().size(), 2u);
    EXPECT_EQ(reader.attributes()[0].line, 2);
    EXPECT_EQ(reader.attributes()[1].line, 4);
    // The element closes itself, so no end node follows it. Once the end is reached, a further
    // Read keeps returning false.
    EXPECT_FALSE(reader.Read());
    EXPECT_EQ(reader.nodeType(), XmlNodeType::EndOfDocument);
    EXPECT_FALSE(reader.Read());
}

}  // namespace
}  // namespace engine
