/*
 * Turns a zip archive in memory into a Bundle, or refuses it with a reason. Bundle::Open reads the
 * manifest first, compares the version, matches the entry names, and then inflates and hashes the
 * assets one by one. A refusal at any point returns no bundle at all. BuildIndex then prepares the
 * lower-case keys through which Find, and with it LoadText and LoadBytes, look assets up.
 */
#include "engine/content/Bundle.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>

#include "engine/content/Sha256.h"
#include "engine/core/Strings.h"
#include "engine/platform/FileSystem.h"

namespace engine {
namespace {

// Assets beyond this size are refused before they are inflated (a damaged or hostile archive).
constexpr std::uint64_t kMaxAssetBytes = 512ull << 20;

// Cuts at the last dot of the file name only: "a/page.svg.txt" gives "a/page.svg". A dot in a
// folder name or at the start of the file name does not count, so "v1.2/readme" and "a/.hidden"
// stay whole.
std::string WithoutExtension(std::string_view name) {
    size_t slash = name.rfind('/');
    size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash) || dot == 0 ||
        (slash != std::string_view::npos && dot == slash + 1))
        return std::string(name);
    return std::string(name.substr(0, dot));
}

// zip_discard closes the archive without writing anything back and also releases the source it was
// opened from.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

// Inflates one entry into a buffer of exactly expectedSize. The archive's own size is compared
// first, so a mismatch is refused before anything is allocated, and a short read counts as damage.
Result<std::vector<std::uint8_t>> ReadEntry(zip_t* archive, zip_uint64_t index, std::uint64_t expectedSize) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return Result<std::vector<std::uint8_t>>::Fail("cannot read the entry's size");
    if (stat.size != expectedSize)
        return Result<std::vector<std::uint8_t>>::Fail("size " + std::to_string(stat.size) +
                                                       " differs from the manifest's " + std::to_string(expectedSize));
    std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive, index, 0));
    if (!file)
        return Result<std::vector<std::uint8_t>>::Fail(std::string("cannot open: ") + zip_strerror(archive));
    std::vector<std::uint8_t> bytes(static_cast<size_t>(expectedSize));
    zip_int64_t got = expectedSize ? zip_fread(file.get(), bytes.data(), expectedSize) : 0;
    if (got < 0 || static_cast<std::uint64_t>(got) != expectedSize)
        return Result<std::vector<std::uint8_t>>::Fail("damaged data (" + std::string(zip_file_strerror(file.get())) +
                                                       ")");
    return bytes;
}

}  // namespace

Result<Bundle> Bundle::Open(std::span<const std::uint8_t> zipBytes, std::optional<Hash128> expectedVersion,
                            std::string_view label) {
    const std::string prefix = "bundle " + std::string(label) + " refused: ";
    auto refuse = [&](const std::string& why) { return Result<Bundle>::Fail(prefix + why); };

    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer. It reads zipBytes in place, so they must stay
    // alive as long as the archive, which here ends with this function.
    zip_source_t* source = zip_source_buffer_create(zipBytes.data(), zipBytes.size(), 0, &error);
    if (!source) {
        std::string why = zip_error_strerror(&error);
        zip_error_fini(&error);
        return refuse("cannot read the archive (" + why + ")");
    }
    Archive archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive) {
        std::string why = zip_error_strerror(&error);
        // The archive takes over the source only when opening succeeds, so it has to be freed by
        // hand on this path. The error text is copied before zip_error_fini releases it.
        zip_source_free(source);
        zip_error_fini(&error);
        return refuse("not a zip archive (" + why + ")");
    }
    zip_error_fini(&error);

    zip_int64_t manifestIndex = zip_name_locate(archive.get(), BundleManifest::kEntryName.data(), 0);
    if (manifestIndex < 0)
        return refuse("it has no manifest");
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The manifest has nothing to vouch for its size, so it gets a fixed limit of 16 MiB before it
    // is inflated.
    if (zip_stat_index(archive.get(), manifestIndex, 0, &stat) != 0 || stat.size > (16u << 20))
        return refuse("unreadable manifest");
    auto manifestBytes = ReadEntry(archive.get(), manifestIndex, stat.size);
    if (!manifestBytes)
        return refuse("manifest: " + manifestBytes.error());
    auto manifest = BundleManifest::Parse(
        std::string_view(reinterpret_cast<const char*>(manifestBytes->data()), manifestBytes->size()));
    if (!manifest)
        return refuse(manifest.error());
    Hash128 version = manifest->ComputeVersion();
    // Checked before the assets are read, so a bundle of the wrong version is refused without
    // inflating them.
    if (expectedVersion && *expectedVersion != version)
        return refuse("its version " + version.ToString() + " is not the expected " + expectedVersion->ToString());

    // Every archive entry must be listed, and every listed asset present with its size and hash.
    std::set<std::string> listed;
    for (const auto& entry : manifest->entries)
        listed.insert(entry.path);
    zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* entryName = zip_get_name(archive.get(), i, 0);
        if (!entryName)
            return refuse("unreadable entry name");
        // The manifest itself is recognised by its index and needs no listing.
        if (i == manifestIndex)
            continue;
        if (!listed.count(entryName))
            return refuse("entry " + std::string(entryName) + " is not in the manifest");
    }

    Bundle bundle;
    // assets_ takes the order of the manifest's entries, and the lookups and lists below hand
    // assets out in that order.
    for (const auto& entry : manifest->entries) {
        zip_int64_t index = zip_name_locate(archive.get(), entry.path.c_str(), 0);
        if (index < 0)
            return refuse("asset " + entry.path + " is missing");
        if (entry.size > kMaxAssetBytes)
            return refuse("asset " + entry.path + " is too large");
        auto bytes = ReadEntry(archive.get(), index, entry.size);
        if (!bytes)
            return refuse("asset " + entry.path + ": " + bytes.error());
        if (Sha256::HexOf(*bytes) != entry.sha256)
            return refuse("asset " + entry.path + " does not match its hash");
        BundleAsset asset;
        asset.path = entry.path;
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the
        // name.
        asset.name = entry.path.substr(entry.path.rfind('/') + 1);
        asset.type = entry.type;
        asset.bytes = std::move(bytes.value());
        bundle.assets_.push_back(std::move(asset));
    }
    // The manifest is moved only now because the loop above still reads its entries; the index
    // comes last because it needs the complete assets_.
    bundle.manifest_ = std::move(manifest.value());
    bundle.version_ = version;
    bundle.BuildIndex();
    return bundle;
}

