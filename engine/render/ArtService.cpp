/*
 * Finds SVG text by path, rasterizes it at an exact pixel size and keeps the texture in a cache
 * keyed by path and size. A direct request goes through the cache, the remembered failures, the
 * size check, the text lookup and the rasterizer, in that order. A prefetch makes its checks and
 * reads the text on the calling thread, leaves only the rasterizing to workers, and installs each
 * result through the main thread's queue. One mutex guards the cache, failures, natural sizes and
 * render count; the sources and the batch list are used without it, so they belong to the main
 * thread.
 */
#include "engine/render/ArtService.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Worker.h"
#include "engine/platform/Resources.h"
#include "engine/render/SvgRasterizer.h"

namespace engine {
namespace {

// Bounds the workers of one batch. Two prefetches under way at once each have their own set.
constexpr int kMaxPrefetchThreads = 4;

bool EndsWithSvg(std::string_view path) {
    // Without this, size() - 4 would wrap round to a huge offset for a short path and substr would
    // throw.
    if (path.size() < 4)
        return false;
    std::string_view ext = path.substr(path.size() - 4);
    // Setting bit 0x20 folds ASCII capitals to small letters ('S' 0x53 becomes 's' 0x73), so
    // ".SVG" matches too.
    return ext.size() == 4 && ext[0] == '.' && (ext[1] | 0x20) == 's' && (ext[2] | 0x20) == 'v' &&
           (ext[3] | 0x20) == 'g';
}

// A fully transparent 1 × 1 sprite, drawn as nothing (an empty texture would sample as white).
std::shared_ptr<Sprite> EmptySprite(float pixelsPerUnit) {
    auto texture = std::make_shared<Texture2D>(1, 1);
    texture->SetWrapMode(TextureWrapMode::Clamp);
    // One pixel in size whatever was asked for; only pixelsPerUnit is carried over from the
    // request.
    return Sprite::Create(std::move(texture), Rect{0, 0, 1, 1}, {0.5f, 0.5f}, pixelsPerUnit);
}

}  // namespace

// One prefetch: the texts to render, the workers rendering them, and how many results are still to install.
// Settled once its workers end: each job posts its result before its worker moves on, so every result then waits
// in the main thread's queue.
struct ArtService::Batch : OutsideJob {
    // Each worker gets the same deadline, and the first one that has not ended by then makes the
    // answer false.
    bool Settle(Deadline deadline) const override {
        for (const auto& worker : workers)
            if (!worker->Settle(deadline))
                return false;
        return true;
    }

    struct Job {
        Key key;
        std::string text;
    };
    // Filled before the first worker starts and not changed afterwards, so the workers read it
    // without a lock.
    std::vector<Job> jobs;
    // Index of the next unclaimed job. It can end up past jobs.size(), by at most one per worker.
    std::atomic<std::size_t> next{0};
    std::size_t pending = 0;  // main thread only
    std::function<void()> done;
    // Declared last and so destroyed first, while the jobs and the counter its threads read still
    // exist.
    std::vector<std::unique_ptr<WorkerThread>> workers;
};

// Each side is mixed in with its own multiplier and with the hash so far, so 64 × 32 and 32 × 64
// differ. Xoring the bare sides would cancel out for every square size.
std::size_t ArtService::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::string>()(k.path);
    h ^= (static_cast<std::size_t>(k.width) * 0x9E3779B97F4A7C15ull) + (h << 6) + (h >> 2);
    h ^= (static_cast<std::size_t>(k.height) * 0xC2B2AE3D27D4EB4Full) + (h << 6) + (h >> 2);
    return h;
}

ArtService::ArtService(Runtime& runtime) : runtime_(runtime) {}

