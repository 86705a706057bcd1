// The chooser cards' picture thumbnails: kept in memory for the run under a bound, and on disk as PNGs under the data
// folder's "Cache/Thumbnails" so that the next run reads them instead of rendering. The folder is kept under a bound:
// a write that takes it over removes the copies used longest ago (a read marks a copy used), so the copies of art
// that changed do not pile up. A thumbnail is keyed by its source,
// the content hash of its SVG text and its pixel size: a changed SVG hashes anew and is rendered anew. Files are named
// from the hash and the size only. The memory is emptied with the other caches on a release of unused memory.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Result.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureLru.h"

namespace engine {
class Runtime;
}

namespace game {
class ThumbnailCache {
  public:
    struct Key {
        std::string source;  // the art path the card shows
        std::uint64_t hash = 0;
        int width = 0, height = 0;
        bool operator==(const Key&) const = default;
    };

    // The runtime's single instance (a runtime service), over the data folder's "Cache/Thumbnails".
    explicit ThumbnailCache(engine::Runtime& runtime);
    explicit ThumbnailCache(std::filesystem::path folder);
    ~ThumbnailCache();
    ThumbnailCache(const ThumbnailCache&) = delete;
    ThumbnailCache& operator=(const ThumbnailCache&) = delete;

    // FNV-1a over the SVG text: stable across runs and builds, as the disk copies need.
    static std::uint64_t ContentHash(std::string_view text);
    static Key MakeKey(std::string source, std::string_view svgText, int width, int height);

    // Main thread. The content hash last taken of a source's text under the art service's source revision, so a card
    // shown again finds its thumbnail without reading and hashing the SVG once more.
    std::optional<std::uint64_t> KnownHash(const std::string& source, int sourceRevision) const;
    void RememberHash(const std::string& source, int sourceRevision, std::uint64_t hash);

    // Main thread. The thumbnail in memory (now the most recently used), or null.
    std::shared_ptr<engine::Texture2D> Find(const Key& key);
    void Insert(const Key& key, std::shared_ptr<engine::Texture2D> texture);
    // Empties the memory; gives how many thumbnails went.
    std::size_t Clear();
    std::size_t cachedBytes() const { return memory_.bytes(); }
    std::size_t memoryBudget() const { return memory_.budget(); }
    void SetMemoryBudget(std::size_t bytes);

    // Any thread: the thumbnail read from its disk copy, else rendered from `svgText` and written there atomically.
    // A copy that does not decode to the key's size is logged, removed and made anew. Fails (with the reason) only
    // when the SVG cannot be rendered. The work runs on what a shared disk side owns, so a worker never outlives it.
    class Disk;
    std::shared_ptr<Disk> disk() const { return disk_; }
    static engine::Result<std::shared_ptr<engine::Texture2D>> ReadOrRender(Disk& disk, const Key& key,
                                                                           std::string_view svgText);
    // The disk copy of a key: "<hash>-<width>x<height>.png" in the folder.
    std::filesystem::path FileFor(const Key& key) const;
    // Counted on the disk side, for tests and profiling.
    long long renderCount() const;
    long long diskReadCount() const;
    long long diskListingCount() const;  // listings of the folder to keep it under its bound

  private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    struct KnownHashEntry {
        int sourceRevision = 0;
        std::uint64_t hash = 0;
    };

    std::shared_ptr<Disk> disk_;
    std::unordered_map<std::string, KnownHashEntry> knownHashes_;
    engine::TextureLru<Key, KeyHash> memory_{48u << 20};  // two screens of the largest cards
    int releaseHook_ = 0;
};
}  // namespace game

class game::ThumbnailCache::Disk {
  public:
    explicit Disk(std::filesystem::path folder) : folder_(std::move(folder)) {}
    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path FileFor(const Key& key) const;
    // The folder's bound in bytes; set before any worker writes.
    void SetBudget(std::uintmax_t bytes) { budget_ = bytes; }

  private:
    friend class game::ThumbnailCache;
    // Removes the least recently used copies, never `kept` (the copy just written), until the folder fits its
    // bound. The folder is listed once and then only when the running total goes over the bound, so a page of
    // new copies costs one listing.
    void Prune(const std::filesystem::path& kept);
    // Lists the folder afresh into sizes_ and total_; the copies, oldest use first.
    struct Copy;
    std::vector<Copy> List();

    const std::filesystem::path folder_;
    std::uintmax_t budget_ = 32u << 20;
    std::mutex pruning_;
    bool listed_ = false;                                    // under pruning_, as the two below
    std::unordered_map<std::string, std::uintmax_t> sizes_;  // bytes of each copy known to be in the folder
    std::uintmax_t total_ = 0;
    std::atomic<long long> renders_{0};
    std::atomic<long long> reads_{0};
    std::atomic<long long> listings_{0};
};
