#include "engine/platform/Resources.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>

#include "engine/platform/FileSystem.h"

namespace engine {
namespace {

std::mutex g_mutex;
std::filesystem::path g_root;

std::filesystem::path DetectRoot() {
    if (const char* env = std::getenv("COLOURING_RESOURCES"); env && *env)
        return env;
    char exe[4096];
    ssize_t n = ::readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    if (n > 0) {
        exe[n] = 0;
        auto beside = std::filesystem::path(exe).parent_path() / "data";
        if (std::filesystem::is_directory(beside))
            return beside;
        // An installed game: PREFIX/bin/colouring with PREFIX/share/colouring/data.
        auto installed = std::filesystem::path(exe).parent_path().parent_path() / "share/colouring/data";
        if (std::filesystem::is_directory(installed))
            return installed;
    }
    return std::filesystem::path(COLOURING_SOURCE_ROOT) / "data";
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

const char* const kExtensions[] = {"",     ".txt", ".csv", ".xml",   ".json", ".svg", ".png",
                                   ".jpg", ".ogg", ".wav", ".bytes", ".ttf",  ".otf"};

// Walks the path one part at a time, matching each part exactly or ignoring case.
std::optional<std::filesystem::path> ResolveFolder(const std::filesystem::path& root, std::string_view folderPath) {
    std::filesystem::path current = root;
    while (!folderPath.empty()) {
        size_t slash = folderPath.find('/');
        std::string_view part = folderPath.substr(0, slash);
        folderPath = slash == std::string_view::npos ? std::string_view{} : folderPath.substr(slash + 1);
        if (part.empty())
            continue;
        if (std::filesystem::is_directory(current / std::string(part))) {
            current /= std::string(part);
            continue;
        }
        bool found = false;
        for (auto& entry : ListDirectory(current, ListKind::Folders))
            if (EqualsIgnoreCase(entry.filename().string(), part)) {
                current = entry;
                found = true;
                break;
            }
        if (!found)
            return std::nullopt;
    }
    return current;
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
    if (resourcePath.empty() || resourcePath.find("..") != std::string_view::npos || resourcePath.front() == '/')
        return std::nullopt;
    const auto root = Root();
    size_t slash = resourcePath.rfind('/');
    std::string_view folderPart = slash == std::string_view::npos ? std::string_view{} : resourcePath.substr(0, slash);
    std::string_view namePart = slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1);
    auto folder = ResolveFolder(root, folderPart);
    if (!folder)
        return std::nullopt;
    for (const char* ext : kExtensions) {
        auto candidate = *folder / (std::string(namePart) + ext);
        if (std::filesystem::is_regular_file(candidate))
            return candidate;
    }
    for (auto& entry : ListDirectory(*folder, ListKind::Files)) {
        std::string file = entry.filename().string();
        for (const char* ext : kExtensions)
            if (EqualsIgnoreCase(file, std::string(namePart) + ext))
                return entry;
    }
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
