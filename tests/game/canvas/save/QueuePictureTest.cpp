// A queued picture is encoded from exactly width x height pixels: one whose pixels do not match its size fails
// its ticket and writes nothing. A picture of several paths lands at each of them, folders made.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "game/canvas/save/QueuePicture.h"
#include "support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;
using game::picturesave::Format;
using game::picturesave::QueuePicture;

TEST(QueuePicture, PixelsThatDoNotMatchTheSizeAreRefusedAndNothingIsWritten) {
    const fs::path folder = testsupport::FreshFolder();
    const auto nine = std::make_shared<const engine::PixelBuffer>(9, engine::Color32{10, 20, 30, 255});
    struct Case {
        const char* name;
        int width, height;
    } cases[] = {{"short", 4, 4}, {"long", 2, 2}, {"empty", 0, 9}, {"fits", 3, 3}};
    game::FileWriter writer;
    for (const Case& c : cases) {
        const std::string path = (folder / (std::string(c.name) + ".png")).string();
        auto ticket = QueuePicture(writer, {path}, Format::Png, c.width, c.height, nine);
        writer.Drain();
        ASSERT_TRUE(ticket->finished.load());
        const bool fits = c.width * c.height == 9;
        EXPECT_EQ(ticket->result.ok(), fits) << c.name;
        EXPECT_EQ(fs::exists(path), fits) << c.name;
    }
}

TEST(QueuePicture, CopiesLandAtEveryPathAndAReaderOfACopyWaitsForIt) {
    const fs::path folder = testsupport::FreshFolder();
    const auto four = std::make_shared<const engine::PixelBuffer>(4, engine::Color32{1, 2, 3, 255});
    const fs::path first = folder / "mode" / "a.png", copy = folder / "done" / "a.png";
    game::FileWriter writer;
    auto ticket = QueuePicture(writer, {first.string(), copy.string()}, Format::Png, 2, 2, four);
    writer.WaitFor(copy);
    ASSERT_TRUE(ticket->finished.load());
    EXPECT_TRUE(ticket->result.ok());
    EXPECT_EQ(engine::ReadFileBytes(first), engine::ReadFileBytes(copy));
    EXPECT_TRUE(QueuePicture(writer, {}, Format::Png, 2, 2, four)->finished.load());
}

}  // namespace
