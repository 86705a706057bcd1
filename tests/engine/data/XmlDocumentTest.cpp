/*
 * Checks XML documents from parsing through editing, comparison and saving, with a profile file
 * from the fixtures as the realistic sample. The main rule is that writing a document and parsing
 * the text again gives an equal document, whatever the write options. Equality covers names,
 * attribute values, attribute and child order, and text, but not indentation. Parse and LoadFile
 * return a Result whose error says what went wrong or where. The last tests build very deep trees
 * to show that the parser limits nesting and that comparing, measuring and writing do not exhaust
 * the stack.
 */
#include "engine/data/XmlDocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/XmlNodes.h"
#include "engine/platform/FileSystem.h"

namespace engine {
namespace {

const std::filesystem::path kProfile = std::filesystem::path(COLOURING_FIXTURES) / "data" / "child-profile.xml";

// A failed load is recorded as a test failure and an empty document is returned, so the caller
// carries on without reading a failed Result.
XmlDocument LoadProfile() {
    Result<XmlDocument> document = XmlDocument::LoadFile(kProfile);
    EXPECT_TRUE(document.ok()) << document.error();
    return document.ok() ? *document : XmlDocument();
}

// Lists the names in document order, so a comparison also catches reordered attributes.
std::vector<std::string> AttributeNames(pugi::xml_node element) {
    std::vector<std::string> names;
    for (pugi::xml_attribute attribute : element.attributes()) {
        names.emplace_back(attribute.name());
    }
    return names;
}

TEST(XmlDocument, SavedAndParsedAgainIsEqualInEveryFormat) {
    const XmlDocument original = LoadProfile();
    ASSERT_TRUE(original.HasRoot());
    const std::vector<XmlWriteOptions> formats = {
        {}, {.indent = false}, {.declaration = true}, {.indent = false, .declaration = true}};
    for (const XmlWriteOptions& options : formats) {
        const std::string text = original.ToText(options);
        Result<XmlDocument> again = XmlDocument::Parse(text);
        ASSERT_TRUE(again.ok()) << again.error() << "\n" << text;
        EXPECT_TRUE(*again == original) << text;
        // Equal trees could still be written differently, so the text is compared as well.
        EXPECT_EQ(again->ToText(options), text) << "a second round changes nothing";
    }
}

TEST(XmlDocument, TextHasNoDeclarationUnlessAsked) {
    const XmlDocument document = LoadProfile();
    const std::string plain = document.ToText();
    // Calling rfind with position 0 can match only at the start, so a result of 0 means the text
    // begins with this.
    EXPECT_EQ(plain.rfind("<ChildUser>", 0), 0u) << plain;
    EXPECT_EQ(plain.find("<?xml"), std::string::npos);
    EXPECT_EQ(plain.find("<!--"), std::string::npos) << "comments are not kept";

    const std::string declared = document.ToText({.declaration = true});
    EXPECT_EQ(declared.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ChildUser>", 0), 0u) << declared;

    // A declaration node put in by hand is never written twice, and not at all without the option.
    XmlDocument built = XmlDocument::WithRoot("Root");
    // Placed before the root, where a declaration belongs, so the writer meets a node as well as
    // the option.
    built.DocumentNode().prepend_child(pugi::node_declaration).append_attribute("version").set_value("1.0");
    EXPECT_EQ(built.ToText({.indent = false}), "<Root/>");
    const std::string withDeclaration = built.ToText({.indent = false, .declaration = true});
    // The first and the last match are at the same place, which rules out a second declaration.
    EXPECT_EQ(withDeclaration.find("<?xml"), withDeclaration.rfind("<?xml"));
}

TEST(XmlDocument, KeepsAttributeOrderAndEscapedValues) {
    const XmlDocument document = LoadProfile();
    pugi::xml_node sticker = document.Root().child("StickersData").last_child();
    EXPECT_EQ(AttributeNames(sticker), (std::vector<std::string>{"StickerName", "StickerParentName"}));
    // The value is compared in its unescaped form; in the file an ampersand has to be written as
    // an entity.
    EXPECT_EQ(AttributeText(sticker, "StickerName"), "moon & sun");
    EXPECT_EQ(AttributeText(document.Root().child("GiftsData").first_child(), "GiftName"), "ممتاز <1> \"toy\"");
    EXPECT_EQ(std::string(document.Root().child("Note").child_value()),
              "Two  spaces, a tab\tand ünïcödé stay as they are");

    XmlDocument built = XmlDocument::WithRoot("Root");
    // XML parsers turn a raw line break or tab in an attribute value into a space. The writer has
    // to put them out as character references for this value to survive the round trip.
    AppendElement(built.Root(), "Item", {{"z", "1"}, {"a", "line\nbreak\ttab \"<&>'"}, {"m", "3"}});
    Result<XmlDocument> again = XmlDocument::Parse(built.ToText());
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(AttributeNames(again->Root().first_child()), (std::vector<std::string>{"z", "a", "m"}));
    EXPECT_EQ(AttributeText(again->Root().first_child(), "a"), "line\nbreak\ttab \"<&>'");
}

TEST(XmlDocument, ParseFailuresSayWhere) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // An error names a position when the markup is broken and a reason when the text has no single
    // root. In the last case, column 9 is the "a" of the closing tag, where "b" was needed.
    const std::vector<Case> cases = {
        {"", "no root element"},
        {"   \n ", "no root element"},
        {"<!-- only a comment -->", "no root element"},
        {"plain text", "no root element"},
        {"<a/><b/>", "more than one root element"},
        {"<a>", "line 1"},
        {"<a>\n  <b>\n</a>", "line 3"},
        {"<a x=\"1\">\n<b y=></b></a>", "line 2"},
        {"VGhpcyBpcyBub3QgWE1M", "no root element"},
        {"<a><b></a>", "line 1 column 9"},
    };
    for (const Case& c : cases) {
        Result<XmlDocument> document = XmlDocument::Parse(c.text);
        ASSERT_FALSE(document.ok()) << c.text;
        EXPECT_NE(document.error().find(c.expected), std::string::npos) << c.text << " -> " << document.error();
    }
}

TEST(XmlDocument, ParseSkipsByteOrderMarkAndIgnoresIndentation) {
    Result<XmlDocument> withMark = XmlDocument::Parse("\xEF\xBB\xBF<a><b x=\"1\"/></a>");
    ASSERT_TRUE(withMark.ok()) << withMark.error();
    Result<XmlDocument> indented = XmlDocument::Parse("<a>\n\t<b x=\"1\" />\n</a>\n");
    ASSERT_TRUE(indented.ok());
    // White space between elements is layout and does not count, so the compact and the indented
    // text are equal.
    EXPECT_TRUE(*withMark == *indented);
}

TEST(XmlDocument, EqualityNoticesEachKindOfDifference) {
    const std::string base = R"(<a k="1" l="2"><b>t</b><c/></a>)";
    // Each entry changes one aspect of the base text, so a comparison that overlooks that aspect
    // fails on a single, named case.
    const std::vector<std::string> different = {
        R"(<x k="1" l="2"><b>t</b><c/></x>)",         // root name
        R"(<a k="1" l="3"><b>t</b><c/></a>)",         // attribute value
        R"(<a l="2" k="1"><b>t</b><c/></a>)",         // attribute order
        R"(<a k="1"><b>t</b><c/></a>)",               // attribute missing
        R"(<a k="1" l="2"><b>u</b><c/></a>)",         // text
        R"(<a k="1" l="2"><c/><b>t</b></a>)",         // child order
        R"(<a k="1" l="2"><b>t</b></a>)",             // child missing
        R"(<a k="1" l="2"><b>t</b><c><d/></c></a>)",  // grandchild
    };
    const XmlDocument reference = *XmlDocument::Parse(base);
    // Two separate parses of the same text must be equal; otherwise the inequalities below would
    // prove nothing.
    EXPECT_TRUE(reference == *XmlDocument::Parse(base));
    for (const std::string& text : different) {
        EXPECT_FALSE(reference == *XmlDocument::Parse(text)) << text;
    }
}

TEST(XmlDocument, CopiesAreIndependent) {
    XmlDocument original = LoadProfile();
    XmlDocument copy = original;
    // The edit goes through a node handle taken from the copy. If the two documents shared one
    // tree, the original would change as well.
    SetAttribute(copy.Root().child("Prefference").child("isMusicEnabled"), "Value", "1");
    EXPECT_FALSE(copy == original);
    EXPECT_EQ(AttributeText(original.Root().child("Prefference").child("isMusicEnabled"), "Value"), "0");

    XmlDocument assigned;
    // Assignment replaces the content of a document that already exists, which is a different path
    // from the copy construction above.
    assigned = copy;
    EXPECT_TRUE(assigned == copy);
    XmlDocument moved = std::move(assigned);
    EXPECT_TRUE(moved == copy);
}

TEST(XmlDocument, SaveFileAndLoadFile) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "xml-document";
    // Clears what an earlier run left behind. The folder is then absent, so SaveFile has to create
    // it.
    std::filesystem::remove_all(folder);
    const XmlDocument original = LoadProfile();
    ASSERT_TRUE(original.SaveFile(folder / "profile.xml").ok());
    Result<XmlDocument> loaded = XmlDocument::LoadFile(folder / "profile.xml");
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    EXPECT_TRUE(*loaded == original);

