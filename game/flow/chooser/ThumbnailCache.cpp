/*
 * Finds, makes and keeps thumbnail textures on two levels. The cache object holds the memory side,
 * a bounded texture store and the remembered hashes, while a shared Disk holds the folder, its
 * size bookkeeping and the counters. ReadOrRender needs just a Disk, a key and the SVG text, so it
 * can run on a worker: it reads the PNG, or renders and writes one and has Prune bring the folder
 * back under its bound. It does not touch the memory side, so its caller inserts the result.
 */
#include "game/flow/chooser/ThumbnailCache.h"

#include <algorithm>
#include <cstdio>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/UnusedAssets.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/SvgRasterizer.h"

using game::ThumbnailCache;

namespace {
constexpr const char* kLabel = "ThumbnailCache";

// The disk copy as a texture, or the reason it cannot stand for the key.
engine::Result<std::shared_ptr<engine::Texture2D>> ReadCopy(const std::vector<std::uint8_t>& bytes,
                                                            const ThumbnailCache::Key& key) {
    engine::ImageLimits limits = engine::ImageLimits::ForTexture();
    // 64u << 20 is 67,108,864 bytes, or 64 MiB. A copy that breaks the limits fails to decode and
    // is handled like any other bad copy.
    limits.maxBytes = 64u << 20;
    auto decoded = engine::ImageCodec::DecodePng(bytes, limits);
    if (!decoded)
        return engine::Status::Fail(decoded.error());
    // The file name states a size, but the content has to agree as well, since the pixels go into
    // a texture made at the key's size. A 200x100 image found for a 214x140 key is refused.
    if (decoded->width != key.width || decoded->height != key.height)
        return engine::Status::Fail("the copy is " + std::to_string(decoded->width) + "x" +
                                    std::to_string(decoded->height));
    auto texture = engine::Texture2D::Create(key.width, key.height);
    if (engine::Status set = texture->SetPixels32(decoded->pixels); !set)
        return set;
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);  // as a render leaves it
    return texture;
}
}  // namespace

std::filesystem::path ThumbnailCache::Disk::FileFor(const Key& key) const {
    char name[64];
    // Hash 0xab at 214 by 140 gives "00000000000000ab-214x140.png". The source is not part of the
    // name, so two sources with the same text and size share a file. The longest name has 16 + 1 +
    // 11 + 1 + 11 + 4 = 44 characters, which fits the buffer.
    std::snprintf(name, sizeof name, "%016llx-%dx%d.png", static_cast<unsigned long long>(key.hash), key.width,
                  key.height);
    return folder_ / name;
}

struct ThumbnailCache::Disk::Copy {
    std::filesystem::file_time_type used;
    std::filesystem::path path;
    std::uintmax_t bytes = 0;
};

// Call with pruning_ held, because sizes_ and total_ are rebuilt from zero here. A folder that
// cannot be opened gives an empty list instead of an exception.
std::vector<ThumbnailCache::Disk::Copy> ThumbnailCache::Disk::List() {
    ++listings_;
    std::vector<Copy> copies;
    sizes_.clear();
    total_ = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        std::error_code entryError;
        if (!entry.is_regular_file(entryError) || entry.path().extension() != ".png")
            continue;
        Copy copy{entry.last_write_time(entryError), entry.path(), entry.file_size(entryError)};
        if (entryError)
            continue;
        total_ += copy.bytes;
        sizes_[copy.path.string()] = copy.bytes;
        copies.push_back(std::move(copy));
    }
    listed_ = true;
    // Oldest first, so that Prune can remove from the front; equal times fall back to the path to
    // keep the order definite.
    std::sort(copies.begin(), copies.end(),
              [](const Copy& a, const Copy& b) { return a.used != b.used ? a.used < b.used : a.path < b.path; });
    return copies;
}

void ThumbnailCache::Disk::Prune(const std::filesystem::path& kept) {
    std::lock_guard lock(pruning_);
    std::error_code ec;
    if (listed_) {
        // Only the copy just written changed since the last count (a bad copy it replaced included).
        const std::uintmax_t bytes = std::filesystem::file_size(kept, ec);
        // Another worker's prune may have removed the file between its write and this lock. The
        // running total is then dropped and a full listing follows.
        if (ec) {
            listed_ = false;
        } else {
            // A new file starts from a known size of 0: with a total of 1000, a copy of 300 gives
            // 1300. Rewritten at 250, it gives 1300 - 300 + 250 = 1250.
            std::uintmax_t& known = sizes_[kept.string()];
            total_ = total_ - known + bytes;
            known = bytes;
        }
    }
    if (listed_ && total_ <= budget_)
        return;
    // Over the bound (or not counted yet): the listing gives the true sizes and the order of use.
    std::vector<Copy> copies = List();
    for (const Copy& copy : copies) {
        if (total_ <= budget_)
            break;
        // The new copy is spared even when it alone exceeds the bound, so the folder can stay over
        // it.
        if (copy.path == kept)
            continue;
        // remove gives false for an error or a file already gone, so the total falls only by what
        // this call deleted.
        if (std::filesystem::remove(copy.path, ec)) {
            total_ -= copy.bytes;
            sizes_.erase(copy.path.string());
        }
    }
}

