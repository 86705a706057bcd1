// A fresh, empty folder for one test, removed again when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <string>

namespace testsupport {

class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& label = "scratch") {
        // Shared by all instances in the process, while the process id separates processes: label
        // "bundle" in process 4242 gives bundle-4242-0, then a higher number next time.
        static std::atomic<int> counter{0};
        path_ = std::filesystem::path(testing::TempDir()) /
                (label + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A reused process id could meet an old folder.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        // The error-code overload reports failure without throwing, which would terminate the
        // program inside a destructor.
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& part) const { return path_ / part; }

  private:
    std::filesystem::path path_;
};

}  // namespace testsupport
