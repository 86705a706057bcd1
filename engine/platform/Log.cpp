/*
 * Fans each log line out to stderr, an optional file and registered sinks, all kept in one
 * function-local state behind a mutex. Write prints under the lock, then calls copies of the sinks
 * after releasing it. LogCapture is itself a sink: its constructor registers a lambda that stores
 * lines under a second mutex, and its destructor unregisters it.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    bool echo = true;
    int nextSink = 1;
    std::map<int, Log::Sink> sinks;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
        default:
            return "";
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    auto& state = State();
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(state.mutex);
        // A string_view need not end in a null byte, so the length goes in as the precision of
        // "%.*s".
        if (state.echo)
            std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
        if (state.file.is_open()) {
            state.file << Prefix(level) << line << '\n';
            state.file.flush();
        }
        // The sinks are copied so that they run unlocked: std::mutex is not recursive, and a sink
        // that calls back into Log would deadlock.
        for (auto& [id, sink] : state.sinks)
            sinks.push_back(sink);
    }
    for (auto& sink : sinks)
        sink(level, line);
}

void Log::SetFile(const std::filesystem::path& file) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Opening an ofstream that is already open fails, so the old file is closed first.
    if (state.file.is_open())
        state.file.close();
    if (!file.empty())
        state.file.open(file, std::ios::app);
}

void Log::SetEchoToStderr(bool echo) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.echo = echo;
}

int Log::AddSink(Sink sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Ids count up from 1 and are not reused, so a stale id removes nothing.
    int id = state.nextSink++;
    state.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.erase(id);
}

LogCapture::LogCapture() {
    id_ = Log::AddSink([this](LogLevel, std::string_view line) {
        std::lock_guard lock(mutex_);
        lines_.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(id_);
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& line : lines_)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

}  // namespace engine
