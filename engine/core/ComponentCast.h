// A component seen as one of its bases or interfaces, the way `dynamic_cast` answers, with the answer for each
// concrete class remembered. Most casts made each frame fail (a UI pass asks every component whether it is a
// mask, a group or a canvas), and a failing `dynamic_cast` walks the whole class tree comparing type names.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <unordered_map>

namespace engine {

template <class T, class From>
T* ComponentCast(From* component) {
    if (!component)
        return nullptr;
    // A concrete class lays out its bases in one way, so a cast that succeeds once is the same shift of the
    // pointer every time after.
    struct Answer {
        const std::type_info* type = nullptr;
        bool castable = false;
        std::ptrdiff_t shift = 0;
    };
    // Keyed by the type's record: a class with two records (two shared objects) is only asked twice. The last
    // answers sit in a small table by the record's address, so a frame's many casts seldom hash.
    struct Answers {
        std::unordered_map<const std::type_info*, Answer> known;
        std::array<Answer, 64> recent;
    };
    // Made on a thread's first cast to T: every thread starts with a zeroed copy of all thread-local storage, and a
    // table for each of the many cast types would make that copy hundreds of kilobytes.
    thread_local std::unique_ptr<Answers> answers;
    if (!answers)
        answers = std::make_unique<Answers>();
    const std::type_info* type = &typeid(*component);
    Answer& slot = answers->recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) % answers->recent.size()];
    if (slot.type != type) {
        auto& known = answers->known;
        auto found = known.find(type);
        if (found == known.end()) {
            T* cast = dynamic_cast<T*>(component);
            const std::ptrdiff_t shift =
                cast ? reinterpret_cast<std::uintptr_t>(cast) - reinterpret_cast<std::uintptr_t>(component) : 0;
            found = known.emplace(type, Answer{type, cast != nullptr, shift}).first;
        }
        slot = found->second;
    }
    return slot.castable ? reinterpret_cast<T*>(reinterpret_cast<std::uintptr_t>(component) + slot.shift) : nullptr;
}

}  // namespace engine
