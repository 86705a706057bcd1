// A named object in a scene: a transform, components and an active flag.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class GameObject;
void DestroyImmediate(GameObject* object);

class GameObject : public Trackable {
  public:
    // Creates an object in the active scene (or under `parent`, in the parent's scene).
    // With `ui` it gets a rect transform. The object is active; components added later wake at once.
    static GameObject& Create(std::string name, Transform* parent = nullptr, bool ui = false);
    static GameObject& CreateUI(std::string name, Transform* parent = nullptr) {
        return Create(std::move(name), parent, true);
    }

    // Finds an active object by name in every loaded scene, or by a path from a root ("a/b").
    static GameObject* Find(std::string_view nameOrPath);

    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Transform& transform() const { return *transform_; }
    RectTransform* rectTransform() const { return transform_->asRect(); }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Switching on runs Awake and OnEnable of every component that becomes active, at once.
    void SetActive(bool active);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        AddComponent(std::unique_ptr<Component>(std::move(component)));
        return ref;
    }
    // Attaches a component made elsewhere (a clone, a factory's product).
    Component& AddComponent(std::unique_ptr<Component> component);
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroying_)
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroying_)
                out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy())
            return nullptr;
        if (auto* t = GetComponent<T>())
            return t;
        for (Transform* child : transform_->children())
            if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = transform_.get(); t; t = t->parent())
            if (auto* c = t->gameObject().GetComponent<T>())
                return c;
        return nullptr;
    }
    template <class T>
    T& GetOrAddComponent() {
        if (auto* t = GetComponent<T>())
            return *t;
        return AddComponent<T>();
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the message handler `method` on every component that has one; false when none had it.
    bool SendMessage(const std::string& method);

    // Marks the object as kept when another scene loads (a root is moved to the kept scene).
    void DontDestroyOnLoad();
    bool pendingDestroy() const { return pendingDestroy_; }

  private:
    friend class Transform;
    friend class Component;
    friend class Runtime;
    friend class Scene;
    friend class SceneManager;
    friend void DestroyImmediate(GameObject* object);
    GameObject(std::string name, bool ui);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy())
            return;
        for (auto* c : GetComponents<T>())
            out.push_back(c);
        for (Transform* child : transform_->children())
            child->gameObject().CollectInChildren(out, includeInactive);
    }
    void RefreshActivationTree();
    void OnParentChanged();
    int RootSiblingIndex() const;
    void SetRootSiblingIndex(int index);
    void DestroyTreeNow();
    void RemoveDestroyedComponents();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool constructing_ = false;
    bool pendingDestroy_ = false;
    Scene* scene_ = nullptr;
    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

// Destroys an object (with its children) or a component at the end of the frame, or after `delay` seconds.
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);
// Destroys at once; for tests and teardown.
void DestroyImmediate(GameObject* object);

// Copies a live object tree: components that implement Clone() are copied, others are skipped with a log line.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

}  // namespace engine
