// Data-only screen templates inside content bundles, and the fixed list of components and handlers they may
// name. The game registers each component type and handler by name; a template naming anything else is
// refused before any object is built.
//
//   <template>
//     <object name="Room" ui="true">
//       <component type="RoomDoor" target="Garden">      <!-- attributes besides type are fields -->
//         <handler event="onClick" name="OpenGarden"/>   <!-- a handler from the registered list -->
//       </component>
//       <object name="Door" active="false"/>
//     </object>
//   </template>
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

class Bundle;
class GameObject;
class Transform;

// One component as a template describes it.
struct TemplateComponentInfo {
    std::string type;
    std::map<std::string, std::string> fields;    // field name -> text value
    std::map<std::string, std::string> handlers;  // event name -> registered handler name
};

// A registered handler; `source` is the object whose component named it.
using TemplateHandler = std::function<void(GameObject& source)>;

// What a component factory gets besides the component's description: the bundle (for the assets its fields
// name) and the registered handlers.
class TemplateContext {
  public:
    TemplateContext(const Bundle& bundle, GameObject& object, const std::map<std::string, TemplateHandler>& handlers)
        : bundle_(bundle), object_(object), handlers_(handlers) {}
    const Bundle& bundle() const { return bundle_; }
    // The handler the component binds to `event`, bound to this object; empty when it binds none.
    std::function<void()> Handler(const TemplateComponentInfo& info, const std::string& event) const;

  private:
    const Bundle& bundle_;
    GameObject& object_;
    const std::map<std::string, TemplateHandler>& handlers_;
};

// Adds a component described by `info` to `object`; a failure (a bad field value) refuses the template.
using TemplateComponentFactory =
    std::function<Status(GameObject& object, const TemplateComponentInfo& info, const TemplateContext& context)>;

class BundleTemplateRegistry {
  public:
    static BundleTemplateRegistry& Instance();

    void RegisterComponent(const std::string& type, TemplateComponentFactory factory);
    void RegisterHandler(const std::string& name, TemplateHandler handler);
    bool HasComponent(const std::string& type) const { return components_.count(type) > 0; }
    bool HasHandler(const std::string& name) const { return handlers_.count(name) > 0; }
    // Forgets everything registered; for tests.
    void Clear();

    // Builds the template asset `name` of `bundle` under `parent` (or as a root of the active scene) and gives
    // its root object. Nothing is left behind when the template is refused.
    Result<GameObject*> Instantiate(const Bundle& bundle, std::string_view name, Transform* parent = nullptr) const;

  private:
    std::map<std::string, TemplateComponentFactory> components_;
    std::map<std::string, TemplateHandler> handlers_;
};

}  // namespace engine
