/*
 * Keeps one table of shaders by name for the whole process and supplies the default way to bind a
 * material. Find puts the built-in shaders in place and then looks up under the mutex that
 * Register also takes. A replaced shader is set aside, not destroyed, so pointers handed out
 * earlier stay good.
 */
#include "engine/render/Shader.h"

#include <map>
#include <mutex>

#include "engine/render/BuiltinShaders.h"
#include "engine/render/Material.h"

namespace engine {
namespace {

struct Registry {
    std::mutex mutex;
    // std::less<> lets Find search by string_view without building a std::string.
    std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders;
    std::vector<std::unique_ptr<Shader>> replaced;  // kept: materials may still point at them
};

Registry& Storage() {
    // Made on first use, so shaders can register during static initialisation in any order.
    static Registry registry;
    return registry;
}

void EnsureBuiltins() {
    static std::once_flag once;
    std::call_once(once, [] { RegisterBuiltinShaders(); });
}

}  // namespace

namespace {

// Binding by copy, for shaders that do not bind their own way.
class CopiedMaterial final : public BoundShader {
  public:
    CopiedMaterial(const Shader& shader, const Material& material) : shader_(shader), material_(material) {}
    void DrawScreen(const MeshView& mesh, const Vector2* screen, RasterTarget& target, BlendMode blend) const override {
        shader_.DrawScreen(mesh, screen, material_, target, blend);
    }

  private:
    // The shader is held by reference and must outlive this object; the material is a copy, so
    // later changes to it do not show.
    const Shader& shader_;
    const Material material_;
};

}  // namespace

std::unique_ptr<BoundShader> Shader::Bind(const Material& material) const {
    return std::make_unique<CopiedMaterial>(*this, material);
}

bool Shader::HasProperty(std::string_view property) const {
    return FindProperty(property) != nullptr;
}

// Searches in declaration order, so the first of two properties with the same name wins.
const ShaderProperty* Shader::FindProperty(std::string_view property) const {
    for (const ShaderProperty& p : info_.properties)
        if (p.name == property)
            return &p;
    return nullptr;
}

const Shader* Shader::Find(std::string_view name) {
    // Runs before the lock is taken, because Register locks the same mutex and a std::mutex cannot
    // be locked twice by one thread.
    EnsureBuiltins();
    Registry& r = Storage();
    std::lock_guard lock(r.mutex);
    auto it = r.shaders.find(name);
    return it == r.shaders.end() ? nullptr : it->second.get();
}

const Shader* Shader::Register(std::unique_ptr<Shader> shader) {
    if (!shader)
        return nullptr;
    Registry& r = Storage();
    std::lock_guard lock(r.mutex);
    // Read now, since `shader` is empty once it has been moved into the table.
    const Shader* stored = shader.get();
    auto it = r.shaders.find(shader->name());
    if (it != r.shaders.end()) {
        r.replaced.push_back(std::move(it->second));
        it->second = std::move(shader);
    } else {
        r.shaders.emplace(shader->name(), std::move(shader));
    }
    return stored;
}

}  // namespace engine
