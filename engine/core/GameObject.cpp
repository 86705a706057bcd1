/*
 * Creates, finds, re-parents, destroys and copies game objects. A scene owns its objects in a flat
 * list and names the parentless ones in a second list of roots, so code that moves or removes a
 * tree has to update both. Changes of activity run down a tree through RefreshActivationTree, an
 * object's own components before its children. Destruction runs the other way, children first.
 * Walks that call into components use copied pointer lists, because a callback may change the real
 * ones.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string name, bool ui) : name_(std::move(name)) {
    if (ui)
        transform_ = std::make_unique<RectTransform>(*this);
    else
        transform_ = std::make_unique<Transform>(*this);
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent, bool ui) {
    Runtime& runtime = Runtime::Current();
    // A child starts in its parent's scene, so parenting it below needs no move between scenes.
    Scene& scene = parent ? *parent->gameObject().scene_ : runtime.scenes().activeScene();
    GameObject& object = scene.Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name), ui)));
    // Flagged and reported before it gets its parent, so the mark already holds for whatever the
    // parenting sets off.
    if (runtime.constructing()) {
        object.constructing_ = true;
        runtime.NoteConstructed(&object);
    }
    if (parent)
        object.transform_->SetParent(parent, false);
    return object;
}

// A name with a slash is taken as a path from a root; a plain name is compared with every object
// of the loaded scenes, at any depth. Both return the first active match, or null.
GameObject* GameObject::Find(std::string_view nameOrPath) {
    Runtime& runtime = Runtime::Current();
    std::vector<Scene*> scenes = runtime.scenes().loadedScenes();
    if (nameOrPath.find('/') != std::string_view::npos) {
        // A leading slash only forces the path search: "/a" becomes root "a" with an empty rest
        // and yields the root itself, while "a/b/c" splits into root "a" and rest "b/c".
        if (nameOrPath.front() == '/')
            nameOrPath.remove_prefix(1);
        size_t slash = nameOrPath.find('/');
        std::string_view rootName = nameOrPath.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
        for (Scene* scene : scenes)
            for (GameObject* root : scene->roots()) {
                if (root->name() != rootName)
                    continue;
                GameObject* found = rest.empty() ? root : nullptr;
                if (!found)
                    if (Transform* t = root->transform().Find(rest))
                        found = &t->gameObject();
                // Roots may share a name, so an inactive or missing match moves on to the next
                // root instead of ending the search.
                if (found && found->activeInHierarchy())
                    return found;
            }
        return nullptr;
    }
    for (Scene* scene : scenes)
        for (const auto& object : scene->objects_)
            if (!object->pendingDestroy_ && object->name_ == nameOrPath && object->activeInHierarchy())
                return object.get();
    return nullptr;
}

// Walks from the object itself up to its root; one switched-off ancestor is enough to make it
// inactive, whatever its own flag says.
bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_.get(); t; t = t->parent())
        if (!t->gameObject().activeSelf_)
            return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    // The flag must change before the walk, since the components refresh according to the activity
    // they find then.
    activeSelf_ = active;
    RefreshActivationTree();
}

void GameObject::RefreshActivationTree() {
    // Copies guard against callbacks that add components or children while we walk.
    std::vector<Component*> components;
    for (auto& c : components_)
        components.push_back(c.get());
    for (Component* c : components)
        c->RefreshActivation();
    std::vector<Transform*> children = transform_->children();
    for (Transform* child : children)
        child->gameObject().RefreshActivationTree();
}

// The component must not be null. It is linked to its object, stored and registered before
// RefreshActivation, so an Awake that runs there can already use gameObject() and find its own
// component by type.
Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    Runtime::Current().RegisterComponent(raw);
    raw->RefreshActivation();
    return *raw;
}

bool GameObject::SendMessage(const std::string& method) {
    bool any = false;
    std::vector<Component*> components;
    for (auto& c : components_)
        components.push_back(c.get());
    // Does not stop at the first handler. A component that a handler adds is not in the copied
    // list and misses this message.
    for (Component* c : components)
        if (!c->destroying_ && c->ReceiveMessage(method))
            any = true;
    return any;
}

// Brings scene ownership, the list of roots and activity into line with the transform's new
// parent. An object that loses its parent stays in the scene it was in.
void GameObject::OnParentChanged() {
    Transform* parent = transform_->parent();
    Scene* target = parent ? parent->gameObject().scene_ : scene_;
    if (target != scene_) {
        // Move the whole subtree into the new parent's scene.
        std::vector<GameObject*> tree;
        std::vector<GameObject*> stack{this};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            tree.push_back(o);
            for (Transform* c : o->transform_->children())
                stack.push_back(&c->gameObject());
        }
        Scene* from = scene_;
        std::erase(from->roots_, this);
        // The tree was gathered beforehand, so only ownership moves here: each object leaves the
        // old scene's list and enters the new one at the same address, and pointers to it stay
        // valid.
        for (GameObject* o : tree) {
            auto owned = from->Release(o);
            target->objects_.push_back(std::move(owned));
            o->scene_ = target;
        }
    }
    // Read after the move, so this is the new scene's list. The search before adding keeps a root
    // from being listed twice.
    auto& roots = scene_->roots_;
    if (parent)
        std::erase(roots, this);
    else if (std::find(roots.begin(), roots.end(), this) == roots.end())
        roots.push_back(this);
    // The new ancestors may be switched on or off differently from the old ones, so the whole
    // subtree is checked again.
    RefreshActivationTree();
}

// For an object that is not among the roots the result is the number of roots, one past the last
// index.
int GameObject::RootSiblingIndex() const {
    auto& roots = scene_->roots_;
    return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

void GameObject::SetRootSiblingIndex(int index) {
    auto& roots = scene_->roots_;
    // Taken out first, so the index counts the other roots only. With roots A, B, C, moving A to 2
    // leaves B, C and inserts at the end: B, C, A. An index of 9 is clamped to 2 and gives the
    // same.
    std::erase(roots, this);
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + index, this);
}

void GameObject::DontDestroyOnLoad() {
    // Works on the root, so a call on any child keeps the entire tree. Parent links and activity
    // do not change, hence no refresh.
    GameObject& rootObject = transform_->root()->gameObject();
    Scene& kept = Runtime::Current().scenes().keptScene();
    if (rootObject.scene_ == &kept)
        return;
    Scene* from = rootObject.scene_;
    std::vector<GameObject*> stack{&rootObject};
    std::erase(from->roots_, &rootObject);
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        kept.objects_.push_back(from->Release(o));
        o->scene_ = &kept;
        for (Transform* c : o->transform_->children())
            stack.push_back(&c->gameObject());
    }
    kept.roots_.push_back(&rootObject);
}

void GameObject::DestroyTreeNow() {
    // Callbacks first (children before parents), then unlink and free the storage.
    std::vector<GameObject*> order;
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        order.push_back(o);
        for (Transform* c : o->transform_->children())
            stack.push_back(&c->gameObject());
    }
    // The walk lists a parent before its descendants, so reversing puts descendants first. For A
    // with children B and C it lists A, C, B and reverses to B, C, A.
    std::reverse(order.begin(), order.end());
    for (GameObject* o : order) {
        // Set before the callbacks, so a search by plain name made from one of them no longer
        // returns this object.
        o->pendingDestroy_ = true;
        std::vector<Component*> components;
        for (auto& c : o->components_)
            components.push_back(c.get());
        for (Component* c : components)
            c->DestroyNow();
    }
    // Only the top of the tree is unlinked from outside; the links within it go away with the
    // objects.
    if (Transform* parent = transform_->parent())
        parent->RemoveChild(transform_.get());
    else
        std::erase(scene_->roots_, this);
    // Everything is marked destroyed while all the storage still exists, before the first object
    // is freed.
    for (GameObject* o : order) {
        o->transform_->MarkDestroyed();
        o->MarkDestroyed();
    }
    std::vector<std::unique_ptr<GameObject>> storage;
    for (GameObject* o : order)
        storage.push_back(o->scene_->Release(o));
    // `storage` frees the objects here, children before parents.
}

// Frees components already marked as being destroyed; until then they stay in the list and lookups
// by type pass over them. It must not run during a walk over copied component pointers, which
// would be left dangling.
void GameObject::RemoveDestroyedComponents() {
    std::erase_if(components_, [](const std::unique_ptr<Component>& c) { return c->destroying_; });
}

void Destroy(GameObject* object, float delay) {
    if (object)
        Runtime::Current().ScheduleDestroy(object, delay);
}

void Destroy(Component* component, float delay) {
    if (component)
        Runtime::Current().ScheduleDestroy(component, delay);
}

void DestroyImmediate(GameObject* object) {
    if (object && object->alive())
        object->DestroyTreeNow();
}

namespace {

void CopyTransform(const Transform& from, Transform& to) {
    // Rect values are copied only when both sides are rect transforms; otherwise the plain local
    // position is used. Rotation and scale are common to both kinds.
    if (const RectTransform* r = from.asRect(); r && to.asRect()) {
        RectTransform& t = *to.asRect();
        t.SetAnchors(r->anchorMin(), r->anchorMax());
        t.SetPivot(r->pivot());
        t.SetSizeDelta(r->sizeDelta());
        t.SetAnchoredPosition3D(r->anchoredPosition3D());
    } else {
        to.SetLocalPosition(from.localPosition());
    }
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());
}

GameObject& CloneTree(const GameObject& original, Transform* parent, bool isRoot) {
    // Only the top copy gets the suffix: "Door" with a child "Knob" becomes "Door(Clone)" with a
    // child "Knob".
    std::string name = isRoot ? original.name() + "(Clone)" : original.name();
    GameObject& copy = GameObject::Create(std::move(name), parent, original.rectTransform() != nullptr);
    CopyTransform(original.transform(), copy.transform());
    copy.SetTag(original.tag());
    copy.SetLayer(original.layer());
    // Set before any component is attached, so the parts of a switched-off original join an object
    // that is already inactive.
    copy.SetActive(original.activeSelf());
    for (const auto& component : original.components()) {
        if (auto clone = component->Clone()) {
            Component& attached = copy.AddComponent(std::move(clone));
            attached.SetEnabled(component->enabled());
        } else {
            Log::Warning("Instantiate", "component of", original.name(), "cannot be cloned; skipped");
        }
    }
    for (Transform* child : original.transform().children())
        CloneTree(child->gameObject(), &copy.transform(), false);
    return copy;
}

}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    // Lives until the whole tree is copied, so whatever its end sets off finds the tree complete.
    ConstructionScope scope;
    return &CloneTree(original, parent, true);
}

}  // namespace engine
