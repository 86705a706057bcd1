// Base of the controllers that are found or made on first use (`InputController::Instance()`): the first
// registered component of a kind is the one every caller reaches.
#pragma once

#include <functional>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game::singleton_detail {
// The class name of a kind as written in the code ("InputController").
std::string TypeName(const std::type_info& type);
// The text between the first "(" and the next ")" of `printable`; empty when there is none.
std::string BetweenParentheses(const std::string& printable);
// The first active and enabled component in the loaded scenes (roots in order, depth first) that `isKind` accepts.
engine::Component* FindFirstActive(const std::function<bool(engine::Component&)>& isKind);
}  // namespace game::singleton_detail

template <class T>
class Singleton : public engine::Component {
  public:
    // The registered instance; else the first active T in the loaded scenes; else a new object carrying a T.
    static T* Instance() {
        if (T* registered = instance.get())
            return registered;
        auto* found = game::singleton_detail::FindFirstActive(
            [](engine::Component& c) { return dynamic_cast<T*>(&c) != nullptr; });
        if (found) {
            instance = static_cast<T*>(found);
            return instance.get();
        }
        engine::GameObject& carrier = engine::GameObject::Create(game::singleton_detail::TypeName(typeid(T)));
        T& made = carrier.AddComponent<T>();
        instance = &made;
        return &made;
    }

    // The registered instance, else the first active T in the loaded scenes; nullptr when there is none (nothing is
    // made: for callers that only act when the controller exists).
    static T* Existing() {
        if (T* registered = instance.get())
            return registered;
        auto* found = game::singleton_detail::FindFirstActive(
            [](engine::Component& c) { return dynamic_cast<T*>(&c) != nullptr; });
        if (found)
            instance = static_cast<T*>(found);
        return static_cast<T*>(found);
    }

    // The kind's name as read from the printable form "object name (Kind)": the text inside the first parentheses.
    std::string GetComponentName() const {
        return game::singleton_detail::BetweenParentheses(name() + " (" + game::singleton_detail::TypeName(typeid(T)) +
                                                          ")");
    }

  protected:
    static inline engine::Ref<T> instance;

    // The default creation step: a second copy removes its own object; kinds with a creation step of their own
    // override this and are registered only by the first lookup.
    void Awake() override {
        gameObject().SetName(GetComponentName());
        T* registered = instance.get();
        if (registered && registered != this) {
            engine::Destroy(&gameObject());
            return;
        }
        instance = static_cast<T*>(this);
    }
};
