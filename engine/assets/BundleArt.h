// Content bundles as places the art service finds SVG art: while a bundle is added here, art paths name its SVG
// assets too ("rooms/door" or "rooms/door.svg" is the bundle's "rooms/door.svg"), before the built-in art. So
// images, sprite renderers, skeleton parts and bundle templates take a bundle's art through the same calls as
// built-in art. One per runtime; main thread only.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Bundle;
class Runtime;

class BundleArt {
  public:
    // Makes sure the art service exists first, so it outlives this (services go newest first).
    explicit BundleArt(Runtime& runtime);
    ~BundleArt();
    BundleArt(const BundleArt&) = delete;
    BundleArt& operator=(const BundleArt&) = delete;

    static BundleArt& Instance();

    // Adds the bundle's art (once per bundle name; a newer bundle of the same name replaces the older).
    void Add(std::shared_ptr<const Bundle> bundle);
    // Takes the art of the bundle of this name away again.
    void Remove(const std::string& bundleName);
    bool Has(const std::string& bundleName) const { return sources_.count(bundleName) > 0; }

    // The SVG text of the bundle asset at `path`, or nullopt when the bundle has no SVG there.
    static std::optional<std::string> SvgOf(const Bundle& bundle, std::string_view path);

  private:
    struct Source {
        std::shared_ptr<const Bundle> bundle;
        int id = 0;
    };
    Runtime& runtime_;
    std::map<std::string, Source> sources_;
};

}  // namespace engine
