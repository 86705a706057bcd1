/*
 * Describes three small records with mappers, then sends them through text and back to pin down
 * the format the mappers write and accept. The mappers nest: the one for parts is handed to the
 * one for pages, which is handed to the one for books, so a single call on the outer mapper walks
 * the whole tree. Sample data comes from one helper, and the tests compare either the record read
 * back, the exact text, or the message of a failed read. Reads return a Result, so each test
 * checks for success before it looks at the value.
 */
#include "engine/data/XmlMapper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/XmlNodes.h"

namespace engine {
namespace {

// Records shaped like the game's fill record: a list of parts, each a row of attributes.
enum class Fill { Colour, Crayon, Eraser };

// The sample data and one expected value fill this struct by position, so a member added in the
// middle or moved would shift their values to other fields. The starting values matter too: they
// are what a read leaves in place when an attribute is missing.
struct Part {
    std::optional<std::string> name;
    std::optional<std::string> colour;
    bool filled = false;
    Fill fill = Fill::Colour;
    int strokes = 0;
    float opacity = 1.0f;
};

// Title and zoom start at values other than empty and zero, so a test can tell a value left alone
// from one overwritten with a blank.
struct Page {
    std::string title = "untitled";
    std::int64_t savedAt = 0;
    double zoom = 1.0;
    std::vector<Part> parts;
};

struct Book {
    std::string owner;
    Page cover;
    std::vector<Page> pages;
};

// The order of the fields here is the order of the attributes in the written text, which one test
// compares character by character. The mapper must stay above kPage, which takes it as a
// constructor argument: objects at namespace scope in one file are constructed in the order they
// are defined.
const XmlMapper<Part> kPart("Part", {
                                        XmlField<Part>::Attribute("name", &Part::name),
                                        XmlField<Part>::Attribute("colour", &Part::colour),
                                        XmlField<Part>::Attribute("filled", &Part::filled),
                                        XmlField<Part>::Attribute("fill", &Part::fill,
                                                                  XmlEnumNames<Fill>{{Fill::Colour, "_color"},
                                                                                     {Fill::Crayon, "_TextureCrayon"},
                                                                                     {Fill::Eraser, "Eraser"}}),
                                        XmlField<Part>::Attribute("strokes", &Part::strokes),
                                        XmlField<Part>::Attribute("opacity", &Part::opacity),
                                    });

// SavedAt and Zoom are child elements holding text, while the parts sit directly under the page
// with no element around the list.
const XmlMapper<Page> kPage("Page", {
                                        XmlField<Page>::Attribute("title", &Page::title),
                                        XmlField<Page>::Element("SavedAt", &Page::savedAt),
                                        XmlField<Page>::Element("Zoom", &Page::zoom),
                                        XmlField<Page>::Children(&Page::parts, kPart),
                                    });

// The cover has the same C++ type as a page but its own mapper, which knows just the title, so the
// other members of a cover do not reach the text. Its different element name also keeps it out of
// the list of Page children.
const XmlMapper<Book> kBook(
    "Book", {
                XmlField<Book>::Attribute("owner", &Book::owner),
                XmlField<Book>::Child(&Book::cover,
                                      XmlMapper<Page>("Cover", {XmlField<Page>::Attribute("title", &Page::title)})),
                XmlField<Book>::Children(&Book::pages, kPage),
            });

// Opacity is compared exactly, with no tolerance, because the text is meant to carry enough digits
// to restore the same float.
bool SameParts(const Part& a, const Part& b) {
    return a.name == b.name && a.colour == b.colour && a.filled == b.filled && a.fill == b.fill &&
           a.strokes == b.strokes && a.opacity == b.opacity;
}

// The values are picked to be awkward: a title with characters XML must escape, a time too large
// for 32 bits, a zoom that binary floating point cannot hold exactly, each optional left empty
// once, and a negative count.
Page SamplePage() {
    Page page;
    page.title = "Garden & \"friends\"";
    page.savedAt = 1'700'000'000'123;
    page.zoom = 0.1;
    page.parts = {
        {"wing", "#FF8800", true, Fill::Crayon, 3, 0.25f},
        {"tail", std::nullopt, false, Fill::Colour, 0, 1.0f},
        {std::nullopt, "#000000", true, Fill::Eraser, -7, 0.1f},
    };
    return page;
}

// Checks the round trip twice, first field by field and then by writing the record that was read
// and comparing the two texts.
TEST(XmlMapper, RecordWrittenAndReadAgainIsTheSame) {
    const Page page = SamplePage();
    const std::string text = kPage.ToText(page);
    Result<Page> again = kPage.FromText(text);
    ASSERT_TRUE(again.ok()) << again.error() << "\n" << text;
    EXPECT_EQ(again->title, page.title);
    EXPECT_EQ(again->savedAt, page.savedAt);
    EXPECT_EQ(again->zoom, page.zoom);
    // The sizes must match before the loop runs, since it indexes both lists with the same
    // counter.
    ASSERT_EQ(again->parts.size(), page.parts.size());
    for (std::size_t i = 0; i < page.parts.size(); ++i) {
        EXPECT_TRUE(SameParts(again->parts[i], page.parts[i])) << "part " << i;
    }
    EXPECT_EQ(kPage.ToText(*again), text);
}

TEST(XmlMapper, WritesAttributesInFieldOrderAndSkipsEmptyOptionals) {
    // Without indentation the text has no line breaks between elements, so it can be compared as
    // one string. An empty optional leaves its attribute out, as in the second part, which has no
    // colour. Numbers take their short form: 1.0f becomes 1, and 0.1f becomes 0.1 rather than the
    // longer digits of its double value.
    const std::string text = kPage.ToText(SamplePage(), {.indent = false});
    EXPECT_EQ(text,
              "<Page title=\"Garden &amp; &quot;friends&quot;\"><SavedAt>1700000000123</SavedAt><Zoom>0.1</Zoom>"
              "<Part name=\"wing\" colour=\"#FF8800\" filled=\"true\" fill=\"_TextureCrayon\" strokes=\"3\" "
              "opacity=\"0.25\"/>"
              "<Part name=\"tail\" filled=\"false\" fill=\"_color\" strokes=\"0\" opacity=\"1\"/>"
              "<Part colour=\"#000000\" filled=\"true\" fill=\"Eraser\" strokes=\"-7\" opacity=\"0.1\"/></Page>");
}

TEST(XmlMapper, MissingValuesKeepStartingValuesAndUnknownOnesAreIgnored) {
    Result<Page> page = kPage.FromText(
        R"(<Page xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
             <Part filled="1" extra="ignored"/>
             <Other/>
             <Part name="b"><Unknown/></Part>
           </Page>)");
    ASSERT_TRUE(page.ok()) << page.error();
    EXPECT_EQ(page->title, "untitled");
    EXPECT_EQ(page->savedAt, 0);
    EXPECT_EQ(page->zoom, 1.0);
    // The unknown element between the two parts neither ends the list nor counts as an entry. The
    // text has no SavedAt or Zoom either, which is why those keep 0 and 1.0 above.
    ASSERT_EQ(page->parts.size(), 2u);
    // The text "1" counts as true for a bool, and the other members still have their starting
    // values.
    EXPECT_TRUE(SameParts(page->parts[0], Part{std::nullopt, std::nullopt, true, Fill::Colour, 0, 1.0f}));
    EXPECT_EQ(page->parts[1].name, "b");

    // Reading into a record that has values replaces only what the element holds; a list is replaced whole.
    Page existing = SamplePage();
    // This page has no parts, so its document has no Part element, and reading it must empty the
    // three parts the existing record holds.
    const XmlDocument replacement = kPage.ToDocument(Page{.title = "new"});
    ASSERT_TRUE(kPage.ReadInto(replacement.Root(), existing).ok());
    EXPECT_EQ(existing.title, "new");
    EXPECT_TRUE(existing.parts.empty());
}

// Each expected string is a fragment of the message, so wording around it may change while the
// path to the value stays checked.
TEST(XmlMapper, BadValuesFailAndSayWhich) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // Items are numbered from 1. In the second case the fault is in item 3, not item 2: "_color "
    // with a trailing space is accepted for Colour, while "Crayon" is the C++ name and not the
    // text name "_TextureCrayon". The strokes cases cover a fraction, a number too large for int
    // and an empty value. Lower-case "inf" is refused although "INF" is a valid form.
    const std::vector<Case> cases = {
        {R"(<Page><Part filled="yes"/></Page>)", "item 1 Part attribute filled: \"yes\" is not true or false"},
        {R"(<Page><Part/><Part fill="_color "/><Part fill="Crayon"/></Page>)", "item 3 Part attribute fill"},
        {R"(<Page><Part strokes="3.5"/></Page>)", "attribute strokes"},
        {R"(<Page><Part strokes="99999999999"/></Page>)", "attribute strokes"},
        {R"(<Page><Part strokes=""/></Page>)", "attribute strokes"},
        {R"(<Page><Part opacity="1,5"/></Page>)", "attribute opacity"},
        {R"(<Page><Part opacity="inf"/></Page>)", "attribute opacity"},
        {R"(<Page><SavedAt>soon</SavedAt></Page>)", "Page element SavedAt: \"soon\""},
        {R"(<Pages/>)", "expected root element Page, found Pages"},
        {R"(<Page>)", "XML parse error"},
    };
    for (const Case& c : cases) {
        Result<Page> page = kPage.FromText(c.text);
        ASSERT_FALSE(page.ok()) << c.text;
        EXPECT_NE(page.error().find(c.expected), std::string::npos) << c.text << " -> " << page.error();
    }
}

TEST(XmlMapper, NumbersAndBoolsReadInTheirXmlForms) {
    struct Numbers {
        bool flag = false;
        std::int8_t small = 0;
        std::uint16_t unsignedValue = 0;
        std::int64_t big = 0;
        double real = 0;
    };
    // A mapper can be built for a type local to a function. The attribute name need not match the
    // member: "unsigned" is a C++ keyword, so the member is called unsignedValue.
    const XmlMapper<Numbers> mapper("N", {
                                             XmlField<Numbers>::Attribute("flag", &Numbers::flag),
                                             XmlField<Numbers>::Attribute("small", &Numbers::small),
                                             XmlField<Numbers>::Attribute("unsigned", &Numbers::unsignedValue),
                                             XmlField<Numbers>::Attribute("big", &Numbers::big),
                                             XmlField<Numbers>::Attribute("real", &Numbers::real),
                                         });
    // Each integer sits at a limit of its type, -128 for int8_t, 65535 for uint16_t and the lowest
    // int64_t. Blanks around a bool and a leading plus sign are accepted.
    Result<Numbers> read = mapper.FromText(
        R"(<N flag=" true " small="-128" unsigned="+65535" big="-9223372036854775808" real="-1.5E3"/>)");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_TRUE(read->flag);
    EXPECT_EQ(read->small, -128);
    EXPECT_EQ(read->unsignedValue, 65535);
    EXPECT_EQ(read->big, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(read->real, -1500.0);

    // One past the top of int8_t, which ends at 127, must fail rather than wrap to -128. Likewise
    // -1 must not turn into 65535, and two signs in a row are not a number.
    EXPECT_FALSE(mapper.FromText(R"(<N small="128"/>)").ok());
    EXPECT_FALSE(mapper.FromText(R"(<N unsigned="-1"/>)").ok());
    EXPECT_FALSE(mapper.FromText(R"(<N big="+-1"/>)").ok());

    // Special values and the shortest exact text.
    for (double value : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN(), 0.1 + 0.2, 1e300, -0.0}) {
        Result<Numbers> again = mapper.FromText(mapper.ToText(Numbers{.real = value}));
        ASSERT_TRUE(again.ok()) << again.error();
        // NaN is unequal to itself, so it needs its own check. The sign bit is compared below
        // because -0.0 == 0.0 holds, and a lost minus sign would otherwise go unnoticed.
        if (std::isnan(value)) {
            EXPECT_TRUE(std::isnan(again->real));
        } else {
            EXPECT_EQ(again->real, value);
            EXPECT_EQ(std::signbit(again->real), std::signbit(value));
        }
    }
    EXPECT_NE(mapper.ToText(Numbers{.real = std::numeric_limits<double>::infinity()}).find("real=\"INF\""),
              std::string::npos);
}

TEST(XmlMapper, NestedRecordsAndListsOfRecords) {
    Book book;
    book.owner = "Child 1";
    book.cover.title = "Cover page";
    book.pages = {SamplePage(), Page{.title = "second"}};
    const XmlDocument document = kBook.ToDocument(book);
    EXPECT_STREQ(document.Root().child("Cover").attribute("title").value(), "Cover page");
    // Two pages and one cover were written, and the count of 2 shows that the cover is told apart
    // by its element name.
    EXPECT_EQ(CountChildren(document.Root(), "Page"), 2u);

    Result<Book> again = kBook.FromDocument(*XmlDocument::Parse(document.ToText()));
    ASSERT_TRUE(again.ok()) << again.error();
    EXPECT_EQ(again->owner, "Child 1");
    EXPECT_EQ(again->cover.title, "Cover page");
    ASSERT_EQ(again->pages.size(), 2u);
    EXPECT_EQ(again->pages[0].parts.size(), 3u);
    EXPECT_EQ(again->pages[1].title, "second");

    // The message names the whole path: the second Page of the book, then the first Part in that
    // page. Numbering starts again inside each parent.
    Result<Book> broken = kBook.FromText(R"(<Book><Page/><Page><Part filled="x"/></Page></Book>)");
    ASSERT_FALSE(broken.ok());
    EXPECT_NE(broken.error().find("Book item 2 Page item 1 Part attribute filled"), std::string::npos)
        << broken.error();
}

TEST(XmlMapper, EnumValueWithoutNameIsLoggedAndNotWritten) {
    // This mapper knows a name for Colour alone, so Eraser has no text form in it.
    const XmlMapper<Part> partial(
        "Part", {XmlField<Part>::Attribute("fill", &Part::fill, XmlEnumNames<Fill>{{Fill::Colour, "_color"}})});
    // The capture has to exist before the write that logs. Echoing to stderr is switched off just
    // around that write, and switched back on because the setting is static and outlives this
    // test.
    LogCapture log;
    Log::SetEchoToStderr(false);
    const std::string text = partial.ToText(Part{.fill = Fill::Eraser}, {.indent = false});
    Log::SetEchoToStderr(true);
    EXPECT_EQ(text, "<Part/>");
    EXPECT_TRUE(log.Contains("attribute fill"));
}

}  // namespace
}  // namespace engine
