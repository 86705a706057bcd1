/*
 * Builds game objects from XML templates held in bundles, with component factories and event
 * handlers registered by name. Build parses the XML, ParseNode checks it into a tree of
 * TemplateNode values, MakeObjects creates and places the objects, and the factories then add
 * components through one TemplateContext per object. Element names, component types and handler
 * names are checked before the first object exists. When a later step fails, Build destroys the
 * root it made and returns an error.
 */
#include "engine/content/BundleTemplateRegistry.h"

#include <algorithm>
#include <memory>
#include <pugixml.hpp>
#include <vector>

#include "engine/content/Bundle.h"
#include "engine/content/TemplateFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// One parsed <object>, holding copies of the XML text, so it does not depend on the document. The
// placement reuses the component structure so that Place can read object attributes through
// TemplateFields. Line numbers are kept for errors found after parsing.
struct TemplateNode {
    std::string name;
    bool ui = false;
    bool active = true;
    int line = 0;
    TemplateComponentInfo placement;  // the object's own attributes besides name, ui and active
    std::vector<TemplateComponentInfo> components;
    std::vector<TemplateNode> children;
};

// Line numbers of byte offsets in the template text.
class LineIndex {
  public:
    // Collects the offset of each newline. They come out in ascending order, which the binary
    // search in LineOf depends on.
    explicit LineIndex(std::string_view text) {
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n')
                breaks_.push_back(static_cast<std::ptrdiff_t>(i));
    }
    int LineOf(std::ptrdiff_t offset) const {
        return static_cast<int>(std::lower_bound(breaks_.begin(), breaks_.end(), offset) - breaks_.begin()) + 1;
    }

  private:
    std::vector<std::ptrdiff_t> breaks_;
};

std::string At(int line) {
    return "line " + std::to_string(line) + ": ";
}

// A missing attribute gives the fallback and is no error. Any other spelling, such as "yes",
// clears ok; it is never set back to true, so one flag can cover several calls.
bool ParseBool(const pugi::xml_attribute& attribute, bool fallback, bool& ok) {
    if (!attribute)
        return fallback;
    std::string_view v = attribute.value();
    if (v == "true" || v == "1")
        return true;
    if (v == "false" || v == "0")
        return false;
    ok = false;
    return fallback;
}

// Reads and checks one object element (and its subtree) against the registry.
Status ParseNode(const pugi::xml_node& element, const BundleTemplateRegistry& registry, const LineIndex& lines,
                 TemplateNode& node) {
    // Creates no game objects, so a failure anywhere in the subtree needs no cleanup. The first
    // problem found ends the parse.
    node.line = lines.LineOf(element.offset_debug());
    node.name = element.attribute("name").value();
    if (node.name.empty())
        return Status::Fail(At(node.line) + "an object has no name");
    bool ok = true;
    node.ui = ParseBool(element.attribute("ui"), false, ok);
    node.active = ParseBool(element.attribute("active"), true, ok);
    if (!ok)
        return Status::Fail(At(node.line) + "object " + node.name + ": ui and active are true or false");
    node.placement.type = "object";
    node.placement.line = node.line;
    for (const pugi::xml_attribute& a : element.attributes()) {
        std::string_view key = a.name();
        // Other attributes are collected without being checked; Place reads them and reports
        // problems with the line stored here.
        if (key != "name" && key != "ui" && key != "active")
            node.placement.fields[a.name()] = a.value();
    }
    for (const pugi::xml_node& child : element.children()) {
        // Text between elements is passed over without an error.
        if (child.type() != pugi::node_element)
            continue;
        const int line = lines.LineOf(child.offset_debug());
        std::string_view tag = child.name();
        if (tag == "component") {
            TemplateComponentInfo info;
            info.type = child.attribute("type").value();
            info.line = line;
            // Build fetches the factory with at(), which throws for an unknown key, so an
            // unregistered type has to be stopped here.
            if (!registry.HasComponent(info.type))
                return Status::Fail(At(line) + "object " + node.name + ": component type \"" + info.type +
                                    "\" is not registered");
            for (const pugi::xml_attribute& a : child.attributes())
                if (std::string_view(a.name()) != "type")
                    info.fields[a.name()] = a.value();
            for (const pugi::xml_node& h : child.children()) {
                if (h.type() != pugi::node_element)
                    continue;
                const int handlerLine = lines.LineOf(h.offset_debug());
                if (std::string_view(h.name()) != "handler")
                    return Status::Fail(At(handlerLine) + "object " + node.name + ": unknown element <" + h.name() +
                                        "> in a component");
                // pugixml gives an empty string for a missing attribute. A missing event is
                // therefore caught by the empty test, and a missing name goes through the registry
                // lookup as "".
                std::string event = h.attribute("event").value(), name = h.attribute("name").value();
                if (event.empty())
                    return Status::Fail(At(handlerLine) + "object " + node.name + ": a handler has no event");
                if (!registry.HasHandler(name))
                    return Status::Fail(At(handlerLine) + "object " + node.name + ": handler \"" + name +
                                        "\" is not registered");
                // A second handler for the same event replaces the first.
                info.handlers[event] = name;
            }
            node.components.push_back(std::move(info));
        } else if (tag == "object") {
            TemplateNode sub;
            // The error is passed up unchanged, since it already names the line and the inner
            // object.
            if (Status s = ParseNode(child, registry, lines, sub); !s)
                return s;
            node.children.push_back(std::move(sub));
        } else {
            return Status::Fail(At(line) + "object " + node.name + ": unknown element <" + std::string(tag) + ">");
        }
    }
    return Status::Ok();
}

