// Plain-text logging: a label and a value, to stderr and to a log file in the data folder.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view line)>;

    // Writes "label value..." (parts joined by spaces). Thread-safe.
    template <class... Parts>
    static void Info(std::string_view label, const Parts&... parts) {
        Write(LogLevel::Info, Join(label, parts...));
    }
    template <class... Parts>
    static void Warning(std::string_view label, const Parts&... parts) {
        Write(LogLevel::Warning, Join(label, parts...));
    }
    template <class... Parts>
    static void Error(std::string_view label, const Parts&... parts) {
        Write(LogLevel::Error, Join(label, parts...));
    }

    static void Write(LogLevel level, std::string_view line);

    // Also appends every line to this file (empty path: stop). The file is opened in append mode.
    static void SetFile(const std::filesystem::path& file);
    // When false, nothing goes to stderr (the file and sinks still get every line).
    static void SetEchoToStderr(bool echo);
    // Extra receivers (tests capture lines this way). Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

  private:
    template <class... Parts>
    static std::string Join(std::string_view label, const Parts&... parts) {
        std::ostringstream out;
        out << label;
        ((out << ' ' << parts), ...);
        return out.str();
    }
};

// Collects log lines while alive; for tests.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    bool Contains(std::string_view text) const;
    std::vector<std::string> lines() const;

  private:
    int id_;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace engine
