/*
 * Turns a bundle manifest into text and back. Body writes the header, the name and the asset lines
 * in path order; ComputeVersion hashes that text and Serialize appends the hash as the last line.
 * Parse reads the same lines into a manifest and recomputes the version from the parsed fields.
 * Any change to what Body writes therefore needs a matching change in Parse, and makes manifests
 * written before it fail the version check.
 */
#include "engine/content/BundleManifest.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <sstream>

namespace engine {
namespace {

constexpr std::string_view kHeader = "ColouringBundle 1";

// Upper-case digits are refused, so a digest has one accepted spelling.
bool IsHexDigest(std::string_view text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Splits off the next space-separated word.
std::string_view NextWord(std::string_view& rest) {
    // Without a space the whole text is the word and the rest becomes empty. Two spaces in a row
    // give an empty word, which callers then reject as a bad field.
    size_t space = rest.find(' ');
    std::string_view word = rest.substr(0, space);
    rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
    return word;
}

}  // namespace

bool BundleManifest::IsSafePath(std::string_view path) {
    // A newline would split the asset line that carries the path.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\n') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    // Checks the path part by part: "a/../b" passes "a" and fails at "..", while "a//b" fails at
    // the empty part. A path such as "a/" needs its own test below, since nothing is left for
    // another round to reject.
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (part.empty() || part == "." || part == "..")
            return false;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (slash != std::string_view::npos && path.empty())
            return false;  // trailing slash
    }
    return true;
}

std::string BundleManifest::Body() const {
    std::ostringstream out;
    out << kHeader << '\n' << "name " << name << '\n';
    // Sorts pointers, so this const method leaves the entries alone and their order does not
    // affect the version.
    std::vector<const BundleManifestEntry*> sorted;
    for (const auto& e : entries)
        sorted.push_back(&e);
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->path < b->path; });
    // The path comes last because it may contain spaces: Parse takes the first words one by one
    // and the remainder is the path.
    for (const BundleManifestEntry* e : sorted)
        out << "asset " << AssetTypeName(e->type) << ' ' << e->size << ' ' << e->sha256 << ' ' << e->path << '\n';
    return out.str();
}

Hash128 BundleManifest::ComputeVersion() const {
    return Hash128::OfText(Body());
}

std::string BundleManifest::Serialize() const {
    return Body() + "version " + ComputeVersion().ToString() + "\n";
}

Result<BundleManifest> BundleManifest::Parse(std::string_view text) {
    BundleManifest manifest;
    std::optional<Hash128> declared;
    std::set<std::string> paths;
    size_t lineNumber = 0;
    while (!text.empty()) {
        size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        ++lineNumber;
        auto fail = [&](const std::string& why) {
            return Result<BundleManifest>::Fail("manifest line " + std::to_string(lineNumber) + ": " + why);
        };
        // Even a blank line after the version line is refused. The newline that ends the version
        // line is fine, because it leaves the text empty and the loop stops.
        if (declared)
            return fail("text after the version line");
        if (lineNumber == 1) {
            if (line != kHeader)
                return fail("not a bundle manifest");
            continue;
        }
        std::string_view rest = line;
        std::string_view keyword = NextWord(rest);
        if (keyword == "name") {
            if (lineNumber != 2 || rest.empty())
                return fail("bad name line");
            manifest.name = std::string(rest);
        } else if (keyword == "asset") {
            BundleManifestEntry entry;
            auto type = ParseAssetType(NextWord(rest));
            std::string_view size = NextWord(rest);
            std::string_view hash = NextWord(rest);
            if (!type)
                return fail("unknown asset type");
            // The whole word has to be consumed: "12x" stops at the "x" and fails. An empty word
            // or a number too large for 64 bits comes back as an error code.
            auto [ptr, ec] = std::from_chars(size.data(), size.data() + size.size(), entry.size);
            if (ec != std::errc() || ptr != size.data() + size.size())
                return fail("bad asset size");
            if (!IsHexDigest(hash))
                return fail("bad asset hash");
            if (!IsSafePath(rest))
                return fail("unsafe asset path");
            entry.type = *type;
            entry.sha256 = std::string(hash);
            entry.path = std::string(rest);
            if (!paths.insert(entry.path).second)
                return fail("repeated asset path " + entry.path);
            manifest.entries.push_back(std::move(entry));
        } else if (keyword == "version") {
            declared = Hash128::Parse(rest);
            if (!declared)
                return fail("bad version");
        } else {
            return fail("unknown line");
        }
    }
    // Empty text never enters the loop and is rejected here.
    if (manifest.name.empty())
        return Result<BundleManifest>::Fail("manifest has no name");
    if (!declared)
        return Result<BundleManifest>::Fail("manifest has no version line");
    std::sort(manifest.entries.begin(), manifest.entries.end(),
              [](const BundleManifestEntry& a, const BundleManifestEntry& b) { return a.path < b.path; });
    // The hash covers the text Body gives for the parsed fields, not the input itself, so a size
    // written as "012" is hashed as "12".
    if (*declared != manifest.ComputeVersion())
        return Result<BundleManifest>::Fail("manifest version does not match its contents");
    return manifest;
}

}  // namespace engine