// Sets the object's transform from its attributes: position, rotation (degrees about z) and scale; for UI objects
// also anchorMin, anchorMax, pivot, anchoredPosition and sizeDelta.
Status Place(GameObject& object, const TemplateNode& node) {
    // Each setter runs only when its attribute is present, so whatever GameObject::Create set up
    // stays in place for the others. Positions and scales have two components in a template; z is
    // fixed at 0 for position and 1 for scale.
    TemplateFields fields(node.placement);
    Transform& t = object.transform();
    if (fields.Has("position")) {
        const Vector2 p = fields.Vector("position", {});
        t.SetLocalPosition({p.x, p.y, 0});
    }
    if (fields.Has("rotation"))
        t.SetLocalEulerAngles({0, 0, fields.Float("rotation", 0)});
    if (fields.Has("scale")) {
        const Vector2 s = fields.Vector("scale", {1, 1});
        t.SetLocalScale({s.x, s.y, 1});
    }
    // Objects without a RectTransform skip this block, so the layout attributes are not read for
    // them.
    if (RectTransform* rect = object.rectTransform()) {
        if (fields.Has("anchorMin"))
            rect->SetAnchorMin(fields.Vector("anchorMin", {0.5f, 0.5f}));
        if (fields.Has("anchorMax"))
            rect->SetAnchorMax(fields.Vector("anchorMax", {0.5f, 0.5f}));
        if (fields.Has("pivot"))
            rect->SetPivot(fields.Vector("pivot", {0.5f, 0.5f}));
        if (fields.Has("anchoredPosition"))
            rect->SetAnchoredPosition(fields.Vector("anchoredPosition", {}));
        if (fields.Has("sizeDelta"))
            rect->SetSizeDelta(fields.Vector("sizeDelta", {100, 100}));
    }
    // Finish comes after all the reads, and its error is given the line and name of the object.
    if (Status s = fields.Finish(); !s)
        return Status::Fail(At(node.line) + "object " + node.name + ": " + s.error());
    return Status::Ok();
}

// Makes the objects of the tree (placed, not yet carrying components); `made` lists them in document order.
Status MakeObjects(const TemplateNode& node, Transform* parent,
                   std::vector<std::pair<const TemplateNode*, GameObject*>>& made, GameObject*& root) {
    // The first call stores the root before anything can fail, and the calls for children leave it
    // as it is. Build can thus find the partial tree after an error. An object is listed before
    // its children: A with children B and D, where B holds C, gives A, B, C, D.
    GameObject& object = GameObject::Create(node.name, parent, node.ui);
    if (!root)
        root = &object;
    object.SetActive(node.active);
    made.emplace_back(&node, &object);
    if (Status s = Place(object, node); !s)
        return s;
    for (const auto& child : node.children)
        if (Status s = MakeObjects(child, &object.transform(), made, root); !s)
            return s;
    return Status::Ok();
}

}  // namespace

// Gives shared ownership of the bundle. When the caller passed a plain reference, the bundle is
// copied on the first call and later calls on this context return that same copy. Build makes a
// context per object, so such a copy can be made once for each object that asks.
std::shared_ptr<const Bundle> TemplateContext::sharedBundle() const {
    if (shared_)
        return shared_;
    if (!copy_)
        copy_ = std::make_shared<const Bundle>(bundle_);
    return copy_;
}

// Goes from the event to a handler name and from the name to the function. If either is missing
// the result is an empty std::function, which must be tested before use because calling it throws.
std::function<void()> TemplateContext::Handler(const TemplateComponentInfo& info, const std::string& event) const {
    auto bound = info.handlers.find(event);
    if (bound == info.handlers.end())
        return {};
    auto handler = handlers_.find(bound->second);
    if (handler == handlers_.end())
        return {};
    Ref<GameObject> object(&object_);
    // The closure holds its own copy of the handler, so registering the name again or clearing the
    // registry does not change events already bound.
    TemplateHandler call = handler->second;
    // The object may be gone when the event fires: then nothing happens.
    return [object, call] {
        if (GameObject* o = object.get())
            call(*o);
    };
}

// An empty path means the object itself; a path that matches nothing gives null.
GameObject* TemplateContext::Find(std::string_view path) const {
    if (path.empty())
        return &object_;
    Transform* found = object_.transform().Find(std::string(path));
    return found ? &found->gameObject() : nullptr;
}

BundleTemplateRegistry::BundleTemplateRegistry() {
    RegisterBuiltinTemplateComponents(*this);
}

