// Presentation attributes, the cascade and transforms as SVG defines them: trimmed style entries, every CSS
// colour form, lengths with units, SVG numbers; a value that cannot be used is skipped and reported.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "game/vector/attributes/ImportUtilities.h"
#include "game/vector/attributes/TransformAttributes.h"
#include "game/vector/document/UseElement.h"
#include "tests/game/vector/VectorTestSupport.h"

namespace PinseloPro::Vectrine {
namespace {

using namespace testing;

constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kBlue{0, 0, 1, 1};

// A row is a small picture, the report it should cause and a check on the finished cascade. Report
// and check are independent: a row may expect a skipped value and still verify which value remains
// in force, as "reddish" does by staying red.
struct AttributeCase {
    const char* name;
    const char* body;     // markup inside <svg>; the element under test has the id "t"
    // The text is searched for as a part of the report. A nullptr is a condition too: the report
    // must then be completely empty.
    const char* skipped;  // expected text in the unsupported-feature report (the value is skipped), or nullptr
    // This may be null when the report is all there is to test. The import is passed along so that
    // a check can reach elements other than "t".
    std::function<void(const Imported&, const CascadeContext& t)> check;
};

// The markup uses single quotes so that the C++ strings need no escapes. Svg() adds the root
// element, which carries no size, fill or other presentation attribute, so what a check sees comes
// from the row itself or from the defaults.
const AttributeCase kCases[] = {
    {"opacities multiply down the tree", "<g opacity='0.5'><rect id='t' fill-opacity='0.5' width='1' height='1'/></g>",
     nullptr, [](const Imported&, const CascadeContext& t) { EXPECT_FLOAT_EQ(DrawnFill(t).a, 0.25f); }},
    {"stroke opacity multiplies with opacity",
     "<g opacity='0.5' stroke-opacity='0.5'><g stroke-opacity='0.5'><rect id='t' stroke='#fff'/></g></g>", nullptr,
     [](const Imported&, const CascadeContext& t) {
         // Nested stroke opacities multiply instead of replacing one another: 0.5 * 0.5 = 0.25,
         // and the group's opacity of 0.5 brings that to 0.125.
         ExpectColor(DrawnStroke(t), {1, 1, 1, 0.125f});
         // The stroke is off by default, so setting a stroke colour has to switch it on as well.
         EXPECT_TRUE(*t.graphicalAttributes.useStroke);
     }},
    {"fill is inherited unless set", "<g fill='#ff0000'><rect id='t' fill='blue'/><circle id='u'/></g>", nullptr,
     [](const Imported& in, const CascadeContext& t) {
         ExpectColor(DrawnFill(t), kBlue);
         // The circle sets no fill of its own, so its separate walk down from the root must still
         // arrive at the group's red, unaffected by its sibling's blue.
         ExpectColor(DrawnFill(ContextOf(*in.Find("u"))), kRed);
     }},
    {"eight digits: the last pair is the alpha", "<rect id='t' fill='#ff000080'/>", nullptr,
     [](const Imported&, const CascadeContext& t) {
         // Hex 80 is 128, hence 128 / 255, about 0.502. The colour is read directly because
         // DrawnFill takes its alpha from the opacities and drops the one inside the colour.
         EXPECT_NEAR(t.graphicalAttributes.fillColor->a, 128 / 255.0f, 1e-6);
     }},
    {"three digits are doubled", "<rect id='t' fill='#f0a'/>", nullptr,
     [](const Imported&, const CascadeContext& t) {
         // Doubling turns f0a into ff00aa, and hex aa is 170.
         ExpectColor(DrawnFill(t), {1, 0, 170 / 255.0f, 1});
     }},
    {"rgb() with numbers", "<g fill='red'><rect id='t' fill='rgb(0, 0, 255)'/></g>", nullptr,
     [](const Imported&, const CascadeContext& t) { ExpectColor(DrawnFill(t), kBlue); }},
    {"rgba() with percentages and alpha", "<rect id='t' fill='rgba(100%,0%,0%,0.5)'/>", nullptr,
     [](const Imported&, const CascadeContext& t) {
         // As with eight hex digits, the 0.5 stays in the colour's own alpha and is not moved into
         // the fill opacity.
         ExpectColor(*t.graphicalAttributes.fillColor, {1, 0, 0, 0.5f});
     }},
    {"currentColor takes the color property", "<g color='blue'><rect id='t' fill='currentColor'/></g>", nullptr,
     [](const Imported&, const CascadeContext& t) {
         // The keyword is recorded as a flag, and the inherited color property is kept beside it;
         // whoever draws has to combine the two.
         EXPECT_TRUE(*t.graphicalAttributes.fillCurrentColor);
         ExpectColor(*t.graphicalAttributes.color, kBlue);
     }},
    {"a gradient fills with its first stop's colour",
     "<defs><linearGradient id='g'><stop offset='0' stop-color='#00f'/><stop offset='1' stop-color='red'/>"
     "</linearGradient></defs><g fill='red'><rect id='t' fill='url(#g)'/></g>",
     nullptr, [](const Imported&, const CascadeContext& t) { ExpectColor(DrawnFill(t), kBlue); }},
    {"a gradient's stops may come through its href",
     "<linearGradient id='a'><stop style='stop-color: blue'/></linearGradient>"
     "<radialGradient id='b' href='#a'/><rect id='t' fill='url(#b)'/>",
     nullptr, [](const Imported&, const CascadeContext& t) { ExpectColor(DrawnFill(t), kBlue); }},
    {"an unknown paint server takes its fallback", "<rect id='t' fill='url(#nothing) blue'/>", nullptr,
     [](const Imported&, const CascadeContext& t) { ExpectColor(DrawnFill(t), kBlue); }},
    {"an unknown paint server without fallback paints nothing", "<rect id='t' fill='url(#nothing)'/>", nullptr,
     [](const Imported&, const CascadeContext& t) { EXPECT_FALSE(*t.graphicalAttributes.useFill); }},
    {"keywords in any case", "<rect id='t' fill='Orange' stroke='TAN'/>", nullptr,
     [](const Imported&, const CascadeContext& t) {
         ExpectColor(DrawnFill(t), {1, 165 / 255.0f, 0, 1});
         ExpectColor(DrawnStroke(t), {210 / 255.0f, 180 / 255.0f, 140 / 255.0f, 1});
     }},
    {"transparent has no alpha", "<rect id='t' fill='transparent'/>", nullptr,
     [](const Imported&, const CascadeContext& t) { EXPECT_FLOAT_EQ(t.graphicalAttributes.fillColor->a, 0); }},
    {"a word that is no colour is skipped", "<g fill='red'><rect id='t' fill='reddish'/></g>",
     "fill with value reddish", [](const Imported&, const CascadeContext& t) { ExpectColor(DrawnFill(t), kRed); }},
    {"fill none and stroke none", "<g stroke='#000'><rect id='t' fill='none' stroke='none'/></g>", nullptr,
     [](const Imported&, const CascadeContext& t) {
         // The group has already switched the stroke on, so this shows that none on a child
         // switches it off again. The fill, on by default, is switched off the same way.
         EXPECT_FALSE(*t.graphicalAttributes.useFill);
         EXPECT_FALSE(*t.graphicalAttributes.useStroke);
     }},
    {"defaults of a fresh cascade", "<rect id='t'/>", nullptr,
     [](const Imported&, const CascadeContext& t) {
         // The values come from an empty context that has gathered the svg root and a bare rect.
         // They match SVG's initial values: black fill, no stroke, width 1, miter limit 4 and the
         // nonzero rule.
         const GraphicalAttributes& a = t.graphicalAttributes;
         EXPECT_TRUE(*a.useFill);
         EXPECT_FALSE(*a.useStroke);
         EXPECT_FLOAT_EQ(*a.strokeWidth, 1);
         EXPECT_FLOAT_EQ(*a.strokeMiterLimit, 4);
         EXPECT_EQ(*a.fillRule, ClipperLib::pftNonZero);
         EXPECT_EQ(*a.clipRule, ClipperLib::pftNonZero);
         // The clip path is left unset, unlike the fields above, which can be dereferenced even
         // when the picture says nothing about them.
         EXPECT_FALSE(a.clipPath);
         ExpectColor(DrawnFill(t), kBlack);
     }},
    {"stroke-width in px", "<rect id='t' stroke-width='2px'/>", nullptr,
     [](const Imported&, const CascadeContext& t) { EXPECT_FLOAT_EQ(*t.graphicalAttributes.strokeWidth, 2); }},
    {"stroke-width 0 draws no outline", "<g stroke-width='3'><rect id='t' stroke-width='0'/></g>", nullptr,
     [](const Imported&, const CascadeContext& t) { EXPECT_FLOAT_EQ(*t.graphicalAttributes.strokeWidth, 0); }},
    {"stroke-width in pt", "<rect id='t' stroke-width='3pt'/>", nullptr,
     [](const Imported&, const CascadeContext& t) { EXPECT_FLOAT_EQ(*t.graphicalAttributes.strokeWidth, 4); }},
    {"stroke-width in mm", "<rect id='t' stroke-width='25.4mm'/>", nullptr,
     [](const Imported&, const CascadeContext& t) { EXPECT_NEAR(*t.graphicalAttributes.strokeWidth, 96, 1e-3); }},
    {"stroke-width in percent of the viewport", "<rect id='t' stroke-width='1%'/>", nullptr,
     [](const Imported&, const CascadeContext& t) {
         // A percentage of a length without direction refers to the viewport's diagonal divided by
         // the square root of 2. The viewport here is 890 by 592, so 1% is about 7.56. The pt and
         // mm rows above count 96 units to the inch: 3pt is 3 * 96 / 72 = 4, and 25.4mm is one
         // inch.
         EXPECT_NEAR(*t.graphicalAttributes.strokeWidth, std::sqrt((890.0 * 890 + 592.0 * 592) / 2) / 100, 1e-3);
     }},
    {"stroke-width px alone is no number", "<rect id='t' stroke-width='px'/>", "stroke-width with value px", nullptr},
    {"joins and caps", "<g stroke-linejoin='round'><rect id='t' stroke-linecap='square'/></g>", nullptr,
     [](const Imported&, const CascadeContext& t) {
         // The join comes from the group and the cap from the rect, so gathering one stroke
         // setting must not reset the other.
         EXPECT_EQ(*t.graphicalAttributes.strokeLineJoin, ClipperLib::jtRound);
         EXPECT_EQ(*t.graphicalAttributes.strokeLineCap, ClipperLib::etOpenSquare);
     }},
    {"fill rules", "<g fill-rule='evenodd'><rect id='t' clip-rule='evenodd'/></g>", nullptr,
     [](const Imported&, const CascadeContext& t) {
         // The fill rule is inherited while the clip rule is the rect's own; they are separate
         // settings although they take the same keywords.
         EXPECT_EQ(*t.graphicalAttributes.fillRule, ClipperLib::pftEvenOdd);
         EXPECT_EQ(*t.graphicalAttributes.clipRule, ClipperLib::pftEvenOdd);
     }},
    {"an unknown fill rule is skipped", "<rect id='t' fill-rule='sideways'/>", "fill-rule with value sideways",
     nullptr},
    {"clip-path none clips nothing", "<rect id='t' clip-path='none'/>", nullptr,
     [](const Imported&, const CascadeContext& t) { EXPECT_EQ(t.clipPathElement, nullptr); }},
    {"clip-path url is read up to the last parenthesis", "<rect id='t' clip-path='url(#a)b)'/>", nullptr,
     [](const Imported& in, const CascadeContext&) {
         // The id is taken from the rect's local attributes, before any lookup, because no element
         // has that id. Reading up to the first parenthesis would give "a" instead of "a)b".
         auto* rect = dynamic_cast<SVGStylable*>(in.Find("t"));
         EXPECT_EQ(*rect->GetLocalAttributes().clipPath, "a)b");
     }},
    {"style sets several values", "<rect id='t' style='fill:#00f;stroke:#000'/>", nullptr,
     [](const Imported&, const CascadeContext& t) {
         ExpectColor(DrawnFill(t), kBlue);
         EXPECT_TRUE(*t.graphicalAttributes.useStroke);
     }},
    {"style values and names are trimmed", "<g fill='red'><rect id='t' style=' opacity : 0.5 ; fill: #00f ; '/></g>",
     nullptr,
     [](const Imported&, const CascadeContext& t) {
         // The last semicolon is followed by a blank, which leaves an empty entry. It has to pass
         // silently, since this row expects an empty report. The alpha is the opacity 0.5 times
         // the default fill opacity of 1.
         ExpectColor(DrawnFill(t), {0, 0, 1, 0.5f});
     }},
    {"fill none in a style", "<rect id='t' style='fill: none; stroke: #000'/>", nullptr,
     [](const Imported&, const CascadeContext& t) {
         EXPECT_FALSE(*t.graphicalAttributes.useFill);
         EXPECT_TRUE(*t.graphicalAttributes.useStroke);
     }},
    {"the style attribute wins over the presentation attribute", "<rect id='t' style='fill:#00f' fill='red'/>", nullptr,
     [](const Imported&, const CascadeContext& t) { ExpectColor(DrawnFill(t), kBlue); }},
    {"style sheet: type, class and id in the usual precedence",
     "<style>rect{fill:red} .a{fill:lime} #t{fill:blue} .a.b{stroke:blue}</style>"
     "<rect id='t' class='a b' fill='yellow'/><rect id='u' class='a'/><rect id='v'/>",
     nullptr,
     [](const Imported& in, const CascadeContext& t) {
         // Four sources compete for this fill: the attribute's yellow loses to the type rule's
         // red, that to the class rule's lime, and that to the id rule's blue.
         ExpectColor(DrawnFill(t), kBlue);
         // The stroke comes from the rule .a.b, which needs both classes on one element. The rect
         // has both, so the rule matches.
         EXPECT_TRUE(*t.graphicalAttributes.useStroke);
         // With class a alone, lime still beats the type rule; the rect without a class is left
         // with the type rule's red. Lime is the full green (0, 1, 0) in CSS.
         ExpectColor(DrawnFill(ContextOf(*in.Find("u"))), {0, 1, 0, 1});
         ExpectColor(DrawnFill(ContextOf(*in.Find("v"))), kRed);
     }},
    {"the style attribute wins over the sheet", "<style>.a{fill:red}</style><rect id='t' class='a' style='fill:blue'/>",
     nullptr, [](const Imported&, const CascadeContext& t) { ExpectColor(DrawnFill(t), kBlue); }},
    {"a later rule of the same weight wins",
     "<rect id='t' class='x'/><style><![CDATA[ /* two */ .x{fill:red} .x{fill:blue} ]]></style>", nullptr,
     [](const Imported&, const CascadeContext& t) { ExpectColor(DrawnFill(t), kBlue); }},
    {"display none and visibility hidden", "<g display='none'><rect id='t' display='inline'/></g>", nullptr,
     [](const Imported&, const CascadeContext& t) { EXPECT_FALSE(*t.graphicalAttributes.displayed); }},
    {"a child may show again in a hidden group", "<g visibility='hidden'><rect id='t' visibility='visible'/></g>",
     nullptr, [](const Imported&, const CascadeContext& t) { EXPECT_TRUE(*t.graphicalAttributes.visible); }},
    {"names are case-sensitive", "<g fill='red'><rect id='t' Fill='blue'/></g>", "Fill attribute",
     [](const Imported&, const CascadeContext& t) { ExpectColor(DrawnFill(t), kRed); }},
    {"opacities are held inside 0..1", "<rect id='t' opacity='-1' fill-opacity='50%'/>", nullptr,
     [](const Imported&, const CascadeContext& t) {
         // An opacity out of range is clamped, not skipped: -1 becomes 0 and nothing is reported.
         // A percentage is accepted as well, 50% being 0.5.
         EXPECT_FLOAT_EQ(*t.graphicalAttributes.opacity, 0);
         EXPECT_FLOAT_EQ(*t.graphicalAttributes.fillOpacity, 0.5f);
     }},
    {"an opacity that is not a number is skipped", "<rect id='t' opacity='half'/>", "opacity with value half", nullptr},
    {"rotate about a point", "<rect id='t' transform='rotate(90 10 10)'/>", nullptr,
     [](const Imported&, const CascadeContext& t) {
         // Relative to the centre the point is (10, 0). With y pointing down a quarter turn takes
         // it to (0, 10), and adding the centre back gives (10, 20).
         ExpectPoint(Map(t, 20, 10), {10, 20});
     }},
    {"transforms in order: the scale acts first", "<rect id='t' transform='translate(10,20) scale(2)'/>", nullptr,
     [](const Imported&, const CascadeContext& t) {
         // Scaling first gives (2, 2), then the translation gives (12, 22). The opposite order
         // would give (22, 42).
         ExpectPoint(Map(t, 1, 1), {12, 22});
     }},
    {"parent transforms apply after the child's",
     "<g transform='translate(100 0)'><rect id='t' transform='scale(2)'/></g>", nullptr,
     [](const Imported&, const CascadeContext& t) {
         // The child doubles the point to (2, 2) before the group moves it by 100. Applied the
         // other way round, x would end at 202.
         ExpectPoint(Map(t, 1, 1), {102, 2});
     }},
    {"scale(.5) reads a half", "<rect id='t' transform='scale(.5)'/>", nullptr,
     [](const Imported&, const CascadeContext& t) {
         ExpectPoint(Map(t, 1, 1), {0.5f, 0.5f});
     }},
    {"skewX", "<rect id='t' transform='skewX(45)'/>", nullptr,
     [](const Imported&, const CascadeContext& t) {
         // Skewing along x adds y * tan(45°) to x, so (0, 10) moves to (10, 10) and y stays.
         ExpectPoint(Map(t, 0, 10), {10, 10});
     }},
    {"an unknown transform function is skipped", "<rect id='t' transform='foo(1)'/>",
     "Failed to parse Transformation Attribute transform with value foo(1)", nullptr},
    {"a call without numbers is skipped", "<rect id='t' transform='translate()'/>",
     "Failed to parse Transformation Attribute transform with value translate()", nullptr},
    {"x on a use moves the referenced drawing",
     "<defs><rect id='r' width='1' height='1'/></defs>"
     "<use id='t' xlink:href='#r' x='5'/>",
     nullptr,
     [](const Imported& in, const CascadeContext& t) {
         // The rect is gathered on top of the use's context, as if it were the use's child.
         // ContextOf on the rect would follow its real parents through defs and miss the shift of
         // 5.
         const CascadeContext drawn = t.GatherElement(*in.Find("r"));
         ExpectPoint(Map(drawn, 1, 1), {6, 1});
     }},
    {"the referenced element's own attributes apply on top of the use's",
     "<defs><rect id='r' fill-opacity='0.5'/></defs><use id='t' xlink:href='#r' fill='blue' fill-opacity='0.5'/>",
     nullptr,
     [](const Imported& in, const CascadeContext& t) {
         // The rect has no fill of its own and takes the use's blue, while its fill opacity
         // multiplies with the use's: 0.5 * 0.5 = 0.25.
         ExpectColor(DrawnFill(t.GatherElement(*in.Find("r"))), {0, 0, 1, 0.25f});
     }},
    {"y that is not a number is skipped", "<g id='t' y='down'/>",
     "Failed to parse Transformation Attribute y with value down", nullptr},
    {"href works as well as xlink:href, also forward",
     "<use id='t' href='#r' x='5'/><defs><rect id='r' width='1' height='1'/></defs>", nullptr,
     [](const Imported& in, const CascadeContext&) {
         // The use stands before the rect it names, so the reference cannot depend on document
         // order. Comparing pointers shows that it leads to the very element in the tree and not
         // to a copy.
         EXPECT_EQ(dynamic_cast<UseElement*>(in.Find("t"))->Referenced(), in.Find("r"));
     }},
};

TEST(Attributes, ReadCascadeAndTransformAsPicturesExpect) {
    for (const AttributeCase& c : kCases) {
        // The trace adds the row's name to failures inside the checks, which could otherwise not
        // be told apart by their line in the shared helpers.
        SCOPED_TRACE(c.name);
        // The import owns the document, so it has to outlive the element pointer and the context
        // used below. A new one per row also starts with an empty report.
        const Imported in = ImportText(Svg(c.body));
        // The import has to succeed for rows with a bad value too: such a value ends up in the
        // report and does not fail the picture. A failed assertion here leaves the test, so later
        // rows do not run.
        ASSERT_TRUE(in.status.ok()) << in.status.error();
        if (c.skipped)
            EXPECT_NE(in.importer->errors.find(c.skipped), std::string::npos) << in.importer->errors;
        else
            EXPECT_EQ(in.importer->errors, "");
        // Calling an empty std::function would throw, so rows without a check stop here.
        if (!c.check)
            continue;
        SVGElement* t = in.Find("t");
        // This must be an assertion and not an expectation, because the next line dereferences the
        // pointer.
        ASSERT_NE(t, nullptr);
        c.check(in, ContextOf(*t));
    }
}

struct ColourCase {
    const char* text;
    // An empty value means that the text must be refused, which is different from a colour with
    // zero alpha such as transparent.
    std::optional<engine::Color> expected;
};

TEST(Attributes, ColourTexts) {
    // The four-digit form doubles its digits as the three-digit one does, so the last 8 of #f008
    // is hex 88, or 136. Names are matched after trimming and in any case, but as a whole: "teal2"
    // is refused. Five digits, a second # and an rgb() with two numbers are refused too.
    const ColourCase cases[] = {
        {"#000", engine::Color(0, 0, 0, 1)},
        {"#FFFFFF", engine::Color(1, 1, 1, 1)},
        {"#f008", engine::Color(1, 0, 0, 136 / 255.0f)},
        {"#0000ff80", engine::Color(0, 0, 1, 128 / 255.0f)},
        {"fuchsia", engine::Color(1, 0, 1, 1)},
        {"Red", engine::Color(1, 0, 0, 1)},
        {" RebeccaPurple ", engine::Color(0x66 / 255.0f, 0x33 / 255.0f, 0x99 / 255.0f, 1)},
        {"rgb(255, 128, 0)", engine::Color(1, 128 / 255.0f, 0, 1)},
        {"rgb(255 0 0 / 50%)", engine::Color(1, 0, 0, 0.5f)},
        {"RGBA(0,0,255,.25)", engine::Color(0, 0, 1, 0.25f)},
        {"hsl(120, 100%, 50%)", engine::Color(0, 1, 0, 1)},
        {"transparent", engine::Color(0, 0, 0, 0)},
        {"#12345", std::nullopt},
        {"", std::nullopt},
        {"#zzzzzz", std::nullopt},
        {"##fff", std::nullopt},
        {"teal2", std::nullopt},
        {"rgb(1,2)", std::nullopt},
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.text);
        const auto colour = ImportUtilities::HexToColor(c.text);
        // Both sides must agree on having a value before the colours are compared; otherwise the
        // dereference of the expected one below would have nothing to read.
        ASSERT_EQ(colour.has_value(), c.expected.has_value());
        if (colour)
            ExpectColor(*colour, *c.expected);
    }
}

struct TransformCase {
    const char* text;
    // False means that a call was recognised as bad, not that none was found: an empty text
    // succeeds with no matrices.
    bool ok;
    int count;             // matrices read
    // With no matrices the product is the identity, so those rows expect (1, 1) unchanged.
    engine::Vector2 of11;  // where the product takes (1, 1)
};

TEST(Attributes, TransformScannerFindsTheSameCallsAndNumbers) {
    // A sign or a second dot starts a new number, so "10-5" and "1.5.5" hold two each. The number
    // of arguments matters: rotate takes one or three but not two, and matrix refuses three, while
    // skewX ignores extras. 1e39 fits a double but lies beyond the largest float, about 3.4e38,
    // and is refused. In "translate(1) , scale(2)" the point goes to (2, 2) first and then to (3,
    // 2).
    const TransformCase cases[] = {
        {"matrix(1 0 0 1 5 6)", true, 1, {6, 7}},
        {"matrix(2,0,0,2,0,0)", true, 1, {2, 2}},
        {"TRANSLATE(3)", true, 1, {4, 1}},
        {"translate(1e1, -1E1)", true, 1, {11, -9}},
        {"translate(10-5)", true, 1, {11, -4}},       // two numbers: 10 and -5
        {"translate(1.5.5)", true, 1, {2.5f, 1.5f}},  // two numbers: 1.5 and .5
        {"translate(+2 .5e1)", true, 1, {3, 6}},
        {"scale(.5)", true, 1, {0.5f, 0.5f}},
        {"scale(2,)", true, 1, {2, 2}},
        {"scale(2 3)", true, 1, {2, 3}},
        {"rotate(90)", true, 1, {-1, 1}},
        {"rotate(180,1,1)", true, 1, {1, 1}},
        {"skewY(45)", true, 1, {1, 2}},
        {"skewX(45 10)", true, 1, {2, 1}},  // further numbers are ignored
        {"translate(1) , scale(2)", true, 2, {3, 2}},
        {"translate (10)", true, 1, {11, 1}},
        {"translate(10px)", true, 0, {1, 1}},  // no call: nothing moves
        {"", true, 0, {1, 1}},
        {"rotate(1 2)", false, 0, {}},
        {"matrix(1 2 3)", false, 0, {}},
        {"translate(1 2 3)", false, 0, {}},
        {"none(1)", false, 0, {}},
        {"e(1)", false, 0, {}},
        {"rotate(e)", false, 0, {}},
        {"translate(1e39)", false, 0, {}},
    };
    for (const TransformCase& c : cases) {
        SCOPED_TRACE(c.text);
        // The list starts empty for every row, so its size afterwards counts that row's matrices
        // alone.
        std::vector<Matrix> list;
        ASSERT_EQ(TransformAttributes::ParseTransform(c.text, list), c.ok);
        // After a refusal neither the list nor the point is checked, so those rows leave the
        // expected point empty.
        if (!c.ok)
            continue;
        ASSERT_EQ(static_cast<int>(list.size()), c.count);
        // A new object per row is needed because combinedTransform keeps its first result, and a
        // reused one would answer with an earlier row's product.
        TransformAttributes attributes;
        attributes.transforms = list;
        double x = 1, y = 1;
        // The point is transformed in place, so x and y hold the result afterwards.
        MatrixUtils::MultiplyPoint(attributes.combinedTransform(), x, y);
        // The tolerance leaves room for the rounding of sines and cosines, which do not come out
        // exactly at 90 or 45 degrees.
        EXPECT_NEAR(x, c.of11.x, 1e-5);
        EXPECT_NEAR(y, c.of11.y, 1e-5);
    }
}

// The product is computed on the first request and then held, so attributes have to be added
// before anyone asks for it.
TEST(Attributes, CombinedTransformIsKeptOnceComputed) {
    TransformAttributes attributes;
    ASSERT_TRUE(attributes.AddAttribute("x", "5"));
    // This is a copy, so the comparison below is against the earlier value and not against the
    // object's own matrix.
    const Matrix first = attributes.combinedTransform();
    ASSERT_TRUE(attributes.AddAttribute("y", "7"));
    // The y of 7 was accepted after the product was formed, so the result is still the shift by 5
    // along x alone.
    EXPECT_EQ(attributes.combinedTransform().mat, first.mat);
    // The late attribute is nevertheless stored: x and y have added one transform each, although
    // the held product covers just the first.
    EXPECT_EQ(attributes.transforms.size(), 2u);
}

}  // namespace
}  // namespace PinseloPro::Vectrine
