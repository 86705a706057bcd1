#include "engine/content/BundleTemplateRegistry.h"

#include <memory>
#include <pugixml.hpp>
#include <vector>

#include "engine/content/Bundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct TemplateNode {
    std::string name;
    bool ui = false;
    bool active = true;
    std::vector<TemplateComponentInfo> components;
    std::vector<TemplateNode> children;
};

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
Status ParseNode(const pugi::xml_node& element, const BundleTemplateRegistry& registry, TemplateNode& node) {
    node.name = element.attribute("name").value();
    if (node.name.empty())
        return Status::Fail("an object has no name");
    bool ok = true;
    node.ui = ParseBool(element.attribute("ui"), false, ok);
    node.active = ParseBool(element.attribute("active"), true, ok);
    if (!ok)
        return Status::Fail("object " + node.name + ": ui and active are true or false");
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() != pugi::node_element)
            continue;
        std::string_view tag = child.name();
        if (tag == "component") {
            TemplateComponentInfo info;
            info.type = child.attribute("type").value();
            if (!registry.HasComponent(info.type))
                return Status::Fail("object " + node.name + ": component type \"" + info.type + "\" is not registered");
            for (const pugi::xml_attribute& a : child.attributes())
                if (std::string_view(a.name()) != "type")
                    info.fields[a.name()] = a.value();
            for (const pugi::xml_node& h : child.children("handler")) {
                std::string event = h.attribute("event").value(), name = h.attribute("name").value();
                if (event.empty())
                    return Status::Fail("object " + node.name + ": a handler has no event");
                if (!registry.HasHandler(name))
                    return Status::Fail("object " + node.name + ": handler \"" + name + "\" is not registered");
                info.handlers[event] = name;
            }
            node.components.push_back(std::move(info));
        } else if (tag == "object") {
            TemplateNode sub;
            if (Status s = ParseNode(child, registry, sub); !s)
                return s;
            node.children.push_back(std::move(sub));
        } else {
            return Status::Fail("object " + node.name + ": unknown element <" + std::string(tag) + ">");
        }
    }
    return Status::Ok();
}

Status Build(const TemplateNode& node, const Bundle& bundle, const std::map<std::string, TemplateHandler>& handlers,
             const std::map<std::string, TemplateComponentFactory>& factories, Transform* parent, GameObject*& out) {
    GameObject& object = GameObject::Create(node.name, parent, node.ui);
    out = &object;
    object.SetActive(node.active);
    TemplateContext context(bundle, object, handlers);
    for (const auto& info : node.components) {
        Status s = factories.at(info.type)(object, info, context);
        if (!s)
            return Status::Fail("object " + node.name + ", component " + info.type + ": " + s.error());
    }
    for (const auto& child : node.children) {
        GameObject* built = nullptr;
        if (Status s = Build(child, bundle, handlers, factories, &object.transform(), built); !s)
            return s;
    }
    return Status::Ok();
}

}  // namespace

std::function<void()> TemplateContext::Handler(const TemplateComponentInfo& info, const std::string& event) const {
    auto bound = info.handlers.find(event);
    if (bound == info.handlers.end())
        return {};
    auto handler = handlers_.find(bound->second);
    if (handler == handlers_.end())
        return {};
    Ref<GameObject> object(&object_);
    TemplateHandler call = handler->second;
    // The object may be gone when the event fires: then nothing happens.
    return [object, call] {
        if (GameObject* o = object.get())
            call(*o);
    };
}

BundleTemplateRegistry& BundleTemplateRegistry::Instance() {
    static BundleTemplateRegistry registry;
    return registry;
}

void BundleTemplateRegistry::RegisterComponent(const std::string& type, TemplateComponentFactory factory) {
    components_[type] = std::move(factory);
}

void BundleTemplateRegistry::RegisterHandler(const std::string& name, TemplateHandler handler) {
    handlers_[name] = std::move(handler);
}

void BundleTemplateRegistry::Clear() {
    components_.clear();
    handlers_.clear();
}

Result<GameObject*> BundleTemplateRegistry::Instantiate(const Bundle& bundle, std::string_view name,
                                                        Transform* parent) const {
    const std::string label = "template " + std::string(name) + " of bundle " + bundle.name();
    const BundleAsset* asset = bundle.Find(name, AssetType::Template);
    if (!asset)
        return Result<GameObject*>::Fail(label + ": no such template");
    pugi::xml_document doc;
    auto parsed = doc.load_buffer(asset->bytes.data(), asset->bytes.size());
    if (!parsed)
        return Result<GameObject*>::Fail(label + ": not XML (" + parsed.description() + ")");
    pugi::xml_node root = doc.child("template");
    std::vector<pugi::xml_node> objects;
    for (const pugi::xml_node& child : root.children("object"))
        objects.push_back(child);
    if (!root || objects.size() != 1)
        return Result<GameObject*>::Fail(label + ": needs one root <object>");
    TemplateNode tree;
    if (Status s = ParseNode(objects.front(), *this, tree); !s)
        return Result<GameObject*>::Fail(label + ": " + s.error());

    GameObject* built = nullptr;
    Status status = Status::Ok();
    {
        // The whole tree is built before any of its components wakes, as instantiating a template does.
        ConstructionScope scope;
        status = Build(tree, bundle, handlers_, components_, parent, built);
        if (!status && built)
            DestroyImmediate(built);
    }
    if (!status)
        return Result<GameObject*>::Fail(label + ": " + status.error());
    return built;
}

}  // namespace engine
