/*
 * Packs a sample bundle and checks that its text manifest agrees with the manifest and bytes
 * packed beside it, then feeds hand-built manifests to the parser. Values are found by line
 * position, counted from 1, so the hand-built text has to keep each value on its exact line. A
 * failed parse gives a result that tests false.
 */
#include "engine/content/BundleTextManifest.h"

#include <gtest/gtest.h>

#include "engine/content/BundlePacker.h"
#include "engine/content/Sha256.h"

namespace {

TEST(BundleTextManifestTest, PackedManifestCarriesVersionSizeAndHashOnTheirLines) {
    auto packed = engine::BundlePacker::Pack(std::filesystem::path(COLOURING_FIXTURES) / "content" / "sample_test");
    ASSERT_TRUE(packed) << packed.error();
    const std::string& text = packed->textManifest;
    EXPECT_EQ(text.rfind("ManifestFileVersion", 0), 0u);
    EXPECT_EQ(engine::BundleTextManifest::LineValue(text, 6), packed->manifest.ComputeVersion().ToString());
    EXPECT_EQ(engine::BundleTextManifest::LineValue(text, 11), std::to_string(packed->bytes.size()));
    EXPECT_EQ(engine::BundleTextManifest::LineValue(text, 12), engine::Sha256::HexOf(packed->bytes));
    auto parsed = engine::BundleTextManifest::Parse(text);
    ASSERT_TRUE(parsed) << parsed.error();
    EXPECT_EQ(parsed->version, packed->manifest.ComputeVersion());
    EXPECT_EQ(parsed->size, packed->bytes.size());
}

TEST(BundleTextManifestTest, ParseNeedsTheMarkerAndWellFormedValues) {
    const std::string sha(64, 'a');
    auto manifest = [&](const std::string& line6, const std::string& line11) {
        return "ManifestFileVersion: 1\nb\nc\nd\ne\n" + line6 + "\ng\nh\ni\nj\n" + line11 + "\nBundleSHA256: " + sha +
               "\n";
    };
    struct Case {
        std::string text;
        bool ok;
    };
    // Hex digits pass in either case, as do a missing space after the colon and trailing spaces.
    // Four digits instead of 32, a letter inside the size or a line without a colon is refused.
    const Case cases[] = {
        {manifest("  Hash: 0123456789abcdef0123456789ABCDEF", "Size: 42"), true},
        {manifest("Hash:0123456789abcdef0123456789abcdef  ", "Size:   42  "), true},
        {manifest("  Hash: 0123", "Size: 42"), false},
        {manifest("  Hash: 0123456789abcdef0123456789abcdef", "Size: 4x2"), false},
        {manifest("no colon here", "Size: 42"), false},
        {"just text\n", false},
    };
    for (const auto& c : cases) {
        auto parsed = engine::BundleTextManifest::Parse(c.text);
        EXPECT_EQ(parsed.ok(), c.ok) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->size, 42u);
        }
    }
    // A value is the text after the first colon only.
    EXPECT_EQ(engine::BundleTextManifest::LineValue("a\nb: c: d\n", 2), "c: d");
    // A line number past the end gives no value, not an empty string.
    EXPECT_EQ(engine::BundleTextManifest::LineValue("a\n", 5), std::nullopt);
}

}  // namespace
