/*
 * Sends each log line to stderr, to a file that rotates by size, and to registered sinks. One
 * mutex guards the shared state, but sinks are called after it is released, so a sink may itself
 * log or add and remove sinks. Because of that, Write records which thread is in which sink, and
 * RemoveSink waits on those records. LogCapture builds on this to collect lines.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    std::filesystem::path filePath;
    std::uintmax_t fileBytes = 0;
    bool echo = true;
    // Limits stderr only; the file and the sinks receive lines of every level.
    LogLevel terminalLevel = LogLevel::Warning;
    int nextSink = 1;
    std::map<int, std::shared_ptr<Log::Sink>> sinks;
    // Sinks being called right now, by id, and by which threads: RemoveSink waits until its sink is free.
    std::multimap<int, std::thread::id> calling;
    std::condition_variable sinkFree;
};

LogState& State() {
    // Made on first use, so logging also works from the constructors of other static objects.
    static LogState state;
    return state;
}

// Atomic and outside LogState, so the check for debug output does not take the lock.
std::atomic<bool> debugEnabled{false};

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "[debug] ";
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
        default:
            return "";
    }
}

std::filesystem::path OlderFile(const std::filesystem::path& file) {
    std::filesystem::path older = file;
    // Appends to the name without a separator: "game.log" becomes "game.log.1".
    older += ".1";
    return older;
}

// Moves a full log file aside (replacing the older one) and starts a new one. Called with the lock held.
void RotateIfFull(LogState& state) {
    if (state.fileBytes < Log::kRotateBytes || state.filePath.empty())
        return;
    state.file.close();
    std::error_code ec;
    std::filesystem::rename(state.filePath, OlderFile(state.filePath), ec);
    // If the rename failed, the file is still the full one, so it is opened for appending and
    // keeps its count. Nothing is lost, and the next line written tries the rotation again.
    state.file.open(state.filePath, ec ? std::ios::app : std::ios::trunc);
    state.fileBytes = ec ? state.fileBytes : 0;
    // Goes straight to stderr, because Log::Write would try to take the mutex this thread already
    // holds.
    if (ec)
        std::fprintf(stderr, "[warning] Log cannot rotate %s: %s\n", state.filePath.c_str(), ec.message().c_str());
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    auto& state = State();
    std::vector<std::pair<int, std::shared_ptr<Sink>>> sinks;
    const std::thread::id self = std::this_thread::get_id();
    {
        std::lock_guard lock(state.mutex);
        if (state.echo && level >= state.terminalLevel)
            std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
        if (state.file.is_open()) {
            state.file << Prefix(level) << line << '\n';
            state.file.flush();
            // Counted by hand to spare a file size query per line: "[error] " and "disk" with the
            // newline add 8 + 4 + 1 = 13.
            state.fileBytes += std::char_traits<char>::length(Prefix(level)) + line.size() + 1;
            RotateIfFull(state);
        }
        // The copied handles keep a sink alive even if it is removed during the call. The record
        // is made under the same lock, so RemoveSink cannot miss a call about to start.
        for (auto& [id, sink] : state.sinks) {
            sinks.emplace_back(id, sink);
            state.calling.emplace(id, self);
        }
    }
    for (auto& [id, sink] : sinks)
        (*sink)(level, line);
    if (sinks.empty())
        return;
    {
        std::lock_guard lock(state.mutex);
        for (auto& [id, sink] : sinks) {
            auto [first, last] = state.calling.equal_range(id);
            for (auto it = first; it != last; ++it)
                if (it->second == self) {
                    // Removes one record only: when a sink logs, its thread has a second record
                    // for the outer call, which must stay until that call ends.
                    state.calling.erase(it);
                    break;
                }
        }
    }
    state.sinkFree.notify_all();
}

// An empty path closes the current file and ends file logging.
void Log::SetFile(const std::filesystem::path& file) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file.is_open())
        state.file.close();
    state.filePath = file;
    state.fileBytes = 0;
    if (file.empty())
        return;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // Text from earlier runs counts towards the limit, so a file that is already full rotates
    // here, before its first new line.
    state.fileBytes = ec ? 0 : size;
    state.file.open(file, std::ios::app);
    RotateIfFull(state);
}

void Log::SetEchoToStderr(bool echo) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.echo = echo;
}

void Log::SetTerminalLevel(LogLevel level) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.terminalLevel = level;
}

void Log::SetDebugEnabled(bool enabled) {
    debugEnabled = enabled;
}

bool Log::DebugEnabled() {
    return debugEnabled;
}

int Log::AddSink(Sink sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    int id = state.nextSink++;
    state.sinks.emplace(id, std::make_shared<Sink>(std::move(sink)));
    return id;
}

void Log::RemoveSink(int id) {
    auto& state = State();
    std::unique_lock lock(state.mutex);
    // Erased before the wait, so no new call can pick the sink up and the wait has an end. The
    // caller must not hold a lock that the sink needs, or both threads wait for each other. An
    // unknown id returns at once.
    state.sinks.erase(id);
    // A thread may be inside this sink right now; wait until it has left (unless it is this thread, which is then
    // removing the sink from inside it).
    const std::thread::id self = std::this_thread::get_id();
    state.sinkFree.wait(lock, [&] {
        auto [first, last] = state.calling.equal_range(id);
        for (auto it = first; it != last; ++it)
            if (it->second != self)
                return false;
        return true;
    });
}

LogCapture::LogCapture() : lines_(std::make_shared<Lines>()) {
    // The sink holds the lines by a shared handle, so a call already on its way never writes into freed memory.
    id_ = Log::AddSink([lines = lines_](LogLevel, std::string_view line) {
        std::lock_guard lock(lines->mutex);
        lines->lines.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    // After this no other thread is still inside the sink.
    Log::RemoveSink(id_);
}

// Returns a copy, since other threads may add lines as soon as the lock is released.
std::vector<std::string> LogCapture::lines() const {
    std::lock_guard lock(lines_->mutex);
    return lines_->lines;
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(lines_->mutex);
    for (const auto& line : lines_->lines)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

}  // namespace engine
