// The one file writer: writes land in the order queued (per file too), a failed one is logged without stopping
// the rest, a reader waits only for writes of its own file, a reader that must not wait is signalled once its
// file's writes have landed (failed ones too) and of a later write of it, and neither Drain nor the writer's end
// leaves one unwritten.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <future>
#include <latch>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/FileSystem.h"
#include "game/core/save/FileWriter.h"
#include "support/TestRuntime.h"
#include "support/Waits.h"

namespace {

namespace fs = std::filesystem;
using engine::Routine;

struct Host : engine::Component {};

fs::path Folder() {
    const fs::path folder = fs::temp_directory_path() / ("colouring-file-writer-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

TEST(FileWriter, WritesLandInOrderAndAFailureStopsNoLaterOne) {
    const fs::path file = Folder() / "page.xml";
    std::vector<int> order;  // written only by the worker, read after Drain
    game::FileWriter writer;
    std::shared_ptr<game::WriteTicket> failed;
    for (int i = 1; i <= 20; ++i) {
        auto ticket = writer.Queue({file}, "save " + std::to_string(i), [&order, file, i] {
            order.push_back(i);
            if (i == 10)
                return engine::Status::Fail("the disk is full");
            return engine::WriteFileAtomic(file, std::to_string(i));
        });
        if (i == 10)
            failed = ticket;
    }
    writer.Drain();
    EXPECT_FALSE(writer.pending());
    ASSERT_EQ(order.size(), 20u);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(order[static_cast<size_t>(i)], i + 1);
    EXPECT_EQ(engine::ReadFileText(file).value_or(""), "20");
    ASSERT_TRUE(failed->finished.load());
    EXPECT_FALSE(failed->result.ok());
}

// Writes of two files interleaved: each file's writes run in the order queued, and a wait for one file returns
// with every write of it landed, whichever spelling of its path the reader uses.
TEST(FileWriter, EachFileKeepsItsOrderAndItsWaitCoversEveryWriteOfIt) {
    const fs::path folder = Folder();
    const fs::path a = folder / "a.txt", b = folder / "b.txt";
    std::vector<std::string> order;  // written only by the worker
    game::FileWriter writer;
    for (int i = 0; i < 12; ++i) {
        const fs::path& file = i % 3 == 0 ? b : a;
        const std::string text = file.stem().string() + std::to_string(i);
        writer.Queue({file}, "write " + text, [&order, file, text] {
            order.push_back(text);
            return engine::WriteFileAtomic(file, text);
        });
    }
    writer.WaitFor(folder / "sub" / ".." / "a.txt");
    EXPECT_EQ(engine::ReadFileText(a).value_or(""), "a11");
    writer.Drain();
    EXPECT_EQ(engine::ReadFileText(b).value_or(""), "b9");
    const std::vector<std::string> expected = {"b0", "a1", "a2", "b3", "a4",  "a5",
                                               "b6", "a7", "a8", "b9", "a10", "a11"};
    EXPECT_EQ(order, expected);
}

// A slow write of one file holds up no reader of another: the wait for a file already written (or never queued)
// returns while the slow write is still running, and the wait for the slow file returns only once it has landed.
TEST(FileWriter, AReaderOfOneFileDoesNotWaitBehindASlowWriteOfAnother) {
    const fs::path folder = Folder();
    const fs::path quick = folder / "quick.png", slow = folder / "slow.png";
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> started;
    game::FileWriter writer;
    writer.Queue({quick}, "the quick picture", [quick] { return engine::WriteFileAtomic(quick, "quick"); });
    writer.Queue({slow}, "the slow picture", [slow, released, &started] {
        started.set_value();
        released.wait();
        return engine::WriteFileAtomic(slow, "slow");
    });
    started.get_future().wait();
    writer.WaitFor(quick);
    writer.WaitFor(folder / "never.png");
    EXPECT_EQ(engine::ReadFileText(quick).value_or(""), "quick");
    EXPECT_TRUE(writer.pending());
    auto waiting = std::async(std::launch::async, [&] { writer.WaitFor(slow); });
    release.set_value();
    waiting.get();
    EXPECT_EQ(engine::ReadFileText(slow).value_or(""), "slow");
}

// The signal for a file lands only once every write of it queued before the ask has finished, whatever another
// file's write is doing; it lands at once for a file with none on its way, and a failed write lands it too, with
// the failure, so no reader is left waiting.
TEST(FileWriter, TheLandedSignalOfAFileComesAfterItsLastWriteAndAlsoWhenThatWriteFails) {
    const fs::path folder = Folder();
    struct Case {
        const char* name;
        bool fails;
    };
    for (const Case& c : {Case{"saved.png", false}, Case{"failed.png", true}}) {
        const fs::path file = folder / c.name, other = folder / "other.png";
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        game::FileWriter writer;
        writer.Queue({file}, "", [file] { return engine::WriteFileAtomic(file, "first"); });
        writer.Queue({file}, "", [file, released, fails = c.fails] {
            released.wait();
            return fails ? engine::Status::Fail("the disk is full") : engine::WriteFileAtomic(file, "second");
        });
        EXPECT_FALSE(writer.WhenWritten(folder / "." / c.name)->landed.load()) << c.name << ": spelled otherwise";
        auto landed = writer.WhenWritten(file);
        auto never = writer.WhenWritten(folder / "never.png");
        EXPECT_TRUE(never->landed.load()) << c.name;
        std::promise<void> otherRelease;
        std::shared_future<void> otherReleased = otherRelease.get_future().share();
        writer.Queue({other}, "", [other, otherReleased] {
            otherReleased.wait();
            return engine::WriteFileAtomic(other, "other");
        });
        EXPECT_FALSE(landed->landed.load()) << c.name << ": the slow write of it is still held";
        release.set_value();
        EXPECT_TRUE(testsupport::WaitUntil([&] { return landed->landed.load(); })) << c.name;
        EXPECT_EQ(landed->result.ok(), !c.fails) << c.name;
        EXPECT_EQ(engine::ReadFileText(file).value_or(""), c.fails ? "first" : "second") << c.name;
        EXPECT_TRUE(writer.Writing(other)) << c.name << ": landed while the other file's write still runs";
        otherRelease.set_value();
        // A reader keeping the signal hears of a later write of its file, which what it read may predate.
        EXPECT_FALSE(landed->requeued.load()) << c.name;
        writer.Queue({file}, "", [file] { return engine::WriteFileAtomic(file, "third"); });
        EXPECT_TRUE(landed->requeued.load()) << c.name;
        EXPECT_FALSE(never->requeued.load()) << c.name;
    }
}

Routine AwaitSave(std::filesystem::path file, bool& resumed) {
    if (engine::Status saved = co_await game::AwaitWrites(game::WhenWritten(file)); saved.ok())
        resumed = true;
}

// A headless run plays back alike on a busy machine: a routine waiting for a save resumes on the frame after its
// wait, however late in that frame the disk finishes.
TEST(FileWriter, AFixedStepRunSeesAnAwaitedSaveLandOnTheNextFrame) {
    const fs::path file = Folder() / "page.png";
    std::latch gate(1);
    bool resumed = false;
    testsupport::TestRuntime runtime;
    ASSERT_TRUE(runtime->options().fixedStep);
    auto& host = engine::GameObject::Create("host").AddComponent<Host>();
    game::FileWriter::Shared().Queue({file}, "the page", [&gate, file] {
        gate.wait();
        return engine::WriteFileAtomic(file, "page");
    });
    host.StartCoroutine(AwaitSave(file, resumed));
    EXPECT_FALSE(resumed);
    {
        testsupport::OpenDuringNextFrame open(*runtime, gate);
        runtime->Frame();
    }
    EXPECT_TRUE(resumed);
    EXPECT_EQ(engine::ReadFileText(file).value_or(""), "page");
}

TEST(FileWriter, TheEndOfTheWriterWritesWhatIsPending) {
    const fs::path file = Folder() / "page.png";
    {
        game::FileWriter writer;
        for (int i = 0; i < 5; ++i)
            writer.Queue({file}, "picture", [file] { return engine::WriteFileAtomic(file, std::string(100000, 'x')); });
    }
    EXPECT_EQ(fs::file_size(file), 100000u);
}

}  // namespace