ArtService::~ArtService() {
    // Workers write into their batch and post to the runtime's queue: stop and join them before either goes (a
    // routine may still hold a batch).
    for (auto& batch : batches_)
        for (auto& worker : batch->workers)
            worker->RequestStop();
    // All workers were asked to stop before the first join, so they wind down together. A render
    // in progress is finished first, because a worker looks at its stop token only between jobs.
    for (auto& batch : batches_)
        batch->workers.clear();
    batches_.clear();
    // Installs still waiting in the queue hold a weak reference to this; once it expires they drop
    // their result without touching the service or the batch.
    alive_.reset();
}

Result<std::string> ArtService::LoadText(std::string_view path) const {
    if (path.empty())
        return Status::Fail("no art path given");
    // Ids only grow and the map is ordered by them, so walking it backwards asks the newest source
    // first.
    for (auto it = sources_.rbegin(); it != sources_.rend(); ++it)
        if (auto text = it->second(path))
            return std::move(*text);
    std::optional<std::string> text;
    // "Art/Kit/ButtonRound" is tried as "Art/Kit/ButtonRound.svg" and then as it stands; a path
    // already ending in .svg is tried only as it stands.
    if (!EndsWithSvg(path))
        text = Resources::LoadText(std::string(path) + ".svg");
    if (!text)
        text = Resources::LoadText(path);
    if (!text)
        return Status::Fail("no SVG art at \"" + std::string(path) + "\"");
    return std::move(*text);
}

std::shared_ptr<Texture2D> ArtService::FindCached(const Key& key) {
    std::lock_guard lock(mutex_);
    // The caller gets shared ownership, so the texture outlives its removal from the cache.
    return cache_.Find(key);
}

void ArtService::Insert(const Key& key, std::shared_ptr<Texture2D> texture) {
    std::lock_guard lock(mutex_);
    cache_.Insert(key, std::move(texture));  // one larger than the whole cache is handed out, never kept
}

Status ArtService::Refuse(const Key& key, const std::string& error) {
    bool first;
    {
        std::lock_guard lock(mutex_);
        // emplace leaves an existing entry alone, so the first error for a key is the one kept,
        // and `first` is true only once until the failures are cleared.
        first = failures_.emplace(key, error).second;
    }
    // Logged after the lock is released, so the mutex is not held while the log runs.
    if (first)
        Log::Error("ArtService",
                   "\"" + key.path + "\" at " + std::to_string(key.width) + "x" + std::to_string(key.height) + ":",
                   error);
    return Status::Fail(error);
}

Result<std::shared_ptr<Texture2D>> ArtService::Render(std::string_view path, int widthPx, int heightPx) {
    Key key{std::string(path), widthPx, heightPx};
    if (auto cached = FindCached(key))
        return cached;
    // Missing or broken art fails at every size: it is remembered (and logged) once for the path.
    const Key art{key.path, 0, 0};
    {
        // The path's entry is looked up before the one for this size. A 9000 × 10 request is
        // refused under its own key, and the same art at 64 × 64 still renders.
        std::lock_guard lock(mutex_);
        for (const Key* failedKey : std::initializer_list<const Key*>{&art, &key})
            if (auto failed = failures_.find(*failedKey); failed != failures_.end())
                return Status::Fail(failed->second);
    }
    // Comes before the text is read, so a bad size is filed under the size; errors from here on
    // are filed under the path and stop every size of it.
    if (Status size = SvgRasterizer::CheckSize(widthPx, heightPx); !size)
        return Refuse(key, size.error());
    auto text = LoadText(path);
    if (!text)
        return Refuse(art, text.error());
    auto texture = SvgRasterizer::Render(*text, widthPx, heightPx);
    {
        std::lock_guard lock(mutex_);
        // Counts attempts: a render that fails is included.
        ++renders_;
    }
    if (!texture)
        return Refuse(art, texture.error());
    (*texture)->SetName(key.path);
    // From here the texture is shared: later calls with the same path and size get this same
    // object, so a change to it shows wherever it is used.
    Insert(key, *texture);
    return texture;
}

