// A component seen as one of its bases or interfaces, the way `dynamic_cast` answers, with the answer for each
// concrete class remembered. Most casts made each frame fail (a UI pass asks every component whether it is a
// mask, a group or a canvas), and a failing `dynamic_cast` walks the whole class tree comparing type names.
#pragma once

#include <typeinfo>
#include <unordered_map>

namespace engine {

template <class T, class From>
T* ComponentCast(From* component) {
    if (!component)
        return nullptr;
    // Keyed by the type's record: a class with two records (two shared objects) is only asked twice.
    thread_local std::unordered_map<const std::type_info*, bool> castable;
    const std::type_info* type = &typeid(*component);
    auto known = castable.find(type);
    if (known == castable.end())
        known = castable.emplace(type, dynamic_cast<T*>(component) != nullptr).first;
    return known->second ? dynamic_cast<T*>(component) : nullptr;
}

}  // namespace engine
