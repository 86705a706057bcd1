/*
 * Hands brushes their own material copies, so that stroke settings are not written into the shared
 * source material. GetMaterial chooses between normal and region material, and GetCachedMaterial
 * finds or makes the copy and updates it. The map holds the copies and the deque their order of
 * creation; both must change together.
 */
#include "game/canvas/utils/MaterialCache.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Pinselo::Utils {

std::map<MaterialCache::Key, MaterialCache::Entry>& MaterialCache::materialCache() {
    static std::map<Key, Entry> cache;
    return cache;
}

std::deque<MaterialCache::Key>& MaterialCache::materialAddOrder() {
    static std::deque<Key> order;
    return order;
}

size_t MaterialCache::size() {
    return materialCache().size();
}

void MaterialCache::Clear() {
    materialCache().clear();
    materialAddOrder().clear();
}

std::shared_ptr<engine::Material> MaterialCache::GetMaterial(Tools::BrushContext& c,
                                                             const std::shared_ptr<engine::Material>& normal,
                                                             const std::shared_ptr<engine::Material>& region) {
    const std::shared_ptr<engine::Texture> regionMap = c.Canvas ? c.Canvas->RegionTexture : nullptr;
    if (regionMap) {
        if (region)
            return GetCachedMaterial(c, region, regionMap);
        engine::Log::Error("Brush", "You didn't specified regionlayer material for this brush");
    }
    return GetCachedMaterial(c, normal, nullptr);
}

std::shared_ptr<engine::Material> MaterialCache::GetCachedMaterial(Tools::BrushContext& c,
                                                                   const std::shared_ptr<engine::Material>& material,
                                                                   const std::shared_ptr<engine::Texture>& regionMap) {
    if (!material)
        return nullptr;
    // The key holds bare addresses, and a null configuration or region map is a valid part of it.
    // The weak pointers in the entry show whether those addresses still mean the same objects.
    const Key key{c.LineConfig.get(), material.get(), regionMap.get()};
    auto& cache = materialCache();
    auto it = cache.find(key);
    // An entry whose objects are gone belongs to objects that once lived at these addresses: make it anew.
    if (it != cache.end() && (it->second.config.expired() != !c.LineConfig || it->second.source.expired() ||
                              (it->second.hadRegionMap && it->second.regionMap.expired()))) {
        // An entry made without a configuration also reads as expired, which is why the test
        // compares that with the stroke having none. The key leaves the deque too, or it would
        // stand there twice after the push below.
        cache.erase(it);
        auto& order = materialAddOrder();
        order.erase(std::remove(order.begin(), order.end(), key), order.end());
        it = cache.end();
    }
    if (it == cache.end()) {
        Entry entry{c.LineConfig, material, regionMap, regionMap != nullptr,
                    std::make_shared<engine::Material>(*material)};
        it = cache.emplace(key, std::move(entry)).first;
        materialAddOrder().push_back(key);
        // The sixth copy drops the one created first, however recently it was used. The new key is
        // at the back, so `it` stays valid.
        if (cache.size() > materialCacheSize) {
            const Key oldest = materialAddOrder().front();
            materialAddOrder().pop_front();
            cache.erase(oldest);
        }
    }
    engine::Material& copy = *it->second.copy;
    // Points in the middle of a stroke skip this, so the copy keeps the origin set at the start.
    if (regionMap && (c.IsFirstPointInLine || c.IsLastPointInLine)) {
        copy.SetTexture("_RegionTex", regionMap);
        copy.SetFloat("_OriginX", c.FirstPointUVPosition.x);
        copy.SetFloat("_OriginY", c.FirstPointUVPosition.y);
        copy.SetTexture("_TileTex", c.LineConfig ? c.LineConfig->Texture : nullptr);
        if (c.Canvas && c.Canvas->IsTapMode())
            copy.SetTextureScale("_TileTex", c.IspatternMode ? engine::Vector2{4, 3} : engine::Vector2{6, 6});
    }
    // Comparing the squared length with 1e-10 skips offsets shorter than 0.00001.
    const engine::Vector2 mask = c.ClippingMaskOffset;
    if (mask.x * mask.x + mask.y * mask.y >= 1e-10f && copy.HasProperty("_ClippingMask"))
        copy.SetTextureOffset("_ClippingMask", mask);
    return it->second.copy;
}

}  // namespace Pinselo::Utils