ThumbnailCache::ThumbnailCache(engine::Runtime& runtime)
    : ThumbnailCache(runtime.dataFolder() / "Cache" / "Thumbnails") {}

ThumbnailCache::ThumbnailCache(std::filesystem::path folder) : disk_(std::make_shared<Disk>(std::move(folder))) {
    // The hook captures this, so the destructor has to unregister it before the memory goes.
    releaseHook_ = engine::UnusedAssets::Register("thumbnails", [this] { return Clear(); });
}

ThumbnailCache::~ThumbnailCache() {
    engine::UnusedAssets::Unregister(releaseHook_);
}

std::uint64_t ThumbnailCache::ContentHash(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    // Bytes are taken as unsigned, so text beyond ASCII hashes alike whether or not char is
    // signed. The product wraps at 64 bits by design of the hash, and an empty text returns the
    // start value. Changing either constant would leave the existing disk copies unmatched.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

ThumbnailCache::Key ThumbnailCache::MakeKey(std::string source, std::string_view svgText, int width, int height) {
    return Key{std::move(source), ContentHash(svgText), width, height};
}

// This hash serves the memory lookup alone and may differ between builds, unlike ContentHash.
// Width and height have different multipliers, so that 200x100 and 100x200 tend to land apart;
// equality still compares the whole key.
std::size_t ThumbnailCache::KeyHash::operator()(const Key& key) const {
    std::size_t h = std::hash<std::string>()(key.source) ^ static_cast<std::size_t>(key.hash);
    h ^= (static_cast<std::size_t>(key.width) * 0x9E3779B97F4A7C15ull) + (h << 6) + (h >> 2);
    h ^= (static_cast<std::size_t>(key.height) * 0xC2B2AE3D27D4EB4Full) + (h << 6) + (h >> 2);
    return h;
}

std::shared_ptr<engine::Texture2D> ThumbnailCache::Find(const Key& key) {
    return memory_.Find(key);
}

void ThumbnailCache::Insert(const Key& key, std::shared_ptr<engine::Texture2D> texture) {
    memory_.Insert(key, std::move(texture));  // one larger than the whole bound is shown, never kept
}

std::optional<std::uint64_t> ThumbnailCache::KnownHash(const std::string& source, int sourceRevision) const {
    auto it = knownHashes_.find(source);
    // An entry from another revision counts as unknown but stays until RememberHash overwrites it,
    // so the map holds one entry per source.
    if (it == knownHashes_.end() || it->second.sourceRevision != sourceRevision)
        return std::nullopt;
    return it->second.hash;
}

void ThumbnailCache::RememberHash(const std::string& source, int sourceRevision, std::uint64_t hash) {
    knownHashes_[source] = KnownHashEntry{sourceRevision, hash};
}

std::size_t ThumbnailCache::Clear() {
    // The remembered hashes stay: after a release a card misses in memory, reads its text again
    // and can still use the disk copy.
    return memory_.Clear();
}

void ThumbnailCache::SetMemoryBudget(std::size_t bytes) {
    memory_.SetBudget(bytes);
}

std::filesystem::path ThumbnailCache::FileFor(const Key& key) const {
    return disk_->FileFor(key);
}

long long ThumbnailCache::renderCount() const {
    return disk_->renders_.load();
}
long long ThumbnailCache::diskReadCount() const {
    return disk_->reads_.load();
}
long long ThumbnailCache::diskListingCount() const {
    return disk_->listings_.load();
}

engine::Result<std::shared_ptr<engine::Texture2D>> ThumbnailCache::ReadOrRender(Disk& disk, const Key& key,
                                                                                std::string_view svgText) {
    const std::filesystem::path file = disk.FileFor(key);
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        auto bytes = engine::ReadFileBytes(file);
        auto copy = bytes ? ReadCopy(*bytes, key)
                          : engine::Result<std::shared_ptr<engine::Texture2D>>(engine::Status::Fail("unreadable"));
        if (copy) {
            ++disk.reads_;
            // The write time doubles as the time of last use, which List sorts by. A failure here
            // is ignored and merely leaves the copy looking older.
            std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ec);  // used
            (*copy)->SetName(key.source);
            return copy;
        }
        engine::Log::Error(kLabel, "the copy of", key.source, "is bad and is made anew:", file.string(), copy.error());
        std::filesystem::remove(file, ec);
    }
    auto rendered = engine::SvgRasterizer::Render(svgText, key.width, key.height);
    // Counted before the result is checked, so failed renders are included.
    ++disk.renders_;
    if (!rendered)
        return rendered;
    (*rendered)->SetName(key.source);
    // From here on a failure is only logged, since the rendered texture is good without a disk
    // copy. Prune follows a successful write because it measures the file just written.
    auto png = (*rendered)->EncodeToPNG();
    if (!png)
        engine::Log::Error(kLabel, "cannot encode the thumbnail of", key.source, png.error());
    else if (engine::Status written = engine::WriteFileAtomic(file, png.value()); !written)
        engine::Log::Error(kLabel, "cannot keep the thumbnail of", key.source, "on disk:", written.error());
    else
        disk.Prune(file);
    return rendered;
}
