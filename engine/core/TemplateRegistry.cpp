/*
 * Maps resource paths to factories in one process-wide table and builds object trees from them.
 */
#include "engine/core/TemplateRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

// The table is created on first use, so static TemplateRegistrar objects in other source files can
// register before main, whatever order they are initialised in.
std::map<std::string, TemplateRegistry::Factory>& TemplateRegistry::Table() {
    static std::map<std::string, Factory> table;
    return table;
}

void TemplateRegistry::Register(const std::string& path, Factory factory) {
    // Registering a path again replaces its factory.
    Table()[path] = std::move(factory);
}

bool TemplateRegistry::Has(const std::string& path) {
    return Table().count(path) > 0;
}

const TemplateRegistry::Factory* TemplateRegistry::Find(const std::string& path) {
    auto it = Table().find(path);
    // Map entries do not move, so the pointer stays valid when further templates are registered.
    return it == Table().end() ? nullptr : &it->second;
}

GameObject* TemplateRegistry::Instantiate(const std::string& path, Transform* parent) {
    auto it = Table().find(path);
    if (it == Table().end()) {
        Log::Error("Templates", "no template at", path);
        return nullptr;
    }
    ConstructionScope scope;
    return &it->second(parent);
}

std::vector<std::string> TemplateRegistry::Paths() {
    std::vector<std::string> paths;
    for (auto& [path, factory] : Table())
        paths.push_back(path);
    return paths;
}

}  // namespace engine