BundleTemplateRegistry& BundleTemplateRegistry::Instance() {
    // Constructed on the first call. The constructor registers the built-in components through the
    // reference it passes on; calling Instance from there would re-enter this initialisation.
    static BundleTemplateRegistry registry;
    return registry;
}

void BundleTemplateRegistry::RegisterComponent(const std::string& type, TemplateComponentFactory factory) {
    // Registering a type again replaces its factory, and this applies to built-in types too.
    components_[type] = std::move(factory);
}

void BundleTemplateRegistry::RegisterHandler(const std::string& name, TemplateHandler handler) {
    handlers_[name] = std::move(handler);
}

void BundleTemplateRegistry::RegisterAnimatorController(const std::string& name, ControllerFactory factory) {
    controllers_[name] = std::move(factory);
}

void BundleTemplateRegistry::RegisterParticleSystem(const std::string& name, ParticleSetup setup) {
    particleSystems_[name] = std::move(setup);
}

// The pointer refers to the stored entry, so it must not be used after Clear. Null means the name
// is not registered.
const BundleTemplateRegistry::ControllerFactory* BundleTemplateRegistry::FindAnimatorController(
    const std::string& name) const {
    auto it = controllers_.find(name);
    return it == controllers_.end() ? nullptr : &it->second;
}

const BundleTemplateRegistry::ParticleSetup* BundleTemplateRegistry::FindParticleSystem(const std::string& name) const {
    auto it = particleSystems_.find(name);
    return it == particleSystems_.end() ? nullptr : &it->second;
}

// Returns the registry to the state the constructor leaves, with the built-in components
// registered again.
void BundleTemplateRegistry::Clear() {
    components_.clear();
    handlers_.clear();
    controllers_.clear();
    particleSystems_.clear();
    RegisterBuiltinTemplateComponents(*this);
}

Result<GameObject*> BundleTemplateRegistry::Instantiate(const Bundle& bundle, std::string_view name,
                                                        Transform* parent) const {
    // There is no shared pointer to pass on here, so a context has to copy the bundle if a
    // component asks to share it.
    return Build(bundle, nullptr, name, parent);
}

Result<GameObject*> BundleTemplateRegistry::Instantiate(const std::shared_ptr<const Bundle>& bundle,
                                                        std::string_view name, Transform* parent) const {
    // Checked before the dereference below; an empty pointer becomes an ordinary error.
    if (!bundle)
        return Result<GameObject*>::Fail("template " + std::string(name) + ": no bundle");
    return Build(*bundle, bundle, name, parent);
}

Result<GameObject*> BundleTemplateRegistry::Build(const Bundle& bundle, const std::shared_ptr<const Bundle>& shared,
                                                  std::string_view name, Transform* parent) const {
    const std::string label = "template " + std::string(name) + " of bundle " + bundle.name();
    const BundleAsset* asset = bundle.Find(name, AssetType::Template);
    if (!asset)
        return Result<GameObject*>::Fail(label + ": no such template");
    pugi::xml_document doc;
    auto parsed = doc.load_buffer(asset->bytes.data(), asset->bytes.size());
    // Built before the parse result is tested, because the error message needs it to turn the
    // offset into a line.
    const LineIndex lines(asset->text());
    if (!parsed)
        return Result<GameObject*>::Fail(label + ": " + At(lines.LineOf(parsed.offset)) + "not XML (" +
                                         parsed.description() + ")");
    pugi::xml_node root = doc.child("template");
    std::vector<pugi::xml_node> objects;
    for (const pugi::xml_node& child : root.children("object"))
        objects.push_back(child);
    // A missing <template> gives a null node with no children, so both cases end here with the
    // same message.
    if (!root || objects.size() != 1)
        return Result<GameObject*>::Fail(label + ": needs one root <object>");
    TemplateNode tree;
    if (Status s = ParseNode(objects.front(), *this, lines, tree); !s)
        return Result<GameObject*>::Fail(label + ": " + s.error());

    GameObject* built = nullptr;
    Status status = Status::Ok();
    {
        // The whole tree is built before any of its components wakes, as instantiating a template does. Every
        // object exists before the first component is added, so fields may name other objects of the template.
        ConstructionScope scope;
        // Holds pointers into the tree, which must not change from here on: growing a children
        // vector could move the nodes.
        std::vector<std::pair<const TemplateNode*, GameObject*>> made;
        status = MakeObjects(tree, parent, made, built);
        // A failed status ends this loop, while the break below leaves just the component loop.
        // Nothing more is added after the first error.
        for (size_t i = 0; status && i < made.size(); ++i) {
            const auto& [node, object] = made[i];
            TemplateContext context(bundle, *object, handlers_, shared, this);
            for (const auto& info : node->components) {
                Status s = components_.at(info.type)(*object, info, context);
                if (!s) {
                    status = Status::Fail(At(info.line) + "object " + node->name + ", component " + info.type + ": " +
                                          s.error());
                    break;
                }
            }
        }
        // Runs while the construction scope is still open, so the failed tree is destroyed before
        // the scope ends.
        if (!status && built)
            DestroyImmediate(built);
    }
    if (!status)
        return Result<GameObject*>::Fail(label + ": " + status.error());
    return built;
}

}  // namespace engine
