/*
 * Holds the parts of the singleton lookup that do not depend on the template type. FindFirstActive
 * walks the loaded scenes and leaves the type test to the caller's predicate, while TypeName and
 * BetweenParentheses supply the names used for carrier objects.
 */
#include "game/core/startup/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace game::singleton_detail {
namespace {

engine::Component* SearchTree(engine::GameObject& object, const std::function<bool(engine::Component&)>& isKind) {
    // An inactive or dying object ends the search for its whole subtree.
    if (!object.activeInHierarchy() || object.pendingDestroy())
        return nullptr;
    // The object's own components come before its children, so a parent wins over a descendant.
    for (const auto& component : object.components())
        if (component->enabled() && component->alive() && isKind(*component))
            return component.get();
    for (engine::Transform* child : object.transform().children())
        if (auto* found = SearchTree(child->gameObject(), isKind))
            return found;
    return nullptr;
}

}  // namespace

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates the buffer with malloc, so it is released with free and not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    // When demangling fails, the raw type name is returned instead.
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string BetweenParentheses(const std::string& printable) {
    size_t open = printable.find('(');
    if (open == std::string::npos)
        return {};
    // The first closing bracket ends the text: "Board (A) (B)" gives "A", and an object name with
    // brackets of its own is matched before the kind.
    size_t close = printable.find(')', open + 1);
    if (close == std::string::npos)
        return {};
    return printable.substr(open + 1, close - open - 1);
}

engine::Component* FindFirstActive(const std::function<bool(engine::Component&)>& isKind) {
    for (engine::Scene* scene : engine::Runtime::Current().scenes().loadedScenes())
        for (engine::GameObject* root : scene->roots())
            if (auto* found = SearchTree(*root, isKind))
                return found;
    return nullptr;
}

}  // namespace game::singleton_detail
