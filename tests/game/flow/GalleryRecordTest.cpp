// The side record that names the mode a gallery painting was finished in: written atomically beside the painting,
// read back only as one of the modes drawn with an outline, and never steering a path.
#include "game/flow/saved/GalleryRecord.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/FileSystem.h"
#include "game/core/controller/GameUIController.h"
#include "support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;

TEST(GalleryRecord, IsWrittenBesideThePaintingAndReadBackOnlyAsAModeWithAnOutline) {
    testsupport::TestRuntime runtime;
    const fs::path folder = fs::path(GameUIController::PersistentPath()) / "ArtGallery";
    const fs::path record = game::savedpicture::GalleryRecordPath("ArtGallery", "Ball 1");
    EXPECT_EQ(record, folder / "Ball 1.mode");
    ASSERT_TRUE(game::savedpicture::RecordGalleryMode("Ball 1", "ColorsByNumbers").ok());
    EXPECT_EQ(engine::ReadFileText(record), "ColorsByNumbers\n");
    auto read = game::savedpicture::ReadGalleryMode(record);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(*read, "ColorsByNumbers");

    // A later finish in a mode without an outline takes the old record away.
    ASSERT_TRUE(game::savedpicture::RecordGalleryMode("Ball 1", "WaterWow").ok());
    EXPECT_FALSE(fs::exists(record));
    read = game::savedpicture::ReadGalleryMode(record);
    ASSERT_TRUE(read.ok()) << "no record: the painting shows as stored";
    EXPECT_EQ(*read, "");

    // No record outside the gallery folder, nor for a name that is no plain file name.
    EXPECT_TRUE(game::savedpicture::GalleryRecordPath("colorpages", "7").empty());
    EXPECT_TRUE(game::savedpicture::GalleryRecordPath("ArtGallery", "../Saves/7").empty());
    EXPECT_FALSE(game::savedpicture::RecordGalleryMode("../7", "TapToFill").ok());
    EXPECT_FALSE(fs::exists(folder.parent_path() / "7.mode"));

    // Damaged records fail (the caller logs them and shows the painting as stored).
    for (const std::string& text :
         {std::string(""), std::string("GlowMode\n"), std::string("../../etc/passwd\n"),
          std::string("TapToFill\nFillColors\n"), std::string("Tap\0ToFill", 10), std::string(4096, 'T')}) {
        SCOPED_TRACE(text.substr(0, 40));
        ASSERT_TRUE(engine::WriteFileAtomic(record, text).ok());
        EXPECT_FALSE(game::savedpicture::ReadGalleryMode(record).ok());
    }
}

}  // namespace
