// Presentation attributes, the cascade and transforms, including the readings pictures are drawn against
// (untrimmed style entries, colours of unknown length as black, numbers that need a digit before the point).
#include <gtest/gtest.h>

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

struct AttributeCase {
    const char* name;
    const char* body;   // markup inside <svg>; the element under test has the id "t"
    const char* error;  // expected import error, or nullptr
    std::function<void(const Imported&, const CascadeContext& t)> check;
};

const AttributeCase kCases[] = {
    {"opacities multiply down the tree", "<g opacity='0.5'><rect id='t' fill-opacity='0.5' width='1' height='1'/></g>",
     nullptr, [](const Imported&, const CascadeContext& t) { EXPECT_FLOAT_EQ(DrawnFill(t).a, 0.25f); }},
    {"stroke opacity multiplies with opacity",
     "<g opacity='0.5' stroke-opacity='0.5'><g stroke-opacity='0.5'><rect id='t' stroke='#fff'/></g></g>", nullptr,
     [](const Imported&, const CascadeContext& t) {
         ExpectColor(DrawnStroke(t), {1, 1, 1, 0.125f});
         EXPECT_TRUE(*t.graphicalAttributes.useStroke);
     }},
    {"fill is inherited unless set", "<g fill='#ff0000'><rect id='t' fill='blue'/><circle id='u'/></g>", nullptr,
     [](const Imported& in, const CascadeContext& t) {
         ExpectColor(DrawnFill(t), kBlue);
         ExpectColor(DrawnFill(ContextOf(*in.Find("u"))), kRed);
     }},
    {"eight digits: the colour's own alpha is not drawn", "<rect id='t' fill='#80ff0000'/>", nullptr,
     [](const Imported&, const CascadeContext& t) {
         EXPECT_FLOAT_EQ(t.graphicalAttributes.fillColor->a, 0.0f);
         ExpectColor(DrawnFill(t), {128 / 255.0f, 1, 0, 1});
     }},
    {"three digits are doubled", "<rect id='t' fill='#f0a'/>", nullptr,
     [](const Imported&, const CascadeContext& t) {
         ExpectColor(DrawnFill(t), {1, 0, 170 / 255.0f, 1});
     }},
    {"rgb() draws opaque black", "<g fill='red'><rect id='t' fill='rgb(255,0,0)'/></g>", nullptr,
     [](const Imported&, const CascadeContext& t) { ExpectColor(DrawnFill(t), kBlack); }},
    {"currentColor draws opaque black", "<g fill='red'><rect id='t' fill='currentColor'/></g>", nullptr,
     [](const Imported&, const CascadeContext& t) { ExpectColor(DrawnFill(t), kBlack); }},
    {"url() draws opaque black", "<g fill='red'><rect id='t' fill='url(#grad)'/></g>", nullptr,
     [](const Imported&, const CascadeContext& t) {
         ExpectColor(DrawnFill(t), kBlack);
         EXPECT_TRUE(*t.graphicalAttributes.useFill);
     }},
    {"orange is not a colour", "<rect id='t' fill='orange'/>",
     "Failed to parse Presentation Attribute fill with value orange", nullptr},
    {"tan is not a colour either", "<rect id='t' stroke='tan'/>",
     "Failed to parse Presentation Attribute stroke with value tan", nullptr},
    {"fill none and stroke none", "<g stroke='#000'><rect id='t' fill='none' stroke='none'/></g>", nullptr,
     [](const Imported&, const CascadeContext& t) {
         EXPECT_FALSE(*t.graphicalAttributes.useFill);
         EXPECT_FALSE(*t.graphicalAttributes.useStroke);
     }},
    {"defaults of a fresh cascade", "<rect id='t'/>", nullptr,
     [](const Imported&, const CascadeContext& t) {
         const GraphicalAttributes& a = t.graphicalAttributes;
         EXPECT_TRUE(*a.useFill);
         EXPECT_FALSE(*a.useStroke);
         EXPECT_FLOAT_EQ(*a.strokeWidth, 1);
         EXPECT_FLOAT_EQ(*a.strokeMiterLimit, 4);
         EXPECT_EQ(*a.fillRule, ClipperLib::pftNonZero);
         EXPECT_EQ(*a.clipRule, ClipperLib::pftNonZero);
         EXPECT_FALSE(a.clipPath);
         ExpectColor(DrawnFill(t), kBlack);
     }},
    {"stroke-width in px", "<rect id='t' stroke-width='2px'/>", nullptr,
     [](const Imported&, const CascadeContext& t) { EXPECT_FLOAT_EQ(*t.graphicalAttributes.strokeWidth, 2); }},
    {"stroke-width 0 keeps the inherited width", "<g stroke-width='3'><rect id='t' stroke-width='0'/></g>", nullptr,
     [](const Imported&, const CascadeContext& t) { EXPECT_FLOAT_EQ(*t.graphicalAttributes.strokeWidth, 3); }},
    {"stroke-width in pt ends the import", "<rect id='t' stroke-width='1pt'/>",
     "Failed to parse Presentation Attribute stroke-width with value 1pt", nullptr},
    {"stroke-width px alone is no number", "<rect id='t' stroke-width='px'/>",
     "Failed to parse Presentation Attribute stroke-width with value px", nullptr},
    {"fill rules", "<g fill-rule='evenodd'><rect id='t' clip-rule='evenodd'/></g>", nullptr,
     [](const Imported&, const CascadeContext& t) {
         EXPECT_EQ(*t.graphicalAttributes.fillRule, ClipperLib::pftEvenOdd);
         EXPECT_EQ(*t.graphicalAttributes.clipRule, ClipperLib::pftEvenOdd);
     }},
    {"an unknown fill rule ends the import", "<rect id='t' fill-rule='inherit'/>",
     "Failed to parse Presentation Attribute fill-rule with value inherit", nullptr},
    {"clip-path none ends the import", "<rect id='t' clip-path='none'/>",
     "Failed to parse Presentation Attribute clip-path with value none", nullptr},
    {"clip-path url is read up to the last parenthesis", "<rect id='t' clip-path='url(#a)b)'/>", nullptr,
     [](const Imported& in, const CascadeContext&) {
         auto* rect = dynamic_cast<SVGStylable*>(in.Find("t"));
         EXPECT_EQ(*rect->GetLocalAttributes().clipPath, "a)b");
     }},
    {"style sets several values", "<rect id='t' style='fill:#00f;stroke:#000'/>", nullptr,
     [](const Imported&, const CascadeContext& t) {
         ExpectColor(DrawnFill(t), kBlue);
         EXPECT_TRUE(*t.graphicalAttributes.useStroke);
     }},
    {"style values are not trimmed: a blank before the colour fills black",
     "<g fill='red'><rect id='t' style='fill: #00f'/></g>", nullptr,
     [](const Imported&, const CascadeContext& t) { ExpectColor(DrawnFill(t), kBlack); }},
    {"style names are not trimmed either", "<g fill='red'><rect id='t' style='opacity:0.5; fill:#00f'/></g>", nullptr,
     [](const Imported&, const CascadeContext& t) {
         ExpectColor(DrawnFill(t), {1, 0, 0, 0.5f});  // " fill" is no name: the red stays
     }},
    {"a style entry without a colon ends the import", "<rect id='t' style='fill:#00f; '/>",
     "Failed to parse Presentation Attribute style with value fill:#00f; ", nullptr},
    {"the later of attribute and style wins", "<rect id='t' style='fill:#00f' fill='red'/>", nullptr,
     [](const Imported&, const CascadeContext& t) { ExpectColor(DrawnFill(t), kRed); }},
    {"names are case-sensitive", "<g fill='red'><rect id='t' Fill='blue'/></g>", nullptr,
     [](const Imported&, const CascadeContext& t) { ExpectColor(DrawnFill(t), kRed); }},
    {"opacity -1 is taken as it is", "<rect id='t' opacity='-1'/>", nullptr,
     [](const Imported&, const CascadeContext& t) { EXPECT_FLOAT_EQ(*t.graphicalAttributes.opacity, -1); }},
    {"an opacity that is not a number ends the import", "<rect id='t' opacity='half'/>",
     "Failed to parse Presentation Attribute opacity with value half", nullptr},
    {"rotate about a point", "<rect id='t' transform='rotate(90 10 10)'/>", nullptr,
     [](const Imported&, const CascadeContext& t) {
         ExpectPoint(Map(t, 20, 10), {10, 20});
     }},
    {"transforms in order: the scale acts first", "<rect id='t' transform='translate(10,20) scale(2)'/>", nullptr,
     [](const Imported&, const CascadeContext& t) {
         ExpectPoint(Map(t, 1, 1), {12, 22});
     }},
    {"parent transforms apply after the child's",
     "<g transform='translate(100 0)'><rect id='t' transform='scale(2)'/></g>", nullptr,
     [](const Imported&, const CascadeContext& t) {
         ExpectPoint(Map(t, 1, 1), {102, 2});
     }},
    {"scale(.5) reads the number 5", "<rect id='t' transform='scale(.5)'/>", nullptr,
     [](const Imported&, const CascadeContext& t) {
         ExpectPoint(Map(t, 1, 1), {5, 5});
     }},
    {"skewX", "<rect id='t' transform='skewX(45)'/>", nullptr,
     [](const Imported&, const CascadeContext& t) {
         ExpectPoint(Map(t, 0, 10), {10, 10});
     }},
    {"an unknown transform function ends the import", "<rect id='t' transform='foo(1)'/>",
     "Failed to parse Transformation Attribute transform with value foo(1)", nullptr},
    {"a call without numbers ends the import", "<rect id='t' transform='translate()'/>",
     "Failed to parse Transformation Attribute transform with value translate()", nullptr},
    {"x on a use moves the referenced drawing",
     "<defs><rect id='r' width='1' height='1'/></defs>"
     "<use id='t' xlink:href='#r' x='5'/>",
     nullptr,
     [](const Imported& in, const CascadeContext& t) {
         const CascadeContext drawn = t.GatherElement(*in.Find("r"));
         ExpectPoint(Map(drawn, 1, 1), {6, 1});
     }},
    {"the referenced element's own attributes apply on top of the use's",
     "<defs><rect id='r' fill-opacity='0.5'/></defs><use id='t' xlink:href='#r' fill='blue' fill-opacity='0.5'/>",
     nullptr,
     [](const Imported& in, const CascadeContext& t) {
         ExpectColor(DrawnFill(t.GatherElement(*in.Find("r"))), {0, 0, 1, 0.25f});
     }},
    {"y that is not a number ends the import", "<g id='t' y='down'/>",
     "Failed to parse Transformation Attribute y with value down", nullptr},
};

