#include "engine/platform/Storage.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "support/ScratchFolder.h"

namespace {

TEST(StorageTest, FreeSpaceComesFromTheFileSystemUnlessTheDeviceSetsIt) {
    testsupport::ScratchFolder scratch("storage");
    auto real = engine::Storage::FileSystemAvailableBytes(scratch.path());
    ASSERT_TRUE(real);
    EXPECT_GT(*real, 0u);
    // A folder not made yet is measured on the file system it would be made on.
    auto nested = engine::Storage::FileSystemAvailableBytes(scratch / "not/made/yet");
    ASSERT_TRUE(nested);
    EXPECT_GT(*nested, 0u);

    engine::Runtime runtime({.dataFolder = scratch / "data"});
    EXPECT_EQ(engine::Storage::ExternalStorageDirectory(), scratch / "data");
    EXPECT_TRUE(engine::Storage::AvailableBytes());

    struct Case {
        double mb;
        std::uint64_t bytes;
    };
    const Case cases[] = {{500, 500ull * 1048576}, {499.9, 524183142ull}, {0, 0}};
    for (const auto& c : cases) {
        runtime.device().freeStorageMb = c.mb;
        EXPECT_EQ(engine::Storage::AvailableBytes(), c.bytes) << c.mb;
        // Whole megabytes, cut down, as the low-storage test reads them.
        EXPECT_EQ(*engine::Storage::AvailableBytes() / 1048576, static_cast<std::uint64_t>(c.mb)) << c.mb;
    }
}

}  // namespace
