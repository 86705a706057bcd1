/*
 * Checks the JSON reader: values of each kind, fallbacks for missing or mistyped reads, member
 * order, escapes, number limits and the position given in errors. Parse returns a Result that is
 * tested before use. Reads on the parsed tree do not fail: a missing path yields a null value, and
 * typed getters return the fallback passed to them.
 */
#include "engine/data/Json.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Json;

TEST(Json, ReadsEveryKindOfValue) {
    auto doc = Json::Parse(R"( {"n": -12.5e1, "i": 42, "t": true, "f": false, "z": null,
                               "s": "a\"b\\c\/d\n", "list": [1, [2], {}], "o": {"k": "v"}} )");
    ASSERT_TRUE(doc) << doc.error();
    EXPECT_DOUBLE_EQ((*doc)["n"].AsNumber(), -125.0);
    EXPECT_EQ((*doc).Int("i"), 42);
    EXPECT_TRUE((*doc).Bool("t"));
    // The fallback is true, so a false answer shows that the member was really read.
    EXPECT_FALSE((*doc).Bool("f", true));
    EXPECT_TRUE((*doc)["z"].isNull());
    // A missing member also reads as null, so Has is what tells an explicit null from an absent
    // name.
    EXPECT_TRUE((*doc).Has("z"));
    EXPECT_EQ((*doc).String("s"), "a\"b\\c/d\n");
    EXPECT_EQ((*doc)["list"].size(), 3u);
    EXPECT_EQ((*doc)["list"][1][0].AsInt(), 2);
    EXPECT_TRUE((*doc)["list"][2].isObject());
    EXPECT_EQ((*doc)["o"].String("k"), "v");
}

TEST(Json, MissingAndMistypedReadsGiveTheFallback) {
    auto doc = Json::Parse(R"({"s": "text", "n": 3})");
    ASSERT_TRUE(doc);
    EXPECT_FALSE((*doc).Has("absent"));
    // Indexing a null value gives null again, by name or by position, so a long path needs no
    // check at each step.
    EXPECT_TRUE((*doc)["absent"]["deeper"][4].isNull());
    EXPECT_EQ((*doc).Float("s", 7), 7);
    EXPECT_EQ((*doc).String("n", "x"), "x");
    EXPECT_EQ((*doc)["n"].items().size(), 0u);
}

TEST(Json, ObjectsKeepFileOrderAndTheFirstOfRepeatedNames) {
    auto doc = Json::Parse(R"({"b": 1, "a": 2, "b": 3})");
    ASSERT_TRUE(doc);
    ASSERT_EQ((*doc).members().size(), 3u);
    EXPECT_EQ((*doc).members()[0].first, "b");
    EXPECT_EQ((*doc).members()[1].first, "a");
    // Both "b" members stay in the list, but lookup by name stops at the first, giving 1 and not
    // 3.
    EXPECT_EQ((*doc).Int("b"), 1);
}

TEST(Json, DecodesUnicodeEscapesToUtf8) {
    auto doc = Json::Parse(R"(["\u00e9", "\u20ac", "\ud83e\udd81", "\u0041"])");
    ASSERT_TRUE(doc) << doc.error();
    EXPECT_EQ((*doc)[0].AsString(), "\xC3\xA9");
    EXPECT_EQ((*doc)[1].AsString(), "\xE2\x82\xAC");
    // The two escapes form one surrogate pair: 0x10000 + (0x3E << 10) + 0x181 is U+1F981, four
    // bytes in UTF-8. Encoding each half alone would give invalid UTF-8.
    EXPECT_EQ((*doc)[2].AsString(), "\xF0\x9F\xA6\x81");
    EXPECT_EQ((*doc)[3].AsString(), "A");
}

TEST(Json, NumbersIgnoreTheLocaleAndSaturate) {
    auto doc = Json::Parse("[0, -0.5, 1E3, 2e-2, 1e400, -1e400, 1e-400]");
    ASSERT_TRUE(doc) << doc.error();
    EXPECT_EQ((*doc)[1].AsNumber(), -0.5);
    EXPECT_EQ((*doc)[2].AsNumber(), 1000);
    EXPECT_DOUBLE_EQ((*doc)[3].AsNumber(), 0.02);
    // Overflow keeps its sign and gives a very large value, while 1e-400 below becomes zero;
    // neither makes the parse fail.
    EXPECT_GT((*doc)[4].AsNumber(), 1e300);
    EXPECT_LT((*doc)[5].AsNumber(), -1e300);
    EXPECT_EQ((*doc)[6].AsNumber(), 0);
    EXPECT_EQ((*doc)[4].AsInt(-1), -1);  // out of int range
}

TEST(Json, RefusesMalformedTextAndSaysWhere) {
    struct Case {
        const char* text;
        const char* where;
    };
    // Columns count from 1 and point at the character that cannot follow. In "[01]" the zero is
    // already a whole number, so the error is at the 1 in column 3.
    const Case cases[] = {
        {"", "line 1, column 1"},
        {"{\"a\": 1,}", "column 9"},
        {"[1 2]", "column 4"},
        {"{\"a\" 1}", "column 6"},
        {"[01]", "column 3"},
        {"[1.]", "column 4"},
        {"[-]", "column 3"},
        {"[1e]", "column 4"},
        {"\"open", "unterminated"},
        {"\"tab\there\"", "control character"},
        {"\"\\x\"", "unknown escape"},
        {"\"\\ud800\"", "surrogate"},
        {"\"\\udc00\"", "surrogate"},
        {"\"\\u12G4\"", "hex"},
        {"tru", "literal"},
        {"{}\n  x", "line 2, column 3"},
        {"{'a': 1}", "member name"},
        {"[NaN]", "unexpected character"},
    };
    for (const Case& c : cases) {
        auto doc = Json::Parse(c.text);
        ASSERT_FALSE(doc) << c.text;
        EXPECT_NE(doc.error().find(c.where), std::string::npos) << c.text << " -> " << doc.error();
    }
}

TEST(Json, RefusesRunawayNesting) {
    // The depth limit lies between the two sizes tried: 300 levels are refused with an error, 150
    // are accepted.
    std::string deep(300, '[');
    deep += std::string(300, ']');
    auto doc = Json::Parse(deep);
    ASSERT_FALSE(doc);
    EXPECT_NE(doc.error().find("too deep"), std::string::npos);
    std::string fine(150, '[');
    fine += std::string(150, ']');
    EXPECT_TRUE(Json::Parse(fine));
}

TEST(Json, ToleratesAByteOrderMark) {
    auto doc = Json::Parse("\xEF\xBB\xBF{\"a\": 1}");
    ASSERT_TRUE(doc);
    EXPECT_EQ((*doc).Int("a"), 1);
}
