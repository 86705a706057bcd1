/*
 * Registers one lookup callback with the art service for each added bundle and keeps the returned
 * id under the bundle's name, so that the callback can be withdrawn. An art path goes from the
 * service into the callback, then through SvgOf to the bundle. Replacing a bundle runs through
 * Remove first.
 */
#include "engine/assets/BundleArt.h"

#include "engine/content/Bundle.h"
#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"
#include "engine/render/ArtService.h"

namespace engine {

BundleArt::BundleArt(Runtime& runtime) : runtime_(runtime) {
    runtime_.Service<ArtService>();
}

BundleArt::~BundleArt() {
    // The art service may already be gone when the runtime ends; then its sources went with it.
    if (ArtService* art = runtime_.FindService<ArtService>())
        for (const auto& [name, source] : sources_)
            art->RemoveSource(source.id);
}

BundleArt& BundleArt::Instance() {
    return Runtime::Current().Service<BundleArt>();
}

std::optional<std::string> BundleArt::SvgOf(const Bundle& bundle, std::string_view path) {
    const std::string wanted = ToLowerAscii(path);
    // The case is folded before this test, so "Rooms/Door" is looked up as "rooms/door.svg".
    const bool hasExtension = wanted.size() > 4 && wanted.compare(wanted.size() - 4, 4, ".svg") == 0;
    const BundleAsset* asset = bundle.Find(hasExtension ? wanted : wanted + ".svg");
    if (!asset)
        return std::nullopt;
    const std::string found = ToLowerAscii(asset->path);
    if (found.size() < 4 || found.compare(found.size() - 4, 4, ".svg") != 0)
        return std::nullopt;
    return std::string(asset->text());
}

void BundleArt::Add(std::shared_ptr<const Bundle> bundle) {
    if (!bundle)
        return;
    auto it = sources_.find(bundle->name());
    if (it != sources_.end() && it->second.bundle == bundle)
        return;
    // Without this the old id would be overwritten and its source could no longer be removed.
    Remove(bundle->name());
    // The callback holds the bundle weakly, so it does not keep the bundle alive after sources_
    // lets go.
    std::weak_ptr<const Bundle> weak = bundle;
    const int id =
        runtime_.Service<ArtService>().AddSource([weak](std::string_view path) -> std::optional<std::string> {
            if (auto held = weak.lock())
                return SvgOf(*held, path);
            return std::nullopt;
        });
    // Copied now because the assignment evaluates its right side first, which leaves bundle null
    // before the index is evaluated.
    const std::string name = bundle->name();
    sources_[name] = Source{std::move(bundle), id};
}

void BundleArt::Remove(const std::string& bundleName) {
    auto it = sources_.find(bundleName);
    if (it == sources_.end())
        return;
    if (ArtService* art = runtime_.FindService<ArtService>())
        art->RemoveSource(it->second.id);
    sources_.erase(it);
}

}  // namespace engine
