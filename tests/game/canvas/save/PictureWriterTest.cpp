// The picture writer encodes exactly width x height pixels: a picture whose pixels do not match its size fails its
// ticket and writes nothing, however it was handed in.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/canvas/save/PictureWriter.h"
#include "support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;
using picturesave::PictureWriter;

TEST(PictureWriter, PixelsThatDoNotMatchTheSizeAreRefusedAndNothingIsWritten) {
    const fs::path folder = testsupport::FreshFolder();
    const std::vector<engine::Color32> nine(9, engine::Color32{10, 20, 30, 255});
    struct Case {
        const char* name;
        int width, height;
        bool shared;
    } cases[] = {{"short", 4, 4, false}, {"long", 2, 2, true}, {"empty", 0, 9, false}, {"fits", 3, 3, true}};
    PictureWriter& writer = PictureWriter::Shared();
    for (const Case& c : cases) {
        const std::string path = (folder / (std::string(c.name) + ".png")).string();
        auto ticket = c.shared ? writer.SubmitCopies({path}, PictureWriter::Format::Png, c.width, c.height,
                                                     std::make_shared<const std::vector<engine::Color32>>(nine))
                               : writer.Submit(path, c.width, c.height, nine);
        writer.Drain();
        ASSERT_TRUE(ticket->finished.load());
        const bool fits = c.width * c.height == 9;
        EXPECT_EQ(ticket->result.ok(), fits) << c.name;
        EXPECT_EQ(fs::exists(path), fits) << c.name;
    }
}

}  // namespace
