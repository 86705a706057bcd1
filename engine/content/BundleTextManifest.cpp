#include "engine/content/BundleTextManifest.h"

#include <charconv>
#include <set>
#include <sstream>

#include "engine/content/Sha256.h"

namespace engine {

std::string BundleTextManifest::Write(const BundleManifest& manifest, std::span<const std::uint8_t> bundleBytes) {
    // The set drops duplicates and sorts the names, so the Types line does not depend on the order
    // of the entries.
    std::set<std::string_view> types;
    for (const auto& e : manifest.entries)
        types.insert(AssetTypeName(e.type));
    std::string typeList;
    for (auto t : types)
        typeList += (typeList.empty() ? "" : " ") + std::string(t);

    // Each statement up to AssetList must stay exactly one line. A line added above "BundleSHA256"
    // would shift the values that Parse looks for, while the asset list can grow freely because it
    // comes last.
    std::ostringstream out;
    out << "ManifestFileVersion: 1\n"                                         // 1
        << "BundleName: " << manifest.name << '\n'                            // 2
        << "Format: zip\n"                                                    // 3
        << "Assets: " << manifest.entries.size() << '\n'                      // 4
        << "Version:\n"                                                       // 5
        << "  Hash: " << manifest.ComputeVersion().ToString() << '\n'         // 6
        << "ManifestSHA256: " << Sha256::HexOf(manifest.Serialize()) << '\n'  // 7
        << "Packer: bundle_pack 1\n"                                          // 8
        << "Compression: deflate\n"                                           // 9
        << "Types: " << typeList << '\n'                                      // 10
        << "Size: " << bundleBytes.size() << '\n'                             // 11
        << "BundleSHA256: " << Sha256::HexOf(bundleBytes) << '\n'             // 12
        << "AssetList:\n";
    for (const auto& e : manifest.entries)
        out << "- " << e.path << '\n';
    return out.str();
}

// Drops number - 1 lines from the front of the view and cuts the next one at its first colon.
// Later colons stay in the value, so "Name: a:b" gives "a:b". A line with nothing after its colon
// gives an empty string, while a line with no colon gives nullopt.
std::optional<std::string> BundleTextManifest::LineValue(std::string_view text, int number) {
    for (int line = 1; line < number; ++line) {
        size_t newline = text.find('\n');
        if (newline == std::string_view::npos)
            return std::nullopt;
        text.remove_prefix(newline + 1);
    }
    // On a last line without a newline, find gives npos and substr takes the rest of the text.
    std::string_view line = text.substr(0, text.find('\n'));
    size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
        value.remove_prefix(1);
    // The "\r" is trimmed too, so a manifest with CRLF line ends reads the same.
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
        value.remove_suffix(1);
    return std::string(value);
}

Result<BundleTextManifest> BundleTextManifest::Parse(std::string_view text) {
    if (text.find("ManifestFileVersion") == std::string_view::npos)
        return Result<BundleTextManifest>::Fail("not a bundle manifest: no ManifestFileVersion");
    BundleTextManifest out;
    auto version = LineValue(text, kVersionLine);
    auto parsed = version ? Hash128::Parse(*version) : std::nullopt;
    if (!parsed)
        return Result<BundleTextManifest>::Fail("manifest line 6 holds no 128-bit version");
    out.version = *parsed;
    auto size = LineValue(text, kSizeLine);
    if (!size)
        return Result<BundleTextManifest>::Fail("manifest line 11 holds no size");
    // The number must fill the whole value: "12a" stops before the end, and an empty, negative or
    // overflowing value sets ec.
    auto [ptr, ec] = std::from_chars(size->data(), size->data() + size->size(), out.size);
    if (ec != std::errc() || ptr != size->data() + size->size())
        return Result<BundleTextManifest>::Fail("manifest line 11 holds no whole number");
    auto sha = LineValue(text, kSha256Line);
    if (!sha || sha->size() != 64)
        return Result<BundleTextManifest>::Fail("manifest line 12 holds no SHA-256");
    out.sha256 = *sha;
    return out;
}

}  // namespace engine
