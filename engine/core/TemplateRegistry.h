// Screen and object templates: factories registered under a resource path ("Prefabs/UIScreens/MainScreen")
// that build an object tree. Instantiating runs the factory inside a construction scope, so the new
// objects wake (Awake, OnEnable) only once the whole tree and its fields are set.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

class TemplateRegistry {
  public:
    // Builds the template's root object under `parent` (may be null) and returns it.
    using Factory = std::function<GameObject&(Transform* parent)>;

    static void Register(const std::string& path, Factory factory);
    static bool Has(const std::string& path);
    // The factory registered at `path`, or nullptr; for callers that build inside a scope of their own.
    static const Factory* Find(const std::string& path);
    // Builds the template; nullptr with a log line when no template has this path.
    static GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);
    static std::vector<std::string> Paths();

  private:
    static std::map<std::string, Factory>& Table();
};

// Registers a template from a static object: `static engine::TemplateRegistrar reg("Prefabs/X", &BuildX);`
struct TemplateRegistrar {
    TemplateRegistrar(const std::string& path, TemplateRegistry::Factory factory) {
        TemplateRegistry::Register(path, std::move(factory));
    }
};

}  // namespace engine
