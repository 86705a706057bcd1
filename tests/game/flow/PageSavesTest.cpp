// The colour pages' save worker: saves land in the order asked for, a failed one is logged without stopping the
// rest, and neither Finish nor the end of the saves leaves one unwritten.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "game/flow/colorpages/PageSaves.h"

namespace {

namespace fs = std::filesystem;

fs::path Folder() {
    const fs::path folder = fs::temp_directory_path() / ("colouring-page-saves-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

TEST(PageSaves, SavesLandInOrderAndAFailureStopsNoLaterOne) {
    const fs::path file = Folder() / "page.xml";
    std::vector<int> order;  // written only by the worker, read after Finish
    colorpages::PageSaves saves;
    for (int i = 1; i <= 20; ++i)
        saves.Save("save " + std::to_string(i), [&order, file, i] {
            order.push_back(i);
            if (i == 10)
                return engine::Status::Fail("the disk is full");
            return engine::WriteFileAtomic(file, std::to_string(i));
        });
    saves.Finish();
    EXPECT_FALSE(saves.pending());
    ASSERT_EQ(order.size(), 20u);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(order[static_cast<size_t>(i)], i + 1);
    EXPECT_EQ(engine::ReadFileText(file).value_or(""), "20");
}

TEST(PageSaves, TheEndOfTheSavesWritesWhatIsPending) {
    const fs::path file = Folder() / "page.png";
    {
        colorpages::PageSaves saves;
        for (int i = 0; i < 5; ++i)
            saves.Save("picture", [file] { return engine::WriteFileAtomic(file, std::string(100000, 'x')); });
    }
    EXPECT_EQ(fs::file_size(file), 100000u);
}

}  // namespace
