// Mutation fuzzer for the bundle readers: the zip archive with its inner manifest and asset checks (within small
// inflation limits), the inner manifest on its own and the text manifest served beside a bundle. Seeded with the
// repository's content folders packed at start, and their manifests.
#include <filesystem>
#include <string>

#include "engine/content/Bundle.h"
#include "engine/content/BundleManifest.h"
#include "engine/content/BundlePacker.h"
#include "engine/content/BundleTextManifest.h"
#include "engine/platform/FileSystem.h"
#include "fuzz/MutationFuzzer.h"

namespace {

void Run(const std::string& input) {
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    auto bundle =
        engine::Bundle::Open(bytes, std::nullopt, "fuzz", {.maxAssetBytes = 4 << 20, .maxTotalBytes = 8 << 20});
    if (bundle) {
        for (const auto& asset : bundle->assets())
            fuzz::Require(bundle->Find(asset.path) != nullptr, "every asset is found by its path");
    }
    (void)engine::BundleManifest::Parse(input);
    (void)engine::BundleTextManifest::Parse(input);
}

}  // namespace

int main(int argc, char** argv) {
    fuzz::Target target{
        .name = "fuzz_bundles",
        .extensions = {".manifest", ".bundle"},
        .dictionary = {"PK\x03\x04", "PK\x01\x02", "PK\x05\x06", "manifest", "ManifestFileVersion: ", "Hash: ", "\n",
                       ": ", "0", "ffffffff", "pictures/", "../", "Text", "Bytes"},
        .maxInputSize = 1 << 18,
        .run = Run,
    };
    // Content folders given on the command line are packed into bundles to seed the archive reader.
    std::vector<char*> rest = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--pack" && i + 1 < argc) {
            auto packed = engine::BundlePacker::Pack(argv[++i]);
            if (!packed) {
                std::cerr << "fuzz_bundles: cannot pack " << argv[i] << ": " << packed.error() << "\n";
                return 2;
            }
            target.builtInSeeds.emplace_back(packed->bytes.begin(), packed->bytes.end());
            target.builtInSeeds.push_back(packed->textManifest);
            continue;
        }
        rest.push_back(argv[i]);
    }
    return fuzz::Main(static_cast<int>(rest.size()), rest.data(), target);
}
