#include "engine/platform/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

namespace engine {
namespace {

std::atomic<AtomicWriteFault> g_fault{AtomicWriteFault::None};

AtomicWriteFault TakeFault(AtomicWriteFault at) {
    AtomicWriteFault expected = at;
    if (g_fault.compare_exchange_strong(expected, AtomicWriteFault::None))
        return at;
    return AtomicWriteFault::None;
}

std::string ErrnoText(const char* what, const fs::path& file) {
    return std::string(what) + " " + file.string() + ": " + std::strerror(errno);
}

fs::path TemporarySibling(const fs::path& file) {
    thread_local std::mt19937 rng{std::random_device{}()};
    std::ostringstream name;
    name << "." << file.filename().string() << ".tmp" << std::hex << rng();
    return file.parent_path() / name.str();
}

Status WriteAll(const fs::path& file, const char* data, size_t size) {
    std::error_code ec;
    if (file.has_parent_path())
        fs::create_directories(file.parent_path(), ec);
    const fs::path temp = TemporarySibling(file);
    if (TakeFault(AtomicWriteFault::OnOpen) != AtomicWriteFault::None)
        return Status::Fail("atomic write: injected open failure for " + file.string());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return Status::Fail(ErrnoText("atomic write: cannot create", temp));
    size_t written = 0;
    bool partialFault = TakeFault(AtomicWriteFault::AfterPartialWrite) != AtomicWriteFault::None;
    size_t limit = partialFault ? size / 2 : size;
    while (written < limit) {
        ssize_t n = ::write(fd, data + written, limit - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            Status failure = Status::Fail(ErrnoText("atomic write: cannot write", temp));
            ::close(fd);
            fs::remove(temp, ec);
            return failure;
        }
        written += static_cast<size_t>(n);
    }
    if (partialFault) {
        ::close(fd);
        fs::remove(temp, ec);
        return Status::Fail("atomic write: injected failure after a partial write of " + file.string());
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        Status failure = Status::Fail(ErrnoText("atomic write: cannot flush", temp));
        fs::remove(temp, ec);
        return failure;
    }
    if (TakeFault(AtomicWriteFault::OnRename) != AtomicWriteFault::None) {
        fs::remove(temp, ec);
        return Status::Fail("atomic write: injected rename failure for " + file.string());
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        Status failure = Status::Fail(ErrnoText("atomic write: cannot rename onto", file));
        fs::remove(temp, ec);
        return failure;
    }
    // Make the rename itself durable.
    if (file.has_parent_path()) {
        int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return Status::Ok();
}

}  // namespace

std::optional<std::string> ReadFileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return out.str();
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const fs::path& file) {
    auto text = ReadFileText(file);
    if (!text)
        return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

Status WriteFileAtomic(const fs::path& file, std::string_view contents) {
    return WriteAll(file, contents.data(), contents.size());
}

Status WriteFileAtomic(const fs::path& file, const std::vector<std::uint8_t>& contents) {
    return WriteAll(file, reinterpret_cast<const char*>(contents.data()), contents.size());
}

void InjectAtomicWriteFault(AtomicWriteFault fault) {
    g_fault.store(fault);
}

std::vector<fs::path> ListDirectory(const fs::path& folder, ListKind kind) {
    std::vector<fs::path> entries;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        bool isFolder = it->is_directory(ec);
        if (kind == ListKind::Files && isFolder)
            continue;
        if (kind == ListKind::Folders && !isFolder)
            continue;
        entries.push_back(it->path());
    }
    std::sort(entries.begin(), entries.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
    return entries;
}

}  // namespace engine