std::shared_ptr<Sprite> ArtService::SpriteFor(std::string_view path, int widthPx, int heightPx, float pixelsPerUnit,
                                              Vector4 borderPx) {
    auto texture = Render(path, widthPx, heightPx);
    if (!texture)
        return EmptySprite(pixelsPerUnit);
    // Each call makes a new sprite, but sprites of the same art and size share the cached texture.
    auto sprite = Sprite::Create(*texture, Rect{0, 0, static_cast<float>(widthPx), static_cast<float>(heightPx)},
                                 {0.5f, 0.5f}, pixelsPerUnit, borderPx);
    sprite->SetName(std::string(path));
    return sprite;
}

// Does not look at the remembered failures, so broken art is read again on each call, though
// logged once. A failure here is filed under the path, and Render then refuses that path too.
Result<Vector2> ArtService::NaturalSize(std::string_view path) {
    const std::string key(path);
    {
        std::lock_guard lock(mutex_);
        if (auto found = naturalSizes_.find(key); found != naturalSizes_.end())
            return found->second;
    }
    auto text = LoadText(path);
    if (!text)
        return Refuse(Key{key, 0, 0}, text.error());
    auto size = SvgRasterizer::NaturalSize(*text);
    if (!size)
        return Refuse(Key{key, 0, 0}, size.error());
    // Taken only now because Refuse locks the same mutex, which is not recursive: calling it with
    // the lock held would deadlock.
    std::lock_guard lock(mutex_);
    naturalSizes_.emplace(key, *size);
    return size;
}

// There is no key to remember a failure under, so every failing call logs.
Result<std::shared_ptr<Texture2D>> ArtService::RenderText(std::string_view svgText, int widthPx, int heightPx) {
    auto texture = SvgRasterizer::Render(svgText, widthPx, heightPx);
    {
        std::lock_guard lock(mutex_);
        ++renders_;
    }
    if (!texture)
        Log::Error("ArtService", "SVG text at " + std::to_string(widthPx) + "x" + std::to_string(heightPx) + ":",
                   texture.error());
    return texture;
}

int ArtService::AddSource(std::function<std::optional<std::string>(std::string_view path)> load) {
    int id = nextSource_++;
    sources_[id] = std::move(load);
    ++sourceRevision_;
    // Forgets the failures as well, so a path that had no art is looked up again, now with the new
    // source.
    ClearCache();
    return id;
}

void ArtService::RemoveSource(int id) {
    // An unknown id changes nothing: the cache and the revision stay as they are.
    if (sources_.erase(id)) {
        ++sourceRevision_;
        ClearCache();
    }
}

