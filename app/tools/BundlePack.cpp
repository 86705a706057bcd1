// bundle_pack: packs content folders into bundles for the build.
//   bundle_pack OUT_FOLDER CONTENT_FOLDER...
// writes OUT_FOLDER/<name> (the bundle) and OUT_FOLDER/<name>.manifest for each folder.
#include <cstdio>
#include <string>

#include "engine/content/BundlePacker.h"
#include "engine/content/BundleTextManifest.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bundle_pack OUT_FOLDER CONTENT_FOLDER...\n");
        return 2;
    }
    engine::Log::SetEchoToStderr(true);
    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        auto packed = engine::BundlePacker::PackToFolder(argv[i], argv[1]);
        if (!packed) {
            std::fprintf(stderr, "bundle_pack: %s: %s\n", argv[i], packed.error().c_str());
            ++failures;
            continue;
        }
        std::printf("bundle_pack: %s: %zu assets, %zu bytes, version %s\n", packed->manifest.name.c_str(),
                    packed->manifest.entries.size(), packed->bytes.size(),
                    packed->manifest.ComputeVersion().ToString().c_str());
    }
    return failures ? 1 : 0;
}
