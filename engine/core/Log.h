// Plain-text logging: a label and a value. Warnings and errors go to the terminal (stderr), every line to the log
// file in the data folder (rotated at about 1 MB, one older file kept); debug lines only when switched on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view line)>;

    // Writes "label value..." (parts joined by spaces). Thread-safe.
    template <class... Parts>
    static void Debug(std::string_view label, const Parts&... parts) {
        if (DebugEnabled())
            Write(LogLevel::Debug, Join(label, parts...));
    }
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

    // Also appends every line to this file (empty path: stop). The file is opened in append mode; once it passes
    // kRotateBytes it becomes FILE.1 (replacing an older one) and a new file is started.
    static void SetFile(const std::filesystem::path& file);
    static constexpr std::uintmax_t kRotateBytes = 1024 * 1024;
    // When false, nothing goes to stderr (the file and sinks still get every line).
    static void SetEchoToStderr(bool echo);
    // The lowest level shown on stderr (Warning unless changed).
    static void SetTerminalLevel(LogLevel level);
    // Debug lines are dropped unless switched on (off by default).
    static void SetDebugEnabled(bool enabled);
    static bool DebugEnabled();
    // Extra receivers (tests capture lines this way). Returns an id for RemoveSink. Once RemoveSink returns, the
    // sink is never called again, also from other threads.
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

// Collects log lines while alive; for tests. Threads that log after it is gone no longer reach it.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    bool Contains(std::string_view text) const;
    std::vector<std::string> lines() const;

  private:
    struct Lines {
        std::mutex mutex;
        std::vector<std::string> lines;
    };
    int id_;
    std::shared_ptr<Lines> lines_;
};

}  // namespace engine