Result<Bundle> Bundle::OpenFile(const std::filesystem::path& file, std::optional<Hash128> expectedVersion) {
    auto bytes = ReadFileBytes(file);
    if (!bytes)
        return Result<Bundle>::Fail("bundle " + file.string() + " refused: cannot read the file");
    return Open(*bytes, expectedVersion, file.string());
}

void Bundle::BuildIndex() {
    index_.clear();
    for (size_t i = 0; i < assets_.size(); ++i) {
        const BundleAsset& a = assets_[i];
        // The set removes equal keys, so an asset is not listed twice under one:
        // "pictures/Dot.png" yields four keys, "dot.png" in the top folder only two. Positions are
        // stored instead of pointers, so the index stays right in a copied bundle.
        std::set<std::string> keys = {engine::ToLowerAscii(a.path), engine::ToLowerAscii(a.name),
                                      engine::ToLowerAscii(WithoutExtension(a.path)),
                                      engine::ToLowerAscii(WithoutExtension(a.name))};
        for (const auto& key : keys)
            index_[key].push_back(i);
    }
}

const BundleAsset* Bundle::Find(std::string_view name, AssetType type) const {
    auto it = index_.find(engine::ToLowerAscii(name));
    if (it == index_.end())
        return nullptr;
    // Assets sharing a key are tried in order until the type fits: with "star.ogg" and "star.png",
    // asking for "star" as a texture passes over the sound. The pointer returned refers into this
    // bundle and must not outlive it.
    for (size_t i : it->second)
        if (AssetTypeLoadsAs(assets_[i].type, type))
            return &assets_[i];
    return nullptr;
}

std::vector<std::string> Bundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& a : assets_)
        names.push_back(a.path);
    return names;
}

// The pointers refer into assets_, so they are good only while the bundle lives. Asking for Bytes
// returns every asset.
std::vector<const BundleAsset*> Bundle::LoadAllAssets(AssetType type) const {
    std::vector<const BundleAsset*> out;
    for (const auto& a : assets_)
        if (AssetTypeLoadsAs(a.type, type))
            out.push_back(&a);
    return out;
}

// A picture, sound or template of that name is passed over, because only text and bytes load as
// text.
std::optional<std::string> Bundle::LoadText(std::string_view name) const {
    const BundleAsset* asset = Find(name, AssetType::Text);
    if (!asset)
        return std::nullopt;
    return std::string(asset->text());
}

std::optional<std::vector<std::uint8_t>> Bundle::LoadBytes(std::string_view name) const {
    const BundleAsset* asset = Find(name, AssetType::Bytes);
    if (!asset)
        return std::nullopt;
    return asset->bytes;
}

}  // namespace engine
