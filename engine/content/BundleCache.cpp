/*
 * Keeps bundles on disk in one folder per address and version and opens them again on request.
 * Store opens the bytes as a bundle first and writes files after that succeeds; Load asks
 * IsVersionCached, opens the file and removes the folder when opening fails. The object holds just
 * the root path, so each lookup reads the disk afresh. Different addresses can share a folder
 * name, so the address file settles which address a folder belongs to.
 */
#include "engine/content/BundleCache.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FileSystem.h"

namespace engine {
namespace {

constexpr const char* kBundleFile = "bundle";
constexpr const char* kAddressFile = "address";

}  // namespace

BundleCache BundleCache::ForCurrentRuntime() {
    return BundleCache(Runtime::Current().dataFolder() / "BundleCache");
}

// The mapping loses information: "a/b" and "a:b" both become "a_b". Code that needs to know the
// real address has to compare the address file, as IsVersionCached does.
std::string BundleCache::AddressKey(std::string_view address) {
    std::string key;
    for (char c : address) {
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold for bytes above 127.
        bool keep = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
        key.push_back(keep ? c : '_');
    }
    // As path parts, these would mean the root itself or its parent. The prefix turns them into
    // "_", "_." and "_..", which are ordinary folder names.
    if (key.empty() || key == "." || key == "..")
        key = "_" + key;
    return key;
}

std::filesystem::path BundleCache::VersionFolder(std::string_view address, const Hash128& version) const {
    return root_ / AddressKey(address) / version.ToString();
}

bool BundleCache::IsVersionCached(std::string_view address, const Hash128& version) const {
    if (!version.isValid())
        return false;
    const fs::path folder = VersionFolder(address, version);
    auto stored = ReadFileText(folder / kAddressFile);
    std::error_code ec;
    // Passing an error_code makes a file system error count as "not cached" instead of throwing.
    return stored && *stored == address && fs::is_regular_file(folder / kBundleFile, ec);
}

std::vector<Hash128> BundleCache::CachedVersions(std::string_view address) const {
    std::vector<Hash128> versions;
    // Folders whose names do not parse as a version are skipped, as are those stored for another
    // address with the same key.
    for (const fs::path& folder : ListDirectory(root_ / AddressKey(address), ListKind::Folders))
        if (auto version = Hash128::Parse(folder.filename().string()); version && IsVersionCached(address, *version))
            versions.push_back(*version);
    return versions;
}

Result<std::shared_ptr<const Bundle>> BundleCache::Load(std::string_view address, const Hash128& version) const {
    using R = Result<std::shared_ptr<const Bundle>>;
    if (!IsVersionCached(address, version))
        return R::Fail("bundle " + std::string(address) + " version " + version.ToString() + " is not cached");
    auto bundle = Bundle::OpenFile(VersionFolder(address, version) / kBundleFile, version);
    // Removing the folder makes IsVersionCached false afterwards, so a caller can store a new
    // copy. The load fails with the opening error whether or not the removal works.
    if (!bundle) {
        Log::Error("BundleCache", "removing a damaged cached bundle:", bundle.error());
        if (Status removed = Remove(address, version); !removed)
            Log::Error("BundleCache", "the damaged bundle stays in the cache:", removed.error());
        return R::Fail(bundle.error());
    }
    return std::shared_ptr<const Bundle>(std::make_shared<Bundle>(std::move(bundle.value())));
}

Result<std::shared_ptr<const Bundle>> BundleCache::Store(std::string_view address, const Hash128& version,
                                                         std::span<const std::uint8_t> bytes) const {
    using R = Result<std::shared_ptr<const Bundle>>;
    if (!version.isValid())
        return R::Fail("bundle " + std::string(address) + " refused: no version");
    auto bundle = Bundle::Open(bytes, version, address);
    if (!bundle)
        return R::Fail(bundle.error());
    const fs::path folder = VersionFolder(address, version);
    // The address file is written last: a version counts as cached only once both files are in place.
    if (Status s = WriteFileAtomic(folder / kBundleFile,
                                   std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        !s)
        return R::Fail(s.error());
    if (Status s = WriteFileAtomic(folder / kAddressFile, address); !s)
        return R::Fail(s.error());
    // The result is the bundle opened from memory above; the files just written are not read back.
    return std::shared_ptr<const Bundle>(std::make_shared<Bundle>(std::move(bundle.value())));
}

Status BundleCache::Remove(std::string_view address, const Hash128& version) const {
    std::error_code ec;
    // remove_all reports no error for a folder that does not exist, so removing an uncached
    // version gives Ok.
    fs::remove_all(VersionFolder(address, version), ec);
    if (ec)
        return Status::Fail("cannot remove a cached bundle: " + ec.message());
    return Status::Ok();
}

Status BundleCache::Clear() const {
    std::error_code ec;
    fs::remove_all(root_, ec);
    if (ec)
        return Status::Fail("cannot clear the bundle cache: " + ec.message());
    return Status::Ok();
}

}  // namespace engine
