/*
 * Resolves the document key on first use and serves the cached copy under a mutex until it is
 * reset. The sources are tried in a fixed order and the first valid one wins; a refused
 * environment value does not end the search, as the settings file is still read before the
 * default.
 */
#include "game/core/documents/DocumentKey.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/FileSystem.h"

#ifndef COLOURING_DOCUMENT_KEY_DEFAULT
#error "the build configuration must define COLOURING_DOCUMENT_KEY_DEFAULT"
#endif

namespace game {
namespace {

std::mutex g_mutex;
std::optional<std::string> g_key;

std::filesystem::path SettingsFile() {
    // An empty variable counts as unset. With neither variable usable, the empty path makes
    // Resolve skip the file.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "colouring" / "document-key";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / "colouring" / "document-key";
    return {};
}

std::string Resolve() {
    if (const char* env = std::getenv("COLOURING_DOCUMENT_KEY"); env && *env) {
        std::string key = std::string(engine::TrimAscii(env));
        if (DocumentKey::IsValid(key))
            return key;
        engine::Log::Error("DocumentKey", "COLOURING_DOCUMENT_KEY is not 32 decimal digits; using the built-in key");
    }
    if (auto file = SettingsFile(); !file.empty()) {
        if (auto text = engine::ReadFileText(file)) {
            // Trimming lets a file that ends in a newline still pass the exact length check.
            std::string key = std::string(engine::TrimAscii(*text));
            if (DocumentKey::IsValid(key))
                return key;
            engine::Log::Error("DocumentKey", "the key in", file.string(),
                               "is not 32 decimal digits; using the built-in key");
        }
    }
    return COLOURING_DOCUMENT_KEY_DEFAULT;
}

}  // namespace

bool DocumentKey::IsValid(const std::string& key) {
    // 32 one-byte digits make the 256 bits the cipher needs.
    return key.size() == 32 &&
           std::all_of(key.begin(), key.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}

// The reference points into the cache and outlives the lock, so it must not be held across Reload.
const std::string& DocumentKey::Get() {
    std::lock_guard lock(g_mutex);
    if (!g_key)
        g_key = Resolve();
    return *g_key;
}

void DocumentKey::Reload() {
    std::lock_guard lock(g_mutex);
    g_key.reset();
}

}  // namespace game