std::shared_ptr<const OutsideJob> ArtService::Prefetch(std::vector<ArtRequest> requests, std::function<void()> done) {
    auto batch = std::make_shared<Batch>();
    batch->done = std::move(done);
    for (ArtRequest& request : requests) {
        Key key{std::move(request.path), request.widthPx, request.heightPx};
        if (IsCached(key.path, key.width, key.height))
            continue;
        {
            std::lock_guard lock(mutex_);
            if (failures_.count(Key{key.path, 0, 0}) || failures_.count(key))
                continue;
        }
        if (Status size = SvgRasterizer::CheckSize(key.width, key.height); !size) {
            (void)Refuse(key, size.error());
            continue;
        }
        auto text = LoadText(key.path);
        if (!text) {
            (void)Refuse(Key{key.path, 0, 0}, text.error());
            continue;
        }
        // The job carries its own text, so workers have no need of sources_, which has no lock.
        batch->jobs.push_back({std::move(key), std::move(*text)});
    }
    batch->pending = batch->jobs.size();
    if (batch->jobs.empty()) {
        // Nothing to render: still answer from the queue, as a prefetch always does.
        if (batch->done)
            runtime_.mainThread().Post([token = std::weak_ptr<int>(alive_), done = std::move(batch->done)] {
                // If the service is gone before the queue gets here, `done` is not called.
                if (!token.expired())
                    done();
            });
        return nullptr;
    }

    // The workers get a plain pointer. A shared one would make a cycle, since the batch owns the
    // workers.
    Batch* raw = batch.get();
    MainThreadQueue* queue = &runtime_.mainThread();
    std::weak_ptr<int> token = alive_;
    // hardware_concurrency may answer 0, which is raised to 1. On 16 cores, 10 jobs get 4 threads
    // and 2 jobs get 2.
    int threads = static_cast<int>(std::min<std::size_t>(
        raw->jobs.size(), std::clamp<unsigned>(std::thread::hardware_concurrency(), 1u, kMaxPrefetchThreads)));
    // The batch owns its workers and the service owns the batch until every result is installed or the
    // service goes, which stops and joins them first: no worker outlives what it reads or writes.
    for (int i = 0; i < threads; ++i)
        raw->workers.push_back(
            std::make_unique<WorkerThread>("ArtPrefetch", [this, raw, queue, token](std::stop_token stop) {
                for (;;) {
                    if (stop.stop_requested())
                        return;
                    // With 3 jobs and 2 workers the counter hands out 0, 1 and 2 as work, then 3
                    // and 4, which end the two loops.
                    std::size_t index = raw->next.fetch_add(1);
                    if (index >= raw->jobs.size())
                        return;
                    const Batch::Job& job = raw->jobs[index];
                    // Every job posts a result, even one that threw, so the batch always finishes.
                    Result<std::shared_ptr<Texture2D>> rendered = Status::Fail("not rendered");
                    try {
                        rendered = SvgRasterizer::Render(job.text, job.key.width, job.key.height);
                    } catch (const std::exception& e) {
                        rendered = Status::Fail(std::string("rendering failed: ") + e.what());
                    }
                    // `raw` is good whenever the token is: the service lets go of a batch only at
                    // its last result or in its destructor.
                    queue->Post([this, raw, token, key = job.key, rendered = std::move(rendered)]() mutable {
                        if (!token.expired())
                            InstallPrefetched(raw, std::move(key), std::move(rendered));
                    });
                }
            }));
    // A worker may post before this line, but installs run on the main thread, which is still
    // here, so they find the batch in the list.
    batches_.push_back(batch);
    return batch;
}

// Runs on the main thread once per job. A failed render is filed under the path, as Render does;
// the last result retires the batch and then calls `done`.
void ArtService::InstallPrefetched(Batch* batch, Key key, Result<std::shared_ptr<Texture2D>> rendered) {
    {
        std::lock_guard lock(mutex_);
        ++renders_;
    }
    if (rendered) {
        (*rendered)->SetName(key.path);
        Insert(key, *rendered);
    } else {
        (void)Refuse(Key{key.path, 0, 0}, rendered.error());
    }
    if (--batch->pending > 0)
        return;
    auto it = std::find_if(batches_.begin(), batches_.end(), [batch](const auto& b) { return b.get() == batch; });
    if (it == batches_.end())
        return;
    // Keeps the batch alive past the erase, as its workers and `done` are still needed.
    std::shared_ptr<Batch> finished = std::move(*it);
    batches_.erase(it);
    finished->workers.clear();  // every job is posted, so they are at their end: joins at once
    // Called last, with the batch off the list and the mutex free, so `done` sees its art
    // installed and may start another prefetch.
    if (finished->done)
        finished->done();
}

bool ArtService::IsCached(std::string_view path, int widthPx, int heightPx) const {
    std::lock_guard lock(mutex_);
    return cache_.Contains(Key{std::string(path), widthPx, heightPx});
}

void ArtService::SetMemoryBudget(std::size_t bytes) {
    std::lock_guard lock(mutex_);
    cache_.SetBudget(bytes);
}

std::size_t ArtService::cachedBytes() const {
    std::lock_guard lock(mutex_);
    return cache_.bytes();
}

long long ArtService::renderCount() const {
    std::lock_guard lock(mutex_);
    return renders_;
}

// Textures already handed out live on with their holders, and the render count is not reset.
void ArtService::ClearCache() {
    std::lock_guard lock(mutex_);
    cache_.Clear();
    failures_.clear();
    naturalSizes_.clear();
}

}  // namespace engine