TEST(Attributes, ReadCascadeAndTransformAsPicturesExpect) {
    for (const AttributeCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const Imported in = ImportText(Svg(c.body));
        if (c.error) {
            EXPECT_FALSE(in.status.ok());
            EXPECT_EQ(in.status.error(), c.error);
            continue;
        }
        ASSERT_TRUE(in.status.ok()) << in.status.error();
        SVGElement* t = in.Find("t");
        ASSERT_NE(t, nullptr);
        c.check(in, ContextOf(*t));
    }
}

struct ColourCase {
    const char* text;
    std::optional<engine::Color> expected;
};

TEST(Attributes, ColourTexts) {
    const ColourCase cases[] = {
        {"#000", engine::Color(0, 0, 0, 1)},
        {"#FFFFFF", engine::Color(1, 1, 1, 1)},
        {"##f#f#f", engine::Color(1, 1, 1, 1)},  // every "#" goes when the text starts with one
        {"fuchsia", engine::Color(1, 0, 1, 1)},
        {"#teal", engine::Color(0, 128 / 255.0f, 128 / 255.0f, 1)},
        {"Red", std::nullopt},  // names are lower case: three letters, doubled, not hexadecimal
        {"none", engine::Color(0, 0, 0, 0)},
        {"#12345", engine::Color(0, 0, 0, 0)},
        {"", engine::Color(0, 0, 0, 0)},
        {"#zzzzzz", std::nullopt},
        {"0000ff80", engine::Color(0, 0, 1, 128 / 255.0f)},
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.text);
        const auto colour = ImportUtilities::HexToColor(c.text);
        ASSERT_EQ(colour.has_value(), c.expected.has_value());
        if (colour)
            ExpectColor(*colour, *c.expected);
    }
}

