// The element tree: which tags are kept, ids, use references and layer groups, what is refused and what is
// skipped and reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/FileSystem.h"
#include "game/vector/document/ClipPathElement.h"
#include "game/vector/document/DefsElement.h"
#include "game/vector/document/DocumentParser.h"
#include "game/vector/document/GroupElement.h"
#include "game/vector/document/UseElement.h"
#include "game/vector/import/ImportError.h"
#include "game/vector/shapes/CircleElement.h"
#include "game/vector/shapes/EllipseElement.h"
#include "game/vector/shapes/LineElement.h"
#include "game/vector/shapes/PathElement.h"
#include "game/vector/shapes/PolygonElement.h"
#include "game/vector/shapes/PolylineElement.h"
#include "game/vector/shapes/RectElement.h"
#include "tests/game/vector/VectorTestSupport.h"

namespace PinseloPro::Vectrine {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// Names an element by its dynamic type. The first cast that succeeds decides, so a class derived
// from another one in this chain has to be tested before its base. An element that fits none of
// them becomes "?", which shows up in a failed comparison instead of passing unnoticed.
std::string TagOf(const SVGElement& e) {
    if (dynamic_cast<const DefsElement*>(&e))
        return "defs";
    if (dynamic_cast<const UseElement*>(&e))
        return "use";
    if (dynamic_cast<const ClipPathElement*>(&e))
        return "clipPath";
    if (dynamic_cast<const PathElement*>(&e))
        return "path";
    if (dynamic_cast<const PolygonElement*>(&e))
        return "polygon";
    if (dynamic_cast<const PolylineElement*>(&e))
        return "polyline";
    if (dynamic_cast<const LineElement*>(&e))
        return "line";
    if (dynamic_cast<const EllipseElement*>(&e))
        return "ellipse";
    if (dynamic_cast<const CircleElement*>(&e))
        return "circle";
    if (dynamic_cast<const RectElement*>(&e))
        return "rect";
    if (dynamic_cast<const GroupElement*>(&e))
        return "g";
    return "?";
}

// "tag#id[children]", a use as "use->id", siblings separated by blanks.
std::string Describe(const SVGElement& parent) {
    // Only the children are written, never the parent itself, so the root svg element does not
    // appear in the expected trees. An empty parent gives an empty string.
    std::string out;
    for (const auto& child : parent.children) {
        if (!out.empty())
            out += ' ';
        out += TagOf(*child);
        if (child->id)
            out += '#' + *child->id;
        // A use whose reference was not resolved stays a plain "use", which is how the cases tell
        // a missing target from a found one. A target without an id is written as "->?".
        if (auto* use = dynamic_cast<UseElement*>(child.get()); use && use->Referenced()) {
            out += "->" + use->Referenced()->id.value_or("?");
        }
        // The brackets appear only when there are children, so an empty group is "g" and not
        // "g[]".
        if (!child->children.empty())
            out += '[' + Describe(*child) + ']';
    }
    return out;
}

// One picture and its expected outcome. A null text stands for the document built by
// DeepDocument(), and a null tree ends the case before any tree is compared.
struct TreeCase {
    const char* name;
    const char* text;   // a whole document
    const char* error;  // expected import error, or nullptr
    const char* tree;   // the tree kept, or nullptr when there is no document
};

// Tags that become groups show as "g" in the tree. In the switch case the foreignObject is passed
// over and the rect taken, so the g with the circle after it is dropped and the whole switch reads
// "g[rect]". In the case with foo, the left-out element's id is not found, so the use has no
// arrow.
const TreeCase kCases[] = {
    {"the known tags",
     "<svg><g><path/><polygon/><polyline/><line/><ellipse/><circle/><rect/></g><defs/><clipPath/><use/></svg>", nullptr,
     "g[path polygon polyline line ellipse circle rect] defs clipPath use"},
    {"an unknown element is left out", "<svg><text>Hi</text><rect width='10' height='10'/></svg>", nullptr, "rect"},
    {"a switch keeps its first drawable child",
     "<svg><switch><foreignObject requiredExtensions='x'/><rect/><g><circle/></g></switch><line/></svg>", nullptr,
     "g[rect] line"},
    {"a and symbol are groups", "<svg><a href='#x'><rect/></a><symbol id='s'><circle/></symbol></svg>", nullptr,
     "g[rect] g#s[circle]"},
    {"a nested svg is a group", "<svg><rect/><svg x='5'><circle/></svg><line/></svg>", nullptr, "rect g[circle] line"},
    {"unknown elements are not indexed", "<svg><foo id='x' bar='?'/><use xlink:href='#x'/></svg>", nullptr, "use"},
    {"values the svg element cannot use are skipped",
     "<svg id='top' width='abc' transform='foo(1)'><rect id='a'/></svg>", nullptr, "rect#a"},
    {"the first element with an id keeps it", "<svg><rect id='a'/><circle id='a'/></svg>", nullptr, "rect#a circle#a"},
    {"a use before its element", "<svg><use xlink:href='#b'/><rect id='b'/></svg>", nullptr, "use->b rect#b"},
    {"a use after its element", "<svg><rect id='b'/><use xlink:href='#b'/></svg>", nullptr, "rect#b use->b"},
    {"another file's name before the # is ignored", "<svg><rect id='b'/><use xlink:href='other.svg#b'/></svg>", nullptr,
     "rect#b use->b"},
    {"a reference without #", "<svg><rect id='b'/><use xlink:href='b'/></svg>", nullptr, "rect#b use->b"},
    {"href without its prefix", "<svg><rect id='b'/><use href='#b'/></svg>", nullptr, "rect#b use->b"},
    {"a use of itself", "<svg><use id='u' xlink:href='#u'/></svg>",
     "Failed to process Use attribute href with value #u: it refers to itself or to a group that contains it", nullptr},
    {"a use of its group", "<svg><g id='a'><use xlink:href='#a'/></g></svg>",
     "Failed to process Use attribute href with value #a: it refers to itself or to a group that contains it", nullptr},
    {"a use of a group further out", "<svg><g id='a'><g><g><use xlink:href='#a'/></g></g></g></svg>",
     "Failed to process Use attribute href with value #a: it refers to itself or to a group that contains it", nullptr},
    {"a use inside a group may refer outside it", "<svg><rect id='r'/><g><use xlink:href='#r'/></g></svg>", nullptr,
     "rect#r g[use->r]"},
    {"the root must be svg", "<g><rect/></g>", "The picture's root element is \"g\", not \"svg\" (line 1)", nullptr},
    {"a value that cannot be used leaves the rest of the element",
     "<svg><rect id='a'/><circle id='b' r='5' fill='reddish' cx='3'/></svg>", nullptr, "rect#a circle#b"},
    {"malformed XML is refused", "<svg><rect id='a'/><g id='b'><circle/></svg>",
     "XML error at line 1: end tag 'svg' does not match start tag 'g'", nullptr},
    {"elements nested too deeply", nullptr, "Elements are nested deeper than 256 (line 1)", nullptr},
};

// Opens 300 groups inside the root, past the 256 levels named in the expected error. All end tags
// are present, so the depth is the only reason for this text to be refused.
std::string DeepDocument() {
    std::string text = "<svg>";
    for (int i = 0; i < 300; ++i)
        text += "<g>";
    for (int i = 0; i < 300; ++i)
        text += "</g>";
    return text + "</svg>";
}

TEST(DocumentTree, KeepsKnownElementsAndResolvesReferences) {
    for (const TreeCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const Imported in = ImportText(c.text ? c.text : DeepDocument());
        if (c.error) {
            // The whole message is compared, so its wording and its line number are both part of
            // the expectation.
            EXPECT_EQ(in.status.error(), c.error);
        } else {
            EXPECT_TRUE(in.status.ok()) << in.status.error();
        }
        if (!c.tree) {
            // The deep document is checked for its error only; for the other refused texts there
            // must be no document either.
            if (c.text) {
                EXPECT_EQ(in.document(), nullptr);
            }
            continue;
        }
        // The next line dereferences the document, so the test has to stop here when there is
        // none.
        ASSERT_NE(in.document(), nullptr);
        EXPECT_EQ(Describe(*in.document()->rootElement), c.tree);
    }
}

TEST(DocumentTree, SkippedValueIsReportedWithItsLineAndTheRestIsRead) {
    const Imported in = ImportText("<svg>\n<circle id='b' r='5'\n fill='reddish' cx='3'/>\n<blink/></svg>");
    auto* circle = dynamic_cast<CircleElement*>(in.Find("b"));
    ASSERT_NE(circle, nullptr);
    // The radius stands before the unusable fill and cx after it, so the two checks together show
    // that only the one value is skipped.
    EXPECT_FLOAT_EQ(circle->r, 5);
    EXPECT_FLOAT_EQ(circle->cx, 3);
    const std::string& report = in.importer->errors;
    EXPECT_NE(report.find("Failed to parse Presentation Attribute fill with value reddish (skipped) at lines: 3"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("blink element at lines: 4"), std::string::npos) << report;
}

TEST(DocumentTree, LayerGroupsGetDocumentsOfTheirOwn) {
    ImportSettings settings;
    settings.splitMeshesByLayers = true;
    const Imported in = ImportText(
        "<svg><rect/><g id='L1'><g id='inner'><rect id='r'/></g><use xlink:href='#r'/></g><g/><g id='L3'/></svg>",
        settings);
    ASSERT_TRUE(in.status.ok()) << in.status.error();
    const auto& layers = in.importer->svgDocumentLayers;
    // One layer for each group directly under the root, with or without an id or content. The rect
    // at the top level makes no layer, and the group "inner" stays part of L1 because it lies
    // deeper.
    ASSERT_EQ(layers.size(), 3u);
    // The layer's root holds the group itself, not just its content, and the use finds its target
    // within the layer.
    EXPECT_EQ(Describe(*layers[0]->rootElement), "g#L1[g#inner[rect#r] use->r]");
    EXPECT_EQ(layers[0]->GetRootID(), "L1");
    // The second group has no id, so its layer reports an empty optional rather than an empty
    // string.
    EXPECT_EQ(layers[1]->GetRootID(), std::nullopt);
    EXPECT_EQ(layers[2]->GetRootID(), "L3");
    // The layer's elements are its own copies.
    EXPECT_NE(layers[0]->GetElementById("r"), in.Find("r"));
    // Splitting takes nothing out of the main document: it still holds the rect and all three
    // groups.
    EXPECT_EQ(Describe(*in.document()->rootElement), "rect g#L1[g#inner[rect#r] use->r] g g#L3");
}

TEST(DocumentTree, LayersAreReadOnlyWhenSplitting) {
    const std::string text = "<svg><g id='L1'><rect/></g></svg>";
    // With default settings the same text gives no layers, although it has a group that would
    // become one.
    EXPECT_TRUE(ImportText(text).importer->svgDocumentLayers.empty());
    ImportSettings settings;
    settings.splitMeshesByLayers = true;
    EXPECT_EQ(ImportText(text, settings).importer->svgDocumentLayers.size(), 1u);
}

TEST(DocumentTree, EditorLayersAndTheirNamespacesAreReadAndReported) {
    const auto text = engine::ReadFileText(fs::path(COLOURING_FIXTURES) / "vector" / "standard" / "editor-layers.svg");
    // A fixture that cannot be read ends the test here, before the text is dereferenced.
    ASSERT_TRUE(text.has_value());
    ImportSettings settings;
    settings.splitMeshesByLayers = true;
    const Imported in = ImportText(*text, settings);
    ASSERT_TRUE(in.status.ok()) << in.status.error();
    ASSERT_EQ(in.importer->svgDocumentLayers.size(), 2u);
    EXPECT_EQ(in.importer->svgDocumentLayers[0]->GetRootID(), "layer1");
    EXPECT_EQ(in.importer->svgDocumentLayers[1]->GetRootID(), "layer2");
    const std::string& report = in.importer->errors;
    // The namespaces are noted in the report while the status stays ok. The line numbers belong to
    // the fixture, so adding or removing lines above these places in the SVG file means changing
    // them here.
    EXPECT_NE(report.find("namespaces are not supported. Using namespace sodipodi at lines: 13, 37"), std::string::npos)
        << report;
    EXPECT_NE(report.find("namespaces are not supported. Using namespace inkscape"), std::string::npos) << report;
    // The "(skipped)" mark goes with values that could not be used, as for the fill "reddish"
    // above; its absence shows that the editor's extra attributes cost no value.
    EXPECT_EQ(report.find("(skipped)"), std::string::npos) << report;
}

TEST(DocumentTree, ParserRefusesElementsWithoutADocument) {
    DocumentParser parser;
    try {
        // No BeginDocument() has been called, so there is no element to take the attribute and the
        // call must throw. ADD_FAILURE is reached only when it does not.
        parser.AddAttribute("id", "a");
        ADD_FAILURE();
    } catch (const ImportError& e) {
        EXPECT_STREQ(e.what(), "Build stack is not initalized. Document may be malformed.");
    }
    auto document = parser.BeginDocument();
    // False means the element is left out, yet it still takes a place on the stack and needs its
    // own EndElement(). Otherwise the ends that follow would close the wrong elements.
    EXPECT_FALSE(parser.BeginElement("text"));
    EXPECT_TRUE(parser.AddAttribute("id", "dropped"));  // an attribute of a left-out element is dropped
    EXPECT_TRUE(parser.BeginElement("rect"));           // made, not kept
    // The three ends close the rect, the left-out text and the root, in that order, which leaves
    // the stack empty.
    parser.EndElement();
    parser.EndElement();
    parser.EndElement();  // the root
    try {
        // The error differs from the first one: the stack exists by now, but the root has been
        // closed and there is no parent left to add to.
        parser.BeginElement("rect");
        ADD_FAILURE();
    } catch (const ImportError& e) {
        EXPECT_STREQ(e.what(), "Build stack is empty. Document may be malformed.");
    }
    // The rect lay inside the left-out text, so it never reached the root, and the id "dropped"
    // was not indexed.
    EXPECT_TRUE(document->rootElement->children.empty());
    EXPECT_TRUE(document->elementsById.empty());
}

}  // namespace
}  // namespace PinseloPro::Vectrine
