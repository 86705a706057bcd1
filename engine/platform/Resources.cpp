/*
 * Turns extensionless resource paths into files below one root folder and reads them. Root detects
 * the folder on first use and remembers it. Find first probes the path as written with each known
 * extension, then falls back to an index of lower-cased paths, built on demand for the current
 * root. One mutex guards both the root and the index; it is not recursive, so Find gets the root
 * before FindIgnoringCase takes the lock.
 */
#include "engine/platform/Resources.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/core/Strings.h"
#include "engine/platform/FileSystem.h"

namespace engine {
namespace {

std::mutex g_mutex;
// Empty means not detected yet, so SetRoot with an empty path makes the next Root call detect it
// again.
std::filesystem::path g_root;

std::filesystem::path DetectRoot() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("COLOURING_RESOURCES"); env && *env)
        return env;
    char exe[4096];
    // readlink does not add a terminating null, hence the byte held back in the size and the write
    // at exe[n].
    ssize_t n = ::readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    if (n > 0) {
        exe[n] = 0;
        auto beside = std::filesystem::path(exe).parent_path() / "data";
        if (std::filesystem::is_directory(beside))
            return beside;
    }
    return std::filesystem::path(COLOURING_SOURCE_ROOT) / "data";
}

// The order decides between files that share a name: with both "a.txt" and "a.png" present, "a"
// finds "a.txt". The empty entry comes first so that a path already carrying its extension matches
// directly.
const char* const kExtensions[] = {"",     ".txt", ".csv", ".xml",   ".json", ".svg", ".png",
                                   ".jpg", ".ogg", ".wav", ".bytes", ".ttf",  ".otf"};

// Every file and folder under a resource root by its lower-cased relative path, built once per root the first
// time a lookup needs to ignore letter case (the built-in resources do not change while the game runs).
struct CaseIndex {
    std::filesystem::path root;
    std::unordered_map<std::string, std::filesystem::path> byLowerPath;
};
CaseIndex g_index;  // guarded by g_mutex

std::optional<std::filesystem::path> FindIgnoringCase(const std::filesystem::path& root, const std::string& relative) {
    std::lock_guard lock(g_mutex);
    // A different root discards the old index. Files added after the build are found by the exact
    // pass in Find but not here.
    if (g_index.root != root) {
        g_index = {root, {}};
        std::error_code error;
        // A root that cannot be opened gives an empty index instead of an exception. emplace keeps
        // the first entry, so of two paths differing in case alone, the one the directory walk
        // meets first is used.
        for (auto it = std::filesystem::recursive_directory_iterator(root, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
            g_index.byLowerPath.emplace(ToLowerAscii(std::filesystem::relative(it->path(), root).generic_string()),
                                        it->path());
    }
    auto found = g_index.byLowerPath.find(ToLowerAscii(relative));
    if (found == g_index.byLowerPath.end())
        return std::nullopt;
    return found->second;
}

}  // namespace

std::filesystem::path Resources::Root() {
    std::lock_guard lock(g_mutex);
    if (g_root.empty())
        g_root = DetectRoot();
    return g_root;
}

void Resources::SetRoot(std::filesystem::path root) {
    std::lock_guard lock(g_mutex);
    g_root = std::move(root);
}

std::optional<std::filesystem::path> Resources::Find(std::string_view resourcePath) {
    // Joining an absolute path would replace the root altogether, hence the test for a leading
    // slash. ".." is refused anywhere, even inside a name such as "a..b".
    if (resourcePath.empty() || resourcePath.find("..") != std::string_view::npos || resourcePath.front() == '/')
        return std::nullopt;
    const auto root = Root();
    // The usual case first: the path as written, with one of the extensions.
    for (const char* ext : kExtensions) {
        auto candidate = root / (std::string(resourcePath) + ext);
        if (std::filesystem::is_regular_file(candidate))
            return candidate;
    }
    // Runs after all exact tries have failed, so an exact match under a later extension beats a
    // case-insensitive one under an earlier. The index also holds folders, which the regular-file
    // test rejects.
    for (const char* ext : kExtensions)
        if (auto file = FindIgnoringCase(root, std::string(resourcePath) + ext);
            file && std::filesystem::is_regular_file(*file))
            return file;
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath) {
    auto file = Find(resourcePath);
    if (!file)
        return std::nullopt;
    return ReadFileText(*file);
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view resourcePath) {
    auto file = Find(resourcePath);
    if (!file)
        return std::nullopt;
    return ReadFileBytes(*file);
}

}  // namespace engine
