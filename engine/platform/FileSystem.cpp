/*
 * Reads whole files, replaces files atomically, and lists or sweeps folders. The public writers
 * all go through WriteAll, which fills a temporary file, flushes it if asked, and puts it in
 * place, checking at three points whether an injected fault is due. That fault is process-wide
 * state: an atomic holds the failure point, and a mutex guards its aim and callback. The
 * temporary's name must keep matching IsAtomicWriteTemporary, because the sweep picks files by
 * name.
 */
#include "engine/platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>

namespace engine {
namespace {

std::atomic<AtomicWriteFault> g_fault{AtomicWriteFault::None};
// The file an aimed fault waits for, and how many of its writes still go through first.
std::mutex g_aimMutex;
// Empty means that a write to any file qualifies.
std::string g_aimedFile;
int g_aimedSkip = 0;
std::function<void()> g_onFire;

// Whether the fault (if any) applies to this write of `file`; counts the skipped writes of an aimed fault.
bool FaultAppliesTo(const fs::path& file) {
    // Ordinary writes leave here without taking the lock.
    if (g_fault.load() == AtomicWriteFault::None)
        return false;
    std::lock_guard lock(g_aimMutex);
    if (g_aimedFile.empty())
        return true;
    if (file.filename().string() != g_aimedFile)
        return false;
    // With a skip of 2, the first two matching writes count it down to 0 and go through, and the
    // third qualifies.
    if (g_aimedSkip > 0) {
        --g_aimedSkip;
        return false;
    }
    return true;
}

// The compare-and-exchange both tests the failure point and clears it, so if two threads arrive
// together only one of them fails. A fault meant for another point stays pending.
AtomicWriteFault TakeFault(bool applies, AtomicWriteFault at) {
    AtomicWriteFault expected = at;
    if (!applies || !g_fault.compare_exchange_strong(expected, AtomicWriteFault::None))
        return AtomicWriteFault::None;
    // The callback is moved out under the lock but run after its release, so it can itself write
    // files or inject a fault without a deadlock.
    std::function<void()> onFire;
    {
        std::lock_guard lock(g_aimMutex);
        onFire = std::move(g_onFire);
        g_onFire = nullptr;
    }
    if (onFire)
        onFire();
    return at;
}

// Reads errno, so it must be called before any cleanup, which could overwrite it; callers
// therefore build their failure before closing or removing.
std::string ErrnoText(const char* what, const fs::path& file) {
    return std::string(what) + " " + file.string() + ": " + std::strerror(errno);
}

// The temporary sits in the target's own folder because a rename cannot cross file systems. For
// "save.json" the name is ".save.json.tmp" plus up to 8 hex digits; each thread has its own
// generator, so no lock is needed.
fs::path TemporarySibling(const fs::path& file) {
    thread_local std::mt19937 rng{std::random_device{}()};
    std::ostringstream name;
    name << "." << file.filename().string() << ".tmp" << std::hex << rng();
    return file.parent_path() / name.str();
}

// Renames the written temporary onto the file. Unsynced, an existing regular file is swapped with the temporary
// and its old contents removed after: a rename over a file makes some file systems (ext4) start writing the new
// data out before they return, as a guard for programs that never sync, and that took longer than the rest of
// the write. Either way the file is the old one or the new one at every moment.
bool PutInPlace(const fs::path& temp, const fs::path& file, bool sync) {
    struct stat existing {};
    // The plain rename below also serves a target that does not exist yet, one that is a symbolic
    // link (lstat does not follow it, so the link itself is replaced), and a file system that
    // cannot exchange names.
    if (!sync && ::lstat(file.c_str(), &existing) == 0 && S_ISREG(existing.st_mode) &&
        ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE) == 0) {
        // The old contents, now under the temporary's name; one left behind is swept as a stale temporary.
        ::unlink(temp.c_str());
        return true;
    }
    return ::rename(temp.c_str(), file.c_str()) == 0;
}

Status WriteAll(const fs::path& file, const char* data, size_t size, bool sync = true) {
    std::error_code ec;
    // An error here is not examined; if the folder is really missing, the open below fails and
    // reports it.
    if (file.has_parent_path())
        fs::create_directories(file.parent_path(), ec);
    const fs::path temp = TemporarySibling(file);
    // Asked once per write, because asking counts down the skips; asking at every failure point
    // would use up several for one write.
    const bool faultApplies = FaultAppliesTo(file);
    if (TakeFault(faultApplies, AtomicWriteFault::OnOpen) != AtomicWriteFault::None)
        return Status::Fail("atomic write: injected open failure for " + file.string());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return Status::Fail(ErrnoText("atomic write: cannot create", temp));
    size_t written = 0;
    bool partialFault = TakeFault(faultApplies, AtomicWriteFault::AfterPartialWrite) != AtomicWriteFault::None;
    // With the fault due, a 10-byte write stops after 5 bytes.
    size_t limit = partialFault ? size / 2 : size;
    while (written < limit) {
        ssize_t n = ::write(fd, data + written, limit - written);
        if (n < 0) {
            // A signal interrupted the call before anything was written, so the same range is
            // tried again.
            if (errno == EINTR)
                continue;
            Status failure = Status::Fail(ErrnoText("atomic write: cannot write", temp));
            ::close(fd);
            fs::remove(temp, ec);
            return failure;
        }
        // write may take fewer bytes than asked; the loop goes on from where it stopped.
        written += static_cast<size_t>(n);
    }
    if (partialFault) {
        ::close(fd);
        fs::remove(temp, ec);
        return Status::Fail("atomic write: injected failure after a partial write of " + file.string());
    }
    // The data is flushed before the rename; the other way round, a power cut could leave the
    // final name on incomplete contents. The result of close counts in unsynced writes too.
    if ((sync && ::fsync(fd) != 0) || ::close(fd) != 0) {
        Status failure = Status::Fail(ErrnoText("atomic write: cannot flush", temp));
        fs::remove(temp, ec);
        return failure;
    }
    if (TakeFault(faultApplies, AtomicWriteFault::OnRename) != AtomicWriteFault::None) {
        fs::remove(temp, ec);
        return Status::Fail("atomic write: injected rename failure for " + file.string());
    }
    if (!PutInPlace(temp, file, sync)) {
        Status failure = Status::Fail(ErrnoText("atomic write: cannot rename onto", file));
        fs::remove(temp, ec);
        return failure;
    }
    // Make the rename itself durable.
    if (sync && file.has_parent_path()) {
        int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // A folder that cannot be opened is no failure, as the new file is already in place.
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
    // Only a real read error counts. An empty file sets the fail bit on the output stream, not on
    // this one, and so gives an empty string instead of nullopt.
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

Status WriteFileAtomicUnsynced(const fs::path& file, const std::vector<std::uint8_t>& contents) {
    return WriteAll(file, reinterpret_cast<const char*>(contents.data()), contents.size(), false);
}

void InjectAtomicWriteFault(AtomicWriteFault fault) {
    // The empty name aims at whichever file is written next.
    InjectAtomicWriteFault(fault, "", 0, {});
}

void InjectAtomicWriteFault(AtomicWriteFault fault, const std::string& fileName, int skip,
                            std::function<void()> onFire) {
    std::lock_guard lock(g_aimMutex);
    g_aimedFile = fileName;
    g_aimedSkip = skip;
    g_onFire = std::move(onFire);
    // Stored last and under the lock, so a writer that sees this fault also finds its aim and
    // callback complete. A new call replaces a fault still pending.
    g_fault.store(fault);
}

bool AtomicWriteFaultPending() {
    return g_fault.load() != AtomicWriteFault::None;
}

bool IsAtomicWriteTemporary(std::string_view fileName) {
    if (fileName.size() < 6 || fileName.front() != '.')
        return false;
    // The last marker counts, since the file's own name may contain ".tmp": ".a.tmp.tmp1f" gives
    // the digits "1f". A marker at 0, as in ".tmpab", leaves no separate leading dot and is
    // refused.
    const size_t marker = fileName.rfind(".tmp");
    if (marker == std::string_view::npos || marker == 0)
        return false;
    const std::string_view digits = fileName.substr(marker + 4);
    if (digits.empty() || digits.size() > 16)
        return false;
    return std::all_of(digits.begin(), digits.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

std::size_t RemoveStaleTemporaryFiles(const fs::path& folder) {
    std::size_t removed = 0;
    std::error_code ec;
    // A folder that cannot be opened sets ec, so the loop never starts and the result is 0.
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        // Depth 0 is the folder's own entries; entries at depth 9 are neither examined nor
        // entered.
        if (it.depth() > 8) {
            it.disable_recursion_pending();
            continue;
        }
        // A separate error code keeps trouble with one entry from ending the loop, which tests ec.
        std::error_code entryError;
        // is_regular_file follows links, so a link to a regular file has to be ruled out
        // separately.
        if (!it->is_regular_file(entryError) || it->is_symlink(entryError))
            continue;
        if (IsAtomicWriteTemporary(it->path().filename().string()) && fs::remove(it->path(), entryError))
            ++removed;
    }
    return removed;
}

std::vector<fs::path> ListDirectory(const fs::path& folder, ListKind kind) {
    std::vector<fs::path> entries;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        bool isFolder = it->is_directory(ec);
        // Files means whatever is not a folder; a link to a folder counts as a folder, because
        // is_directory follows it.
        if (kind == ListKind::Files && isFolder)
            continue;
        if (kind == ListKind::Folders && !isFolder)
            continue;
        entries.push_back(it->path());
    }
    // Directory iteration has no specified order, so the sort is what makes the listing
    // repeatable.
    std::sort(entries.begin(), entries.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
    return entries;
}

}  // namespace engine
