// The chooser's thumbnail cache: memory hits within a run, the disk copy read back by the next run instead of a render,
// a changed SVG rendered anew, a bad disk copy logged, removed and made anew, and the memory bound.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "game/flow/chooser/ThumbnailCache.h"
#include "support/TestRuntime.h"

using game::ThumbnailCache;

namespace {

// The view box is as large as the 40 x 30 thumbnails made from it, so one unit of the drawing is
// one pixel.
constexpr const char* kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 30"><rect x="4" y="4" width="32" height="22" )"
    R"(fill="none" stroke="#222" stroke-width="3"/></svg>)";
// Has the same view box as the first drawing, so a key made from it differs by its text and not by
// its size.
constexpr const char* kChangedSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 30"><circle cx="20" cy="15" r="10" )"
    R"(fill="#e33"/></svg>)";

// Takes the path to a thumbnail that goes past memory: the disk copy if there is a good one,
// otherwise a render that is then stored. Nothing is put into the memory cache, so a test wanting
// a memory hit calls Insert itself. `svg` must be the text the key was made from, as the copy is
// filed under that text's hash.
std::shared_ptr<engine::Texture2D> Made(ThumbnailCache& cache, const ThumbnailCache::Key& key, const char* svg) {
    auto made = ThumbnailCache::ReadOrRender(*cache.disk(), key, svg);
    // error() is asked for only when the result has failed.
    EXPECT_TRUE(made.ok()) << (made.ok() ? "" : made.error());
    return made.ok() ? made.value() : nullptr;
}

TEST(ThumbnailCache, MemoryHitThenTheNextRunReadsTheDiskCopyAndAChangedPictureRendersAnew) {
    // The test does not make these two folders; the first copy written has to bring them into
    // being.
    const auto folder = testsupport::FreshFolder() / "Cache" / "Thumbnails";
    const ThumbnailCache::Key key = ThumbnailCache::MakeKey("Art/Pictures/1", kSvg, 40, 30);
    std::vector<engine::Color32> firstPixels;
    {
        ThumbnailCache run(folder);
        EXPECT_EQ(run.Find(key), nullptr);
        auto texture = Made(run, key, kSvg);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(run.renderCount(), 1);
        EXPECT_TRUE(std::filesystem::exists(run.FileFor(key)));
        run.Insert(key, texture);
        EXPECT_EQ(run.Find(key), texture) << "the second request is a memory hit";
        // The size is part of the key: one pixel more in width is another thumbnail.
        EXPECT_EQ(run.Find(ThumbnailCache::MakeKey("Art/Pictures/1", kSvg, 41, 30)), nullptr) << "another size";
        // Taken out of the texture so that the pixels can still be compared once this cache is
        // gone.
        firstPixels = texture->GetPixels32();
    }
    ThumbnailCache next(folder);
    EXPECT_EQ(next.Find(key), nullptr) << "memory lasts one run";
    auto read = Made(next, key, kSvg);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(next.renderCount(), 0) << "read back, not rendered";
    EXPECT_EQ(next.diskReadCount(), 1);
    // Equal pixel for pixel: going through the disk must lose nothing.
    EXPECT_EQ(read->GetPixels32(), firstPixels);

    // Same art path and same size, so only the SVG text can make the hash differ.
    const ThumbnailCache::Key changed = ThumbnailCache::MakeKey("Art/Pictures/1", kChangedSvg, 40, 30);
    EXPECT_NE(changed.hash, key.hash);
    EXPECT_EQ(next.Find(changed), nullptr);
    auto redrawn = Made(next, changed, kChangedSvg);
    ASSERT_NE(redrawn, nullptr);
    EXPECT_EQ(next.renderCount(), 1) << "the changed picture is rendered, not the old copy shown";
    EXPECT_NE(redrawn->GetPixels32(), firstPixels);
    // The copy is named from the hash and the size alone.
    EXPECT_EQ(next.FileFor(changed).parent_path(), folder);
    // npos means not found: no part of the art path shows in the file name.
    EXPECT_EQ(next.FileFor(changed).filename().string().find("Art"), std::string::npos);
}

// Copies of art that changed would otherwise pile up: a write over the bound removes the copies used longest ago.
TEST(ThumbnailCache, TheDiskCopiesStayUnderTheirBoundLeastRecentlyUsedFirst) {
    const auto folder = testsupport::FreshFolder() / "Cache" / "Thumbnails";
    ThumbnailCache cache(folder);
    const ThumbnailCache::Key first = ThumbnailCache::MakeKey("Art/Pictures/1", kSvg, 40, 30);
    const ThumbnailCache::Key second = ThumbnailCache::MakeKey("Art/Pictures/2", kChangedSvg, 40, 30);
    // The same drawing in other text: another copy of the first's size.
    std::string thirdSvg = kSvg;
    // The text stroke-width="3" is 16 characters long. A width of 3.0 draws the same line but
    // hashes differently, so the file is a new one of equal size.
    thirdSvg.replace(thirdSvg.find("stroke-width=\"3\""), 16, "stroke-width=\"3.0\"");
    const ThumbnailCache::Key third = ThumbnailCache::MakeKey("Art/Pictures/3", thirdSvg, 40, 30);
    ASSERT_NE(Made(cache, first, kSvg), nullptr);
    ASSERT_NE(Made(cache, second, kChangedSvg), nullptr);
    // The times are set by hand, because copies written moments apart could carry the same time.
    // The first becomes two hours old and the second one hour, so the first would be removed if it
    // were not read again.
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(2);
    std::filesystem::last_write_time(cache.FileFor(first), longAgo);
    std::filesystem::last_write_time(cache.FileFor(second), longAgo + std::chrono::hours(1));
    // Reading the first copy marks it used: the second is now the one used longest ago.
    ASSERT_NE(Made(cache, first, kSvg), nullptr);
    EXPECT_EQ(cache.diskReadCount(), 1);
    const auto bytes = [&](const ThumbnailCache::Key& key) { return std::filesystem::file_size(cache.FileFor(key)); };
    // The third copy is as large as the first, so all three together take one byte more than this.
    // With sizes of 100, 80 and 100 the total is 280 against a bound of 279, and removing the
    // second alone is enough.
    cache.disk()->SetBudget(2 * bytes(first) + bytes(second) - 1);
    ASSERT_NE(Made(cache, third, thirdSvg.c_str()), nullptr);
    // The bound above was worked out on this being true.
    EXPECT_EQ(bytes(third), bytes(first));
    EXPECT_TRUE(std::filesystem::exists(cache.FileFor(third))) << "the copy just written stays";
    EXPECT_TRUE(std::filesystem::exists(cache.FileFor(first)));
    EXPECT_FALSE(std::filesystem::exists(cache.FileFor(second)));
}

// A chooser page writes a dozen copies: the folder is listed once for them, and again only when a write takes it
// over its bound.
TEST(ThumbnailCache, APageOfNewCopiesListsTheFolderOnce) {
    // The twelve keys differ only in width, 40 to 51, so each picture gets a file of its own.
    const auto folder = testsupport::FreshFolder() / "Cache" / "Thumbnails";
    ThumbnailCache cache(folder);
    for (int i = 0; i < 12; ++i)
        ASSERT_NE(Made(cache, ThumbnailCache::MakeKey("Art/Pictures/1", kSvg, 40 + i, 30), kSvg), nullptr);
    EXPECT_EQ(cache.diskListingCount(), 1);
    // Every copy is larger than one byte, so the next write is sure to go over. The copy just
    // written is kept even though it exceeds the bound by itself.
    cache.disk()->SetBudget(1);
    const ThumbnailCache::Key last = ThumbnailCache::MakeKey("Art/Pictures/2", kChangedSvg, 40, 30);
    ASSERT_NE(Made(cache, last, kChangedSvg), nullptr);
    EXPECT_EQ(cache.diskListingCount(), 2);
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        left.push_back(entry.path());
    EXPECT_EQ(left, std::vector<std::filesystem::path>{cache.FileFor(last)}) << "only the copy just written stays";
}

TEST(ThumbnailCache, ABadDiskCopyIsLoggedRemovedAndMadeAnew) {
    // A valid PNG whose only fault is its size, so the decoder accepts it and the size check has
    // to catch it.
    engine::Texture2D small(8, 8);
    small.Fill({1, 2, 3, 255});
    auto wrongSize = small.EncodeToPNG();
    ASSERT_TRUE(wrongSize.ok());
    // The three cases fail at different points. The first has no PNG signature. The second ends at
    // 30 bytes, inside the header chunk, which together with the signature takes 33. The third
    // decodes well but is 8 x 8 where 40 x 30 is wanted.
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>> cases = {
        {"not a picture", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}},
        {"cut short", std::vector<std::uint8_t>(wrongSize.value().begin(), wrongSize.value().begin() + 30)},
        {"another size", wrongSize.value()},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        // The byte count sets the folder names apart, so no case meets a file left by another.
        ThumbnailCache cache(testsupport::FreshFolder("-" + std::to_string(bytes.size())));
        const ThumbnailCache::Key key = ThumbnailCache::MakeKey("Art/Pictures/2", kSvg, 40, 30);
        // Put exactly where the cache looks for this key, so it is taken for the cache's own copy.
        ASSERT_TRUE(engine::WriteFileAtomic(cache.FileFor(key), bytes).ok());
        // Made anew for each case, so a message logged in an earlier one cannot satisfy the check.
        engine::LogCapture log;
        auto texture = Made(cache, key, kSvg);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width(), 40);
        EXPECT_EQ(cache.renderCount(), 1);
        EXPECT_TRUE(log.Contains("is bad and is made anew")) << "logged";
        auto rewritten = engine::ReadFileBytes(cache.FileFor(key));
        ASSERT_TRUE(rewritten.has_value());
        auto decoded = engine::ImageCodec::DecodePng(*rewritten);
        ASSERT_TRUE(decoded.ok()) << "the bad copy was replaced by a good one";
        EXPECT_EQ(decoded->width, 40);
        // The file now holds the same picture that was handed to the caller.
        EXPECT_EQ(decoded->pixels, texture->pixelData());
    }
}

