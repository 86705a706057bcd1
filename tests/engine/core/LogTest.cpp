// The log: the file rotates once it is full, debug lines come only when switched on, and a capture that ends while
// other threads still log is never written into again.
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "support/TestRuntime.h"

namespace {

TEST(Log, AFullFileMovesAsideAndANewOneStarts) {
    const auto folder = testsupport::FreshFolder();
    const auto file = folder / "log.txt";
    engine::Log::SetEchoToStderr(false);
    engine::Log::SetFile(file);
    const std::string filler(1000, 'x');
    for (std::uintmax_t written = 0; written < engine::Log::kRotateBytes + 4000; written += filler.size() + 6)
        engine::Log::Info("fill", filler);
    engine::Log::Info("Rotation", "after");
    engine::Log::SetFile({});
    engine::Log::SetEchoToStderr(true);

    auto older = folder / "log.txt.1";
    ASSERT_TRUE(std::filesystem::exists(older));
    EXPECT_GE(std::filesystem::file_size(older), engine::Log::kRotateBytes);
    EXPECT_LT(std::filesystem::file_size(file), engine::Log::kRotateBytes);
    auto text = engine::ReadFileText(file);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("Rotation after"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder / "log.txt.2")) << "two files are kept, no more";
}

TEST(Log, DebugLinesOnlyWhenSwitchedOn) {
    engine::LogCapture log;
    engine::Log::Debug("Probe", "hidden");
    EXPECT_FALSE(log.Contains("Probe hidden"));
    engine::Log::SetDebugEnabled(true);
    engine::Log::Debug("Probe", "shown");
    engine::Log::SetDebugEnabled(false);
    EXPECT_TRUE(log.Contains("Probe shown"));
}

// Threads that keep logging past a capture's end: the capture detaches safely (run under AddressSanitizer, a
// sink left behind would write into the ended capture).
TEST(Log, CapturesEndSafelyWhileOtherThreadsLog) {
    std::atomic<bool> stop{false};
    std::vector<std::thread> writers;
    for (int i = 0; i < 4; ++i)
        writers.emplace_back([&stop] {
            while (!stop)
                engine::Log::Info("Writer", "line");
        });
    engine::Log::SetEchoToStderr(false);
    for (int round = 0; round < 200; ++round) {
        engine::LogCapture capture;
        while (!capture.Contains("Writer line"))
            std::this_thread::yield();
    }
    stop = true;
    for (auto& writer : writers)
        writer.join();
    engine::Log::SetEchoToStderr(true);
}

}  // namespace
