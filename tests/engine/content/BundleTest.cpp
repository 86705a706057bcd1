/*
 * Packs a sample folder into a bundle and checks what can be loaded from it, what is refused and
 * what the cache keeps. The fixture packs the folder afresh for each of its tests, and its bytes
 * serve as the good original from which damaged copies are made. Damage is done through libzip, so
 * most copies are still well-formed archives and get as far as the bundle's own checks. Each
 * damaged copy is given both to Bundle::Open and to the cache, which must both refuse it. The last
 * two tests need no bundle and check the rules for asset paths and for types taken from file
 * names.
 */
#include "engine/content/Bundle.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <functional>

#include "engine/content/BundleCache.h"
#include "engine/content/BundlePacker.h"
#include "engine/content/BundleTextManifest.h"
#include "engine/content/Sha256.h"
#include "engine/platform/FileSystem.h"
#include "support/ScratchFolder.h"

namespace {

// Pack is given only this folder, and its last part, sample_test, is the bundle name the tests
// expect.
const std::filesystem::path kSampleFolder = std::filesystem::path(COLOURING_FIXTURES) / "content" / "sample_test";

// A file that cannot be read gives an empty vector, so a comparison with real asset bytes fails in
// the calling test.
std::vector<std::uint8_t> SourceBytes(const std::string& relative) {
    return engine::ReadFileBytes(kSampleFolder / relative).value_or(std::vector<std::uint8_t>{});
}

// Rewrites a bundle archive in memory: `edit` changes entries through libzip.
std::vector<std::uint8_t> Rewrite(const std::vector<std::uint8_t>& original, const std::function<void(zip_t*)>& edit) {
    zip_error_t error;
    zip_error_init(&error);
    // Starts as an empty buffer that libzip manages, and the original is written into it. The
    // edits then change that copy and never the caller's bytes.
    zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_begin_write(source);
    zip_source_write(source, original.data(), original.size());
    zip_source_commit_write(source);
    // The archive takes over one reference to the source and zip_close drops it. This extra one
    // keeps the buffer alive so the result can be read back.
    zip_source_keep(source);
    zip_t* archive = zip_open_from_source(source, 0, &error);
    EXPECT_NE(archive, nullptr);
    edit(archive);
    // libzip collects the edits and writes them only on close, so a failure to store a new entry
    // shows up here.
    EXPECT_EQ(zip_close(archive), 0);
    std::vector<std::uint8_t> out;
    // The source holds the new archive only after the close, so reading starts here and not
    // earlier.
    zip_source_open(source);
    std::uint8_t buffer[4096];
    zip_int64_t n;
    // zip_source_read gives 0 at the end and a negative number on an error, and either one ends
    // the loop.
    while ((n = zip_source_read(source, buffer, sizeof(buffer))) > 0)
        out.insert(out.end(), buffer, buffer + n);
    zip_source_close(source);
    // Gives back the reference taken by zip_source_keep.
    zip_source_free(source);
    zip_error_fini(&error);
    return out;
}

void Put(zip_t* archive, const std::string& name, const std::string& text) {
    // libzip reads the data only when the archive is closed, when the caller's string may be gone,
    // so it gets a copy of its own. The copy must come from malloc, because the final 1 below
    // tells libzip to release it with free.
    char* copy = static_cast<char*>(std::malloc(text.size()));
    std::memcpy(copy, text.data(), text.size());
    zip_source_t* data = zip_source_buffer(archive, copy, text.size(), 1);
    // The overwrite flag replaces an entry of the same name; with no such entry, as for extra.txt,
    // it is simply added.
    ASSERT_GE(zip_file_add(archive, name.c_str(), data, ZIP_FL_OVERWRITE), 0);
}

std::string Entry(const std::vector<std::uint8_t>& bundle, const std::string& name) {
    auto opened = engine::Bundle::Open(bundle);  // the untampered bundle gives its manifest back
    // The manifest is not looked up as an asset. Its text is written out again from the parsed
    // form.
    if (name == std::string(engine::BundleManifest::kEntryName))
        return opened->manifest().Serialize();
    // Copied into a string because the opened bundle ends with this function.
    return std::string(opened->Find(name)->text());
}

class BundleTest : public testing::Test {
  protected:
    void SetUp() override {
        auto packed = engine::BundlePacker::Pack(kSampleFolder);
        ASSERT_TRUE(packed) << packed.error();
        packed_ = std::move(packed.value());
    }
    // Tests leave this as it is and damage copies, so its manifest keeps giving the true version.
    engine::PackedBundle packed_;
};

TEST_F(BundleTest, PackedFromContentLoadsEveryAssetByNameAndType) {
    auto bundle = engine::Bundle::Open(packed_.bytes);
    ASSERT_TRUE(bundle) << bundle.error();
    EXPECT_EQ(bundle->name(), "sample_test");
    EXPECT_EQ(bundle->GetAllAssetNames(),
              (std::vector<std::string>{"hello.txt", "pictures/dot.png", "sample.template"}));

    EXPECT_EQ(bundle->LoadText("hello"), "Hello from the sample bundle.\n");
    // Lookup ignores case, and the extension may be left out.
    EXPECT_EQ(bundle->LoadText("HELLO.TXT"), bundle->LoadText("hello"));

    struct Lookup {
        std::string name;
        engine::AssetType type;
        const char* found;  // path, or null for none
    };
    // A picture can be found by full path, by file name or by bare name in any case, but the type
    // must fit. The png answers to Texture, Sprite and Bytes, and not to AudioClip or Text.
    const Lookup lookups[] = {
        {"pictures/dot.png", engine::AssetType::Texture, "pictures/dot.png"},
        {"dot.png", engine::AssetType::Texture, "pictures/dot.png"},
        {"Dot", engine::AssetType::Sprite, "pictures/dot.png"},
        {"dot", engine::AssetType::Bytes, "pictures/dot.png"},
        {"dot", engine::AssetType::AudioClip, nullptr},
        {"dot", engine::AssetType::Text, nullptr},
        {"hello", engine::AssetType::Texture, nullptr},
        {"sample", engine::AssetType::Template, "sample.template"},
        {"missing", engine::AssetType::Bytes, nullptr},
        {"", engine::AssetType::Bytes, nullptr},
    };
    for (const auto& l : lookups) {
        const engine::BundleAsset* asset = bundle->Find(l.name, l.type);
        if (!l.found) {
            EXPECT_EQ(asset, nullptr) << l.name;
        } else {
            ASSERT_NE(asset, nullptr) << l.name;
            EXPECT_EQ(asset->path, l.found) << l.name;
        }
    }
    EXPECT_EQ(bundle->LoadBytes("dot.png"), SourceBytes("pictures/dot.png"));
    ASSERT_EQ(bundle->LoadAllAssets(engine::AssetType::Texture).size(), 1u);
    EXPECT_EQ(bundle->LoadAllAssets(engine::AssetType::Texture)[0]->type, engine::AssetType::Texture);
    // Bytes takes in every asset, whatever its own type: the text, the picture and the template.
    EXPECT_EQ(bundle->LoadAllAssets(engine::AssetType::Bytes).size(), 3u);
}

// Works on the files the build left in COLOURING_BUNDLES, not on the fixture's copy, and so needs
// the build step to have run. The fixture's copy is used only for the version comparison at the
// end.
TEST_F(BundleTest, BuildStepPackedTheSampleWithItsTextManifest) {
    const std::filesystem::path file = std::filesystem::path(COLOURING_BUNDLES) / "sample_test";
    auto text = engine::ReadFileText(file.string() + ".manifest");
    ASSERT_TRUE(text) << "the build packs content/sample_test into " << file;
    auto manifest = engine::BundleTextManifest::Parse(*text);
    ASSERT_TRUE(manifest) << manifest.error();
    auto bytes = engine::ReadFileBytes(file);
    ASSERT_TRUE(bytes);
    // Size and hash describe the whole bundle file, not the assets inside it.
    EXPECT_EQ(manifest->size, bytes->size());
    EXPECT_EQ(manifest->sha256, engine::Sha256::HexOf(*bytes));

    // The version from the text manifest is passed as the expected one, so this also shows that
    // the two files belong together.
    auto bundle = engine::Bundle::OpenFile(file, manifest->version);
    ASSERT_TRUE(bundle) << bundle.error();
    EXPECT_EQ(bundle->LoadBytes("dot"), SourceBytes("pictures/dot.png"));
    EXPECT_EQ(bundle->LoadBytes("hello"), SourceBytes("hello.txt"));
    // Packing the same folder again gives the same version.
    EXPECT_EQ(packed_.manifest.ComputeVersion(), manifest->version);
}

// Each case damages the bundle in one way and names the message of the check that should stop it.
// The same bytes are then offered to the cache, which must write nothing.
TEST_F(BundleTest, TamperedBundlesAreRefusedWithAClearErrorAndNothingIsCached) {
    const std::string manifestName(engine::BundleManifest::kEntryName);
    const std::string manifestText = Entry(packed_.bytes, manifestName);
    const std::string hello = Entry(packed_.bytes, "hello.txt");
    std::string sameLength = hello;
    // Turns Hello into Jello. The length is unchanged, so a size check passes and only the hash
    // can tell the difference.
    sameLength[0] = 'J';

    // The manifest rewritten to fit changed contents, version line included: only the expected version catches it.
    auto reManifested = [&](const std::string& newHello) {
        // Works on a fresh parse each time, so one call leaves nothing behind for the next. Size
        // and hash both follow the new text, since either one left old would be caught before the
        // version is.
        engine::BundleManifest m = engine::BundleManifest::Parse(manifestText).value();
        for (auto& e : m.entries)
            if (e.path == "hello.txt") {
                e.size = newHello.size();
                e.sha256 = engine::Sha256::HexOf(newHello);
            }
        return m.Serialize();
    };
    std::string staleVersion = reManifested(sameLength);
    // Joins the new manifest up to its version line with the old version line. Searching from the
    // end picks the last "version ", even if the same word stood earlier in the text.
    staleVersion =
        staleVersion.substr(0, staleVersion.rfind("version ")) + manifestText.substr(manifestText.rfind("version "));

    struct Case {
        const char* what;
        // A function, so each damaged copy is made only when its turn comes. The lambdas refer to
        // locals of this test, which outlive the loop.
        std::function<std::vector<std::uint8_t>()> make;
        const char* error;
    };
    // Small differences decide which check answers. Jello has the right size and fails on its
    // hash, while the text with one "!" added is a byte too long and is reported as differing from
    // the manifest.
    const Case cases[] = {
        {"an asset changed", [&] { return Rewrite(packed_.bytes, [&](zip_t* z) { Put(z, "hello.txt", sameLength); }); },
         "asset hello.txt does not match its hash"},
        {"an asset grown", [&] { return Rewrite(packed_.bytes, [&](zip_t* z) { Put(z, "hello.txt", hello + "!"); }); },
         "differs from the manifest"},
        {"an asset added", [&] { return Rewrite(packed_.bytes, [&](zip_t* z) { Put(z, "extra.txt", "x"); }); },
         "entry extra.txt is not in the manifest"},
        {"an asset removed",
         [&] { return Rewrite(packed_.bytes, [&](zip_t* z) { zip_delete(z, zip_name_locate(z, "hello.txt", 0)); }); },
         "asset hello.txt is missing"},
        {"the manifest removed",
         [&] {
             return Rewrite(packed_.bytes,
                            [&](zip_t* z) { zip_delete(z, zip_name_locate(z, manifestName.c_str(), 0)); });
         },
         "it has no manifest"},
        {"the manifest edited without its version",
         [&] {
             return Rewrite(packed_.bytes, [&](zip_t* z) {
                 // The asset is changed to fit the new manifest, so the old version line is the
                 // only thing that does not agree.
                 Put(z, "hello.txt", sameLength);
                 Put(z, manifestName, staleVersion);
             });
         },
         "manifest version does not match its contents"},
        {"the manifest garbled",
         [&] {
             // The first line is kept as a proper header, so parsing gets as far as the second
             // line and fails there.
             return Rewrite(packed_.bytes, [&](zip_t* z) { Put(z, manifestName, "ColouringBundle 1\nnonsense\n"); });
         },
         "unknown line"},
        {"contents and manifest replaced consistently",
         [&] {
             return Rewrite(packed_.bytes, [&](zip_t* z) {
                 Put(z, "hello.txt", sameLength);
                 Put(z, manifestName, reManifested(sameLength));
             });
         },
         "is not the expected"},
        {"a byte flipped in the file",
         [&] {
             auto bytes = packed_.bytes;
             // Exclusive-or with a value other than zero always changes the byte. Which check
             // notices depends on what lies at that place, so the case asks only for the word
             // refused.
             bytes[bytes.size() / 3] ^= 0x5a;
             return bytes;
         },
         "refused"},
        {"not a zip archive",
         [] {
             return std::vector<std::uint8_t>{'n', 'o', 'p', 'e'};
         },
         "not a zip archive"},
    };

    testsupport::ScratchFolder scratch("bundle-cache");
    // One cache serves all the cases, so anything a case left behind would also fail the ones
    // after it.
    engine::BundleCache cache(scratch / "BundleCache");
    const engine::Hash128 version = packed_.manifest.ComputeVersion();
    for (const auto& c : cases) {
        const std::vector<std::uint8_t> bytes = c.make();
        // The name is passed in because a damaged file may not be able to give its own. For the
        // four bytes that are no archive, the sample_test in the message can only come from here.
        auto opened = engine::Bundle::Open(bytes, version, "sample_test");
        ASSERT_FALSE(opened) << c.what;
        EXPECT_NE(opened.error().find("bundle sample_test refused: "), std::string::npos) << opened.error();
        EXPECT_NE(opened.error().find(c.error), std::string::npos) << c.what << ": " << opened.error();

        // The address is only a key here; nothing is fetched from it.
        auto stored = cache.Store("http://127.0.0.1/sample_test", version, bytes);
        EXPECT_FALSE(stored) << c.what;
        EXPECT_FALSE(cache.IsVersionCached("http://127.0.0.1/sample_test", version)) << c.what;
        EXPECT_FALSE(std::filesystem::exists(cache.root())) << c.what << ": nothing of it is written";
    }
}

TEST_F(BundleTest, CacheKeepsBundlesByAddressAndVersion) {
    testsupport::ScratchFolder scratch("bundle-cache");
    engine::BundleCache cache(scratch / "BundleCache");
    const engine::Hash128 version = packed_.manifest.ComputeVersion();
    const std::string address = "https://127.0.0.1:8443/bundles/sample_test";
    // A well-formed version that is not this bundle's.
    const engine::Hash128 other = engine::Hash128::Parse("0123456789abcdef0123456789abcdef").value();

    EXPECT_FALSE(cache.IsVersionCached(address, version));
    // Tried before the proper store, so the checks below also show that this attempt left no
    // version and no folder behind.
    EXPECT_FALSE(cache.Store(address, other, packed_.bytes)) << "a bundle is stored only under its own version";
    auto stored = cache.Store(address, version, packed_.bytes);
    ASSERT_TRUE(stored) << stored.error();
    EXPECT_EQ((*stored)->name(), "sample_test");

    EXPECT_TRUE(cache.IsVersionCached(address, version));
    EXPECT_FALSE(cache.IsVersionCached(address, other));
    // The last part of the address is the same but the path before it differs, so the cache must
    // go by the whole address and not by the bundle's name.
    EXPECT_FALSE(cache.IsVersionCached("https://127.0.0.1:8443/other/sample_test", version));
    EXPECT_EQ(cache.CachedVersions(address), std::vector<engine::Hash128>{version});

    // The layout a cache lookup by bundle name walks: an address folder ending with the name, then the version.
    const auto folders = engine::ListDirectory(cache.cachePaths().front(), engine::ListKind::Folders);
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_TRUE(folders[0].filename().string().ends_with("sample_test"));
    // The inner folder is named by the version in its text form, which has to match ToString
    // exactly.
    EXPECT_EQ(engine::ListDirectory(folders[0], engine::ListKind::Folders).front().filename(), version.ToString());

    auto loaded = cache.Load(address, version);
    ASSERT_TRUE(loaded) << loaded.error();
    EXPECT_EQ((*loaded)->LoadText("hello"), "Hello from the sample bundle.\n");

    // A cached copy damaged on disk is refused and dropped.
    auto file = cache.VersionFolder(address, version) / "bundle";
    auto bytes = engine::ReadFileBytes(file).value();
    // Inverts one byte in the middle and leaves the length alone, so the file's size gives nothing
    // away.
    bytes[bytes.size() / 2] ^= 0xff;
    ASSERT_TRUE(engine::WriteFileAtomic(file, bytes));
    // Load has to check the contents again and not trust what was stored earlier.
    EXPECT_FALSE(cache.Load(address, version));
    // Must follow the failed Load, because it is Load that drops the damaged copy.
    EXPECT_FALSE(cache.IsVersionCached(address, version));
}

TEST(BundleManifestTest, RefusesUnsafePaths) {
    // Refused are absolute paths, steps upward, empty or single-dot parts, a closing slash and
    // backslashes. In a/../../b the first step up only undoes a; the second would leave the
    // folder.
    const char* unsafe[] = {"", "/etc/passwd", "../up.txt", "a/../../b", "a//b", "a/./b", "dir/", "back\\slash"};
    for (const char* path : unsafe)
        EXPECT_FALSE(engine::BundleManifest::IsSafePath(path)) << path;
    // Spaces, subfolders and more than one dot in a name are all allowed.
    const char* safe[] = {"a.txt", "pictures/dot.png", "Intro/15 One two three.ogg", "x.svg.txt"};
    for (const char* path : safe)
        EXPECT_TRUE(engine::BundleManifest::IsSafePath(path)) << path;
}

TEST(AssetTypeTest, TypesFollowTheFileName) {
    struct Case {
        const char* path;
        engine::AssetType type;
    };
    // Case does not matter, and only the last extension counts, so page.svg.txt is text. A picture
    // becomes a sprite when it lies in a folder named sprites, at the top or deeper, as in
    // ui/Sprites/b.jpeg. An unknown extension or none at all gives Bytes.
    const Case cases[] = {
        {"room.template", engine::AssetType::Template},
        {"a.png", engine::AssetType::Texture},
        {"A.JPG", engine::AssetType::Texture},
        {"sprites/star.png", engine::AssetType::Sprite},
        {"ui/Sprites/b.jpeg", engine::AssetType::Sprite},
        {"Good Job.ogg", engine::AssetType::AudioClip},
        {"pop.wav", engine::AssetType::AudioClip},
        {"page.svg.txt", engine::AssetType::Text},
        {"table.csv", engine::AssetType::Text},
        {"pic.bytes", engine::AssetType::Bytes},
        {"noextension", engine::AssetType::Bytes},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::AssetTypeForPath(c.path), c.type) << c.path;
}

}  // namespace
