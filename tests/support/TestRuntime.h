// A runtime with its own empty data folder, for tests.
#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Runtime.h"
#include "support/Waits.h"

namespace testsupport {

// This test program's folder under the test temporary folder, removed when the program ends (unless
// $COLOURING_KEEP_TEST_FILES is set, to look at what a test wrote). The process id keeps runs of the same test in
// other build folders (or other checkouts) apart.
inline const std::filesystem::path& TestFilesRoot() {
    struct Root {
        std::filesystem::path path;
        ~Root() {
            if (std::getenv("COLOURING_KEEP_TEST_FILES"))
                return;
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const Root root{std::filesystem::path(testing::TempDir()) /
                           ("colouring-tests-" + std::to_string(::getpid()))};
    return root.path;
}

// A fresh folder under TestFilesRoot(), named after the running test.
inline std::filesystem::path FreshFolder(const std::string& suffix = "") {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name() + suffix;
    for (char& c : name)
        if (c == '/')
            c = '_';
    auto folder = TestFilesRoot() / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// The options of a windowed run: its frames never wait for work off the frame loop (the frames of a test still pass
// a step of time each).
inline engine::RuntimeOptions Windowed() {
    engine::RuntimeOptions options;
    options.fixedStep = false;
    return options;
}

// Owns a runtime whose data folder is fresh for the test.
class TestRuntime {
  public:
    explicit TestRuntime(engine::RuntimeOptions options = {}) {
        if (options.dataFolder.empty())
            options.dataFolder = FreshFolder();
        runtime_ = std::make_unique<engine::Runtime>(std::move(options));
    }
    engine::Runtime& operator*() { return *runtime_; }
    // Frames until `done` holds, for work on real-time threads (imports, downloads): the frames wait a little for
    // them, and the ceiling is real time, generous for a loaded machine, never a count of frames.
    bool RunUntil(const std::function<bool()>& done, std::chrono::seconds ceiling = kWaitCeiling) {
        return testsupport::RunUntil(*runtime_, done, ceiling);
    }
    engine::Runtime* operator->() { return runtime_.get(); }
    // Ends this runtime and starts another on the same data folder (a restart of the app).
    void Restart() {
        engine::RuntimeOptions options = runtime_->options();
        runtime_.reset();
        runtime_ = std::make_unique<engine::Runtime>(std::move(options));
    }

  private:
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace testsupport
