// Renders the game's SVG art into textures and sprites at the pixel size a screen needs, keeps the results in
// a cache bounded by memory, and prefetches lists of art on worker threads for screens that open many.
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/OutsideJob.h"
#include "engine/core/Result.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureLru.h"

namespace engine {

class Runtime;
class WorkerThread;

// One piece of art at one size, for Prefetch.
struct ArtRequest {
    std::string path;
    int widthPx = 0;
    int heightPx = 0;
};

// Used from the main thread; Prefetch does its rendering on workers of its own.
class ArtService {
  public:
    explicit ArtService(Runtime& runtime);
    ~ArtService();
    ArtService(const ArtService&) = delete;
    ArtService& operator=(const ArtService&) = delete;

    // The SVG art at `path` — a built-in resource path without extension ("Art/Kit/ButtonRound" is
    // data/Art/Kit/ButtonRound.svg) or an asset of a registered source — rendered into a widthPx × heightPx
    // texture, the drawing scaled to fit with its aspect kept and centred. Cached by (path, size) under a
    // memory bound. Fails (with a logged error) for a missing or broken SVG, a zero size or a side > 8192;
    // missing or broken art is logged once for its path, a refused size once for that size.
    Result<std::shared_ptr<Texture2D>> Render(std::string_view path, int widthPx, int heightPx);
    // The same as a sprite; on failure one logged error and an empty (fully transparent) sprite, never null.
    std::shared_ptr<Sprite> SpriteFor(std::string_view path, int widthPx, int heightPx, float pixelsPerUnit = 100,
                                      Vector4 borderPx = {});
    // The drawing's own size in its user units (from viewBox or width/height), for aspect-correct layout; kept
    // for the path until the cache is cleared.
    Result<Vector2> NaturalSize(std::string_view path);
    // The SVG text the art at `path` is rendered from (its sources first, then the built-in resources), for callers
    // that keep renders of their own. Main thread, as the sources are.
    Result<std::string> SourceText(std::string_view path) const { return LoadText(path); }
    // Renders SVG text given directly (tests, bundles). Not cached.
    Result<std::shared_ptr<Texture2D>> RenderText(std::string_view svgText, int widthPx, int heightPx);
    // Extra places art is looked up before the built-in resources (a content bundle's assets):
    // `load` returns the SVG text for a path or nullopt. The newest source is asked first. Adding or removing
    // a source empties the cache, since the same path may now mean other art.
    int AddSource(std::function<std::optional<std::string>(std::string_view path)> load);
    void RemoveSource(int id);
    // Changes whenever a source comes or goes: what a path's text was under one revision it still is.
    int sourceRevision() const { return sourceRevision_; }

    // Renders the requests that are not cached yet on worker threads and puts them in the cache from the main
    // thread's queue; `done` runs on the main thread once every one is in (or failed). The SVG text is read
    // here, on the calling thread, so sources are only ever called from it. Answers the renders, for a routine
    // that waits on `done` (none when nothing needs rendering).
    std::shared_ptr<const OutsideJob> Prefetch(std::vector<ArtRequest> requests, std::function<void()> done = {});
    // True while a prefetch has results still to install.
    bool prefetching() const { return !batches_.empty(); }

    // True when the art at that size is in the cache (no render needed).
    bool IsCached(std::string_view path, int widthPx, int heightPx) const;
    // The cache's memory bound in bytes (4 per pixel); the least recently used art goes first.
    std::size_t memoryBudget() const { return cache_.budget(); }
    void SetMemoryBudget(std::size_t bytes);
    std::size_t cachedBytes() const;
    // Renders done by this service (cache misses that reached librsvg), for tests and profiling.
    long long renderCount() const;
    void ClearCache();

  private:
    struct Key {
        std::string path;
        int width = 0, height = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Batch;

    // The SVG text of a path from the sources, then the built-in resources.
    Result<std::string> LoadText(std::string_view path) const;
    std::shared_ptr<Texture2D> FindCached(const Key& key);
    void Insert(const Key& key, std::shared_ptr<Texture2D> texture);
    // Logs the error the first time for its key and remembers it; a key of size 0 × 0 stands for the path.
    Status Refuse(const Key& key, const std::string& error);
    void InstallPrefetched(Batch* batch, Key key, Result<std::shared_ptr<Texture2D>> rendered);

    Runtime& runtime_;
    mutable std::mutex mutex_;  // guards the cache, the failures and the counters
    TextureLru<Key, KeyHash> cache_{64u << 20};
    std::unordered_map<Key, std::string, KeyHash> failures_;
    std::unordered_map<std::string, Vector2> naturalSizes_;  // layout asks for the same art's size again and again
    long long renders_ = 0;
    std::map<int, std::function<std::optional<std::string>(std::string_view)>> sources_;
    int nextSource_ = 1;
    int sourceRevision_ = 0;
    std::list<std::shared_ptr<Batch>> batches_;              // shared with the routines waiting on them
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // posted installs check it before touching this
};

}  // namespace engine
