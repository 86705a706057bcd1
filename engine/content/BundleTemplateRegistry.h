// Data-only screen and scene templates inside content bundles, and the fixed list of components and handlers they
// may name. The engine registers its own components (TEMPLATES.md beside this file gives the format and every
// built-in component's fields); the game registers its components and handlers by name. A template naming
// anything else, or giving a field a value of the wrong type, is refused whole with the template's name and the
// line; nothing of a refused template is left in the scene.
//
//   <template>
//     <object name="Room" ui="true" sizeDelta="400 300">
//       <component type="Image" sprite="pictures/wall.png" color="#FFF8EC"/>
//       <component type="RoomDoor" target="Garden">      <!-- attributes besides type are fields -->
//         <handler event="onClick" name="OpenGarden"/>   <!-- a handler from the registered list -->
//       </component>
//       <object name="Door" active="false"/>
//     </object>
//   </template>
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

class AnimatorController;
class Bundle;
class GameObject;
class ParticleSystem;
class Transform;
class BundleTemplateRegistry;

// One component as a template describes it.
struct TemplateComponentInfo {
    std::string type;
    std::map<std::string, std::string> fields;    // field name -> text value
    std::map<std::string, std::string> handlers;  // event name -> registered handler name
    int line = 0;                                 // where the component is in the template
};

// A registered handler; `source` is the object whose component named it.
using TemplateHandler = std::function<void(GameObject& source)>;

// What a component factory gets besides the component's description: the bundle (for the assets its fields
// name), the registered handlers and named controllers and systems, and the objects of the template.
class TemplateContext {
  public:
    TemplateContext(const Bundle& bundle, GameObject& object, const std::map<std::string, TemplateHandler>& handlers,
                    std::shared_ptr<const Bundle> shared = nullptr, const BundleTemplateRegistry* registry = nullptr)
        : bundle_(bundle), object_(object), handlers_(handlers), shared_(std::move(shared)), registry_(registry) {}
    const Bundle& bundle() const { return bundle_; }
    // The bundle as shared by the caller, for assets that keep reading it later (skeleton parts); a copy of it
    // when the caller passed a plain reference.
    std::shared_ptr<const Bundle> sharedBundle() const;
    GameObject& object() const { return object_; }
    // The handler the component binds to `event`, bound to this object; empty when it binds none.
    std::function<void()> Handler(const TemplateComponentInfo& info, const std::string& event) const;
    // An object of the template by path from this object ("Viewport/Content"; "" is this object); nullptr when
    // there is none.
    GameObject* Find(std::string_view path) const;
    const BundleTemplateRegistry* registry() const { return registry_; }

  private:
    const Bundle& bundle_;
    GameObject& object_;
    const std::map<std::string, TemplateHandler>& handlers_;
    std::shared_ptr<const Bundle> shared_;
    const BundleTemplateRegistry* registry_;
    mutable std::shared_ptr<const Bundle> copy_;
};

// Adds a component described by `info` to `object`; a failure (a bad field value) refuses the template.
using TemplateComponentFactory =
    std::function<Status(GameObject& object, const TemplateComponentInfo& info, const TemplateContext& context)>;

class BundleTemplateRegistry {
  public:
    using ControllerFactory = std::function<std::shared_ptr<const AnimatorController>()>;
    using ParticleSetup = std::function<void(ParticleSystem& system)>;

    // Starts with the engine's built-in components registered.
    BundleTemplateRegistry();
    static BundleTemplateRegistry& Instance();

    void RegisterComponent(const std::string& type, TemplateComponentFactory factory);
    void RegisterHandler(const std::string& name, TemplateHandler handler);
    // Animator controllers and particle systems that templates name ("controller", "system" fields).
    void RegisterAnimatorController(const std::string& name, ControllerFactory factory);
    void RegisterParticleSystem(const std::string& name, ParticleSetup setup);
    bool HasComponent(const std::string& type) const { return components_.count(type) > 0; }
    bool HasHandler(const std::string& name) const { return handlers_.count(name) > 0; }
    // The handler registered under `name`, or nullptr (for code that presses by name, as development doors do).
    const TemplateHandler* FindHandler(const std::string& name) const {
        auto it = handlers_.find(name);
        return it == handlers_.end() ? nullptr : &it->second;
    }
    const ControllerFactory* FindAnimatorController(const std::string& name) const;
    const ParticleSetup* FindParticleSystem(const std::string& name) const;
    // Forgets everything the game registered; the built-in components stay. For tests.
    void Clear();

    // Builds the template asset `name` of `bundle` under `parent` (or as a root of the active scene) and gives
    // its root object. Nothing is left behind when the template is refused.
    Result<GameObject*> Instantiate(const Bundle& bundle, std::string_view name, Transform* parent = nullptr) const;
    Result<GameObject*> Instantiate(const std::shared_ptr<const Bundle>& bundle, std::string_view name,
                                    Transform* parent = nullptr) const;

  private:
    Result<GameObject*> Build(const Bundle& bundle, const std::shared_ptr<const Bundle>& shared, std::string_view name,
                              Transform* parent) const;

    std::map<std::string, TemplateComponentFactory> components_;
    std::map<std::string, TemplateHandler> handlers_;
    std::map<std::string, ControllerFactory> controllers_;
    std::map<std::string, ParticleSetup> particleSystems_;
};

// Registers the engine's own components (Canvas, Image, RawImage, SpriteRenderer, Text, Button, ScrollRect,
// BoxCollider2D, PolygonCollider2D, Rigidbody2D, SkeletonGraphic, SkeletonAnimation, AudioSource, Animator,
// ParticleSystem, VideoPlayer); it lives with them in engine/assets, above the systems they belong to.
void RegisterBuiltinTemplateComponents(BundleTemplateRegistry& registry);

}  // namespace engine
