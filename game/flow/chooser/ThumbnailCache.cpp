#include "game/flow/chooser/ThumbnailCache.h"

#include <cstdio>
#include <system_error>

#include "engine/core/Runtime.h"
#include "engine/core/UnusedAssets.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/SvgRasterizer.h"

namespace {
constexpr const char* kLabel = "ThumbnailCache";

std::size_t BytesOf(const engine::Texture2D& texture) {
    return static_cast<std::size_t>(texture.width()) * texture.height() * sizeof(engine::Color32);
}

// The disk copy as a texture, or the reason it cannot stand for the key.
engine::Result<std::shared_ptr<engine::Texture2D>> ReadCopy(const std::vector<std::uint8_t>& bytes,
                                                            const ThumbnailCache::Key& key) {
    engine::ImageLimits limits = engine::ImageLimits::ForTexture();
    limits.maxBytes = 64u << 20;
    auto decoded = engine::ImageCodec::DecodePng(bytes, limits);
    if (!decoded)
        return engine::Status::Fail(decoded.error());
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
    std::snprintf(name, sizeof name, "%016llx-%dx%d.png", static_cast<unsigned long long>(key.hash), key.width,
                  key.height);
    return folder_ / name;
}

ThumbnailCache::ThumbnailCache(engine::Runtime& runtime)
    : ThumbnailCache(runtime.dataFolder() / "Cache" / "Thumbnails") {}

ThumbnailCache::ThumbnailCache(std::filesystem::path folder) : disk_(std::make_shared<Disk>(std::move(folder))) {
    releaseHook_ = engine::UnusedAssets::Register("thumbnails", [this] { return Clear(); });
}

ThumbnailCache::~ThumbnailCache() {
    engine::UnusedAssets::Unregister(releaseHook_);
}

std::uint64_t ThumbnailCache::ContentHash(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

ThumbnailCache::Key ThumbnailCache::MakeKey(std::string source, std::string_view svgText, int width, int height) {
    return Key{std::move(source), ContentHash(svgText), width, height};
}

std::size_t ThumbnailCache::KeyHash::operator()(const Key& key) const {
    std::size_t h = std::hash<std::string>()(key.source) ^ static_cast<std::size_t>(key.hash);
    h ^= (static_cast<std::size_t>(key.width) * 0x9E3779B97F4A7C15ull) + (h << 6) + (h >> 2);
    h ^= (static_cast<std::size_t>(key.height) * 0xC2B2AE3D27D4EB4Full) + (h << 6) + (h >> 2);
    return h;
}

std::shared_ptr<engine::Texture2D> ThumbnailCache::Find(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end())
        return nullptr;
    lru_.splice(lru_.begin(), lru_, it->second);
    return it->second->texture;
}

void ThumbnailCache::Insert(const Key& key, std::shared_ptr<engine::Texture2D> texture) {
    if (!texture)
        return;
    const std::size_t bytes = BytesOf(*texture);
    if (bytes > budget_)
        return;  // larger than the whole bound: shown, never kept
    if (auto it = index_.find(key); it != index_.end()) {
        bytes_ -= it->second->bytes;
        lru_.erase(it->second);
        index_.erase(it);
    }
    lru_.push_front(Entry{key, std::move(texture), bytes});
    index_[key] = lru_.begin();
    bytes_ += bytes;
    EvictToBudget();
}

std::size_t ThumbnailCache::Clear() {
    const std::size_t count = lru_.size();
    lru_.clear();
    index_.clear();
    bytes_ = 0;
    return count;
}

void ThumbnailCache::SetMemoryBudget(std::size_t bytes) {
    budget_ = bytes;
    EvictToBudget();
}

void ThumbnailCache::EvictToBudget() {
    while (bytes_ > budget_ && !lru_.empty()) {
        bytes_ -= lru_.back().bytes;
        index_.erase(lru_.back().key);
        lru_.pop_back();
    }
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
            (*copy)->SetName(key.source);
            return copy;
        }
        engine::Log::Error(kLabel, "the copy of", key.source, "is bad and is made anew:", file.string(), copy.error());
        std::filesystem::remove(file, ec);
    }
    auto rendered = engine::SvgRasterizer::Render(svgText, key.width, key.height);
    ++disk.renders_;
    if (!rendered)
        return rendered;
    (*rendered)->SetName(key.source);
    auto png = (*rendered)->EncodeToPNG();
    if (!png)
        engine::Log::Error(kLabel, "cannot encode the thumbnail of", key.source, png.error());
    else if (engine::Status written = engine::WriteFileAtomic(file, png.value()); !written)
        engine::Log::Error(kLabel, "cannot keep the thumbnail of", key.source, "on disk:", written.error());
    return rendered;
}