TEST(ThumbnailCache, MemoryIsBoundedOldestUnusedFirstAndEmptiedOnRelease) {
    ThumbnailCache cache(testsupport::FreshFolder());
    // Four bytes for each pixel: 40 x 30 x 4 = 4800. The budget of two is 9600, and the third
    // insert would bring the total to 14400.
    const std::size_t oneThumbnail = 40 * 30 * 4;
    cache.SetMemoryBudget(2 * oneThumbnail);
    std::vector<ThumbnailCache::Key> keys;
    for (int i = 0; i < 3; ++i) {
        keys.push_back(ThumbnailCache::MakeKey("Art/Pictures/" + std::to_string(i), kSvg, 40, 30));
        // Blank textures will do, as only their size and the order of use matter here.
        cache.Insert(keys.back(), engine::Texture2D::Create(40, 30));
        if (i == 1) {
            // Find counts as a use. Without it key 0 would be the oldest at the third insert and
            // would go in place of key 1.
            EXPECT_NE(cache.Find(keys[0]), nullptr);  // the first is now the more recently used
        }
    }
    EXPECT_NE(cache.Find(keys[0]), nullptr);
    EXPECT_EQ(cache.Find(keys[1]), nullptr) << "the least recently used went";
    EXPECT_NE(cache.Find(keys[2]), nullptr);
    EXPECT_EQ(cache.cachedBytes(), 2 * oneThumbnail);
    // Clear returns how many thumbnails it dropped.
    EXPECT_EQ(cache.Clear(), 2u);
    EXPECT_EQ(cache.cachedBytes(), 0u);
    EXPECT_EQ(cache.Find(keys[0]), nullptr);
}

}  // namespace