    Result<XmlDocument> missing = XmlDocument::LoadFile(folder / "missing.xml");
    EXPECT_FALSE(missing.ok());
    // Written as plain text because the broken markup could not come from saving a document.
    ASSERT_TRUE(WriteFileAtomic(folder / "broken.xml", std::string_view("<a><b></a>")).ok());
    Result<XmlDocument> broken = XmlDocument::LoadFile(folder / "broken.xml");
    ASSERT_FALSE(broken.ok());
    // The parse error has to carry the file's name, since the position alone does not tell which
    // file is broken.
    EXPECT_NE(broken.error().find("broken.xml"), std::string::npos) << broken.error();
}

}  // namespace
}  // namespace engine

namespace {

// Builds one chain of elements: a depth of 2 gives "<a><a></a></a>".
std::string Nested(std::size_t depth) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i)
        text += "<a>";
    for (std::size_t i = 0; i < depth; ++i)
        text += "</a>";
    return text;
}

TEST(XmlDocumentDepth, DeepTextIsRefusedAndDeepTreesAreWalkedWithoutRecursion) {
    // The limit is inclusive: text nested exactly kMaxDepth levels deep parses, and one level more
    // is refused.
    EXPECT_TRUE(engine::XmlDocument::Parse(Nested(engine::XmlDocument::kMaxDepth)));
    for (std::size_t depth : {engine::XmlDocument::kMaxDepth + 1, std::size_t{100000}}) {
        auto refused = engine::XmlDocument::Parse(Nested(depth));
        ASSERT_FALSE(refused) << depth;
        EXPECT_NE(refused.error().find("nested deeper than 256"), std::string::npos) << refused.error();
    }

    // A tree built deep in memory: compared, measured and written as text without exhausting the stack, and the
    // text (unindented past the indent depth) stays linear in size.
    engine::XmlDocument a = engine::XmlDocument::WithRoot("a");
    pugi::xml_node node = a.Root();
    // Each new element becomes the parent of the next, so node ends as the deepest one. Adding
    // nodes directly does not pass through Parse and its depth limit.
    for (int i = 0; i < 100000; ++i)
        node = node.append_child("a");
    engine::XmlDocument b = a;
    EXPECT_TRUE(a == b);
    // The only difference sits at the very bottom, so the comparison must walk the whole chain to
    // notice it.
    node.append_attribute("x") = "1";
    EXPECT_FALSE(a == b);
    // The root and its 100000 descendants are counted; the document node is not.
    EXPECT_EQ(engine::TreeDepth(a.DocumentNode()), 100001u);
    // A level takes 7 characters for its two tags, about 700,000 in all, against a bound of about
    // 800,000. The rest leaves room for line breaks and limited indentation; indenting each level
    // in full would grow with the square of the depth.
    EXPECT_LT(a.ToText().size(), 100002u * 8);
}

TEST(XmlDocumentDepth, TreeDepthCountsElementLevels) {
    auto doc = engine::XmlDocument::Parse("<r><a><b/></a><c>text<d><e/></d></c><f/></r>");
    ASSERT_TRUE(doc);
    // The longest chain is r, c, d, e; the text inside c adds no level. Starting at an element
    // counts only the levels below it, so the root gives 3 and the childless f gives 0.
    EXPECT_EQ(engine::TreeDepth(doc->DocumentNode()), 4u);
    EXPECT_EQ(engine::TreeDepth(doc->Root()), 3u);
    EXPECT_EQ(engine::TreeDepth(doc->Root().child("f")), 0u);
}

}  // namespace
