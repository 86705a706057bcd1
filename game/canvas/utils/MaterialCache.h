// Per-stroke copies of brush materials, keyed by (drawing configuration, source material, region map), so
// that different configurations, region maps and source materials never share a copy and a running stroke's
// copy keeps its origin. At most five copies are kept; the oldest key goes first. Main thread only.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <tuple>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/canvas/brush/BrushContext.h"

namespace Pinselo::Utils {

class MaterialCache {
  public:
    static constexpr size_t materialCacheSize = 5;

    // The region material's copy for the canvas's region map; without a region material (logged) or without a
    // region map, the normal material's copy.
    static std::shared_ptr<engine::Material> GetMaterial(Tools::BrushContext& c,
                                                         const std::shared_ptr<engine::Material>& normal,
                                                         const std::shared_ptr<engine::Material>& region);
    // The copy of `material` for c's configuration and `regionMap` (may be none), made when missing; on the
    // stroke's first and last point it takes the region map, the stroke origin and the paint texture.
    static std::shared_ptr<engine::Material> GetCachedMaterial(Tools::BrushContext& c,
                                                               const std::shared_ptr<engine::Material>& material,
                                                               const std::shared_ptr<engine::Texture>& regionMap);
    static size_t size();
    static void Clear();

  private:
    using Key = std::tuple<const void*, const engine::Material*, const engine::Texture*>;
    struct Entry {
        std::weak_ptr<Tools::LineConfig> config;  // the key's objects, to tell a reused address from a live one
        std::weak_ptr<engine::Material> source;
        std::weak_ptr<engine::Texture> regionMap;
        bool hadRegionMap = false;
        std::shared_ptr<engine::Material> copy;
    };
    static std::map<Key, Entry>& materialCache();
    static std::deque<Key>& materialAddOrder();
};

}  // namespace Pinselo::Utils