struct TransformCase {
    const char* text;
    bool ok;
    int count;             // matrices read
    engine::Vector2 of11;  // where the product takes (1, 1)
};

TEST(Attributes, TransformScannerFindsTheSameCallsAndNumbers) {
    const TransformCase cases[] = {
        {"matrix(1 0 0 1 5 6)", true, 1, {6, 7}},
        {"matrix(2,0,0,2,0,0)", true, 1, {2, 2}},
        {"TRANSLATE(3)", true, 1, {4, 1}},
        {"translate(1e1, -1E1)", true, 1, {11, -9}},
        {"translate(10-5)", true, 1, {-4, 1}},     // "10" is followed by "-": only "-5" is a number
        {"translate(1.5.5)", true, 1, {6.5f, 1}},  // "1.5" is followed by ".": only "5.5" is a number
        {"scale(2,)", true, 1, {2, 2}},
        {"scale(2 3)", true, 1, {2, 3}},
        {"rotate(90)", true, 1, {-1, 1}},
        {"rotate(180,1,1)", true, 1, {1, 1}},
        {"skewY(45)", true, 1, {1, 2}},
        {"skewX(45 10)", true, 1, {2, 1}},  // further numbers are ignored
        {"translate(1) , scale(2)", true, 2, {3, 2}},
        {"translate (10)", true, 0, {1, 1}},  // no call without "(" right after the name
        {"translate(10px)", true, 0, {1, 1}},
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
        std::vector<Matrix> list;
        ASSERT_EQ(TransformAttributes::ParseTransform(c.text, list), c.ok);
        if (!c.ok)
            continue;
        ASSERT_EQ(static_cast<int>(list.size()), c.count);
        TransformAttributes attributes;
        attributes.transforms = list;
        double x = 1, y = 1;
        MatrixUtils::MultiplyPoint(attributes.combinedTransform(), x, y);
        EXPECT_NEAR(x, c.of11.x, 1e-5);
        EXPECT_NEAR(y, c.of11.y, 1e-5);
    }
}

TEST(Attributes, CombinedTransformIsKeptOnceComputed) {
    TransformAttributes attributes;
    ASSERT_TRUE(attributes.AddAttribute("x", "5"));
    const Matrix first = attributes.combinedTransform();
    ASSERT_TRUE(attributes.AddAttribute("y", "7"));
    EXPECT_EQ(attributes.combinedTransform().mat, first.mat);
    EXPECT_EQ(attributes.transforms.size(), 2u);
}

}  // namespace
}  // namespace PinseloPro::Vectrine
