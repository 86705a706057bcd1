/*
 * Packs a folder into a zip archive in memory and can write the result to disk. Pack gathers and
 * sorts the files, reads and hashes each into the manifest, then adds the manifest and the
 * contents to a libzip archive backed by a memory buffer. ReadSource copies the finished archive
 * out once it is closed. The manifest entries and the contents run in step by index, and both the
 * contents and the manifest text must stay alive until the archive is closed.
 */
#include "engine/content/BundlePacker.h"

#include <zip.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/content/BundleTextManifest.h"
#include "engine/content/Sha256.h"
#include "engine/platform/FileSystem.h"

namespace engine {
namespace {

// A fixed time stamp for every entry, so packing the same folder twice gives the same bytes.
constexpr time_t kEntryTime = 1262304000;  // 2010-01-01

// Walks subfolders with a growing prefix, so "pictures/" and "dot.png" give "pictures/dot.png" on
// every platform. Skipping names that start with a dot also keeps a source file from clashing with
// the manifest's own entry, ".bundle-manifest". Whatever is neither a folder nor a regular file is
// left out.
void CollectFiles(const fs::path& folder, const std::string& prefix,
                  std::vector<std::pair<std::string, fs::path>>& out) {
    for (const fs::path& entry : ListDirectory(folder)) {
        std::string name = entry.filename().string();
        if (name.empty() || name.front() == '.')
            continue;
        std::error_code ec;
        if (fs::is_directory(entry, ec))
            CollectFiles(entry, prefix + name + "/", out);
        else if (fs::is_regular_file(entry, ec))
            out.emplace_back(prefix + name, entry);
    }
}

Result<std::vector<std::uint8_t>> ReadSource(zip_source_t* source) {
    using R = Result<std::vector<std::uint8_t>>;
    if (zip_source_open(source) < 0)
        return R::Fail("cannot reopen the archive");
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[65536];
    zip_int64_t n;
    // zip_source_read gives 0 at the end and a negative value on failure, so n is tested once more
    // after the loop to tell the two apart.
    while ((n = zip_source_read(source, buffer, sizeof(buffer))) > 0)
        bytes.insert(bytes.end(), buffer, buffer + n);
    zip_source_close(source);
    if (n < 0)
        return R::Fail("cannot read the archive back");
    return bytes;
}

}  // namespace

Result<PackedBundle> BundlePacker::Pack(const std::filesystem::path& folder) {
    using R = Result<PackedBundle>;
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return R::Fail("not a folder: " + folder.string());
    PackedBundle packed;
    // A path with a trailing slash, such as "content/sample/", has an empty file name; its parent
    // path is then "content/sample", which yields "sample".
    packed.manifest.name = fs::path(folder).lexically_normal().filename().string();
    if (packed.manifest.name.empty())
        packed.manifest.name = fs::path(folder).lexically_normal().parent_path().filename().string();
    if (packed.manifest.name.empty() || packed.manifest.name.find_first_of(" \n/\\") != std::string::npos)
        return R::Fail("a bundle folder's name must be one word: " + folder.string());

    std::vector<std::pair<std::string, fs::path>> files;
    CollectFiles(folder, "", files);
    // Sorting makes the archive independent of the order in which the file system lists files.
    std::sort(files.begin(), files.end());
    if (files.empty())
        return R::Fail("nothing to pack in " + folder.string());

    std::vector<std::vector<std::uint8_t>> contents;
    for (const auto& [path, file] : files) {
        // Some file systems allow a backslash or a newline in a file name. Parse would refuse such
        // a path, so packing stops here.
        if (!BundleManifest::IsSafePath(path))
            return R::Fail("cannot store the path " + path);
        auto bytes = ReadFileBytes(file);
        if (!bytes)
            return R::Fail("cannot read " + file.string());
        BundleManifestEntry entry{path, AssetTypeForPath(path), bytes->size(), Sha256::HexOf(*bytes)};
        // This proves just that the template is well-formed XML. Component types and handler names
        // are checked when it is instantiated.
        if (entry.type == AssetType::Template) {
            pugi::xml_document doc;
            auto parsed = doc.load_buffer(bytes->data(), bytes->size());
            if (!parsed)
                return R::Fail("template " + path + " is not XML: " + parsed.description());
        }
        packed.manifest.entries.push_back(std::move(entry));
        contents.push_back(std::move(bytes.value()));
    }
    std::string manifestText = packed.manifest.Serialize();

    zip_error_t error;
    zip_error_init(&error);
    // A null pointer with size 0 gives an empty buffer that libzip grows as it writes.
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = target ? zip_open_from_source(target, ZIP_TRUNCATE, &error) : nullptr;
    if (!archive) {
        std::string why = zip_error_strerror(&error);
        // The archive takes over the source only when opening succeeds, so here it still has to be
        // freed.
        if (target)
            zip_source_free(target);
        zip_error_fini(&error);
        return R::Fail("cannot create an archive: " + why);
    }
    zip_error_fini(&error);
    // Closing or discarding the archive drops its reference to the buffer. The extra one taken
    // here keeps the data readable, and each path below has to free it once.
    zip_source_keep(target);  // read the finished archive back after zip_close

    auto add = [&](const std::string& path, const void* data, size_t size) -> bool {
        // The final 0 tells libzip not to free the data. It does not copy it either, and reads it
        // during zip_close.
        zip_source_t* source = zip_source_buffer(archive, data, size, 0);
        if (!source)
            return false;
        // On success the archive owns the source; on failure it stays with the caller, hence the
        // free below.
        zip_int64_t index = zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            return false;
        }
        zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 9);
        zip_file_set_mtime(archive, index, kEntryTime, 0);
        return true;
    };
    bool ok = add(std::string(BundleManifest::kEntryName), manifestText.data(), manifestText.size());
    for (size_t i = 0; ok && i < contents.size(); ++i)
        ok = add(packed.manifest.entries[i].path, contents[i].data(), contents[i].size());
    if (!ok) {
        // The message is copied first, because its text belongs to the archive that zip_discard
        // frees.
        std::string why = zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(target);
        return R::Fail("cannot add to the archive: " + why);
    }
    // Compression and writing happen here. A failed zip_close leaves the archive open, so it still
    // has to be discarded.
    if (zip_close(archive) != 0) {
        std::string why = zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(target);
        return R::Fail("cannot write the archive: " + why);
    }
    auto bytes = ReadSource(target);
    zip_source_free(target);
    if (!bytes)
        return R::Fail(bytes.error());
    packed.bytes = std::move(bytes.value());
    // Needs the finished archive bytes as well as the manifest, so it comes last.
    packed.textManifest = BundleTextManifest::Write(packed.manifest, packed.bytes);
    return packed;
}

Result<PackedBundle> BundlePacker::PackToFolder(const std::filesystem::path& folder,
                                                const std::filesystem::path& outFolder) {
    auto packed = Pack(folder);
    if (!packed)
        return packed;
    const fs::path file = outFolder / packed->manifest.name;
    // The bundle goes first, so when this call writes a ".manifest", the bundle it describes is
    // already in place.
    if (Status s = WriteFileAtomic(file, packed->bytes); !s)
        return Result<PackedBundle>::Fail(s.error());
    // The suffix is appended to the whole name: a bundle "a.b" gets "a.b.manifest", where
    // replacing the extension would give "a.manifest".
    if (Status s = WriteFileAtomic(fs::path(file.string() + ".manifest"), packed->textManifest); !s)
        return Result<PackedBundle>::Fail(s.error());
    return packed;
}

}  // namespace engine
