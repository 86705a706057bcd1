// Delivers an event to the handlers of one object, or of the first object up the tree that has one.
//
//   ExecuteEvents::Execute<IPointerClickHandler>(target, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
//
// Only active and enabled components receive events; an exception in a handler is logged and skipped.
#pragma once

#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Ref.h"

namespace engine {

class ExecuteEvents {
  public:
    // Calls every handler of kind H on `target`; true when there was one.
    template <class H, class F>
    static bool Execute(GameObject* target, F&& call) {
        if (!target || !target->alive())
            return false;
        std::vector<Ref<Component>> handlers;
        for (const auto& c : target->components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled())
                handlers.push_back(c.get());
        for (auto& ref : handlers)
            if (Component* c = ref.get(); c && c->isActiveAndEnabled())
                Guarded("UI event", c->name(), [&] { call(*dynamic_cast<H*>(c)); });
        return !handlers.empty();
    }
    // Delivers to the first object from `root` upwards that handles H; returns it (nullptr when none).
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* root, F&& call) {
        GameObject* handler = GetEventHandler<H>(root);
        if (handler)
            Execute<H>(handler, call);
        return handler;
    }
    template <class H>
    static bool CanHandle(const GameObject* object) {
        if (!object || !object->alive())
            return false;
        for (const auto& c : object->components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled())
                return true;
        return false;
    }
    // The first object from `root` upwards with an active handler of kind H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* root) {
        for (Transform* t = root ? &root->transform() : nullptr; t; t = t->parent())
            if (CanHandle<H>(&t->gameObject()))
                return &t->gameObject();
        return nullptr;
    }
};

}  // namespace engine
