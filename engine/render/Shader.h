// Shaders written in C++ and found by name. A shader declares its properties and blend mode and draws
// triangles through the rasterizer with its fragment program, bound to a material once per draw call.
//
// Writing one (e.g. a brush shader in the game):
//   struct MyProgram {
//       static constexpr unsigned kInputs = kInputColor | kInputUV0 | kInputUV2;
//       TextureSampler main, region;                  // prepared in Bind
//       static MyProgram Bind(const Material& m);     // read textures, floats and colours by name, once
//       bool Shade(const Varyings& in, Color& out) const;   // per pixel; false discards
//       Modulation modulation() const;                // optional: when Shade is colour × texel (Modulation.h)
//   };
//   Shader::Register(std::make_unique<ShaderProgram<MyProgram>>("Game/Brush", ShaderInfo{BlendMode::Alpha,
//                    {{"_MainTex", ShaderProperty::Kind::Texture}, {"_OriginX", ShaderProperty::Kind::Float}}}));
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RasterTypes.h"
#include "engine/render/Rasterizer.h"

namespace engine {

class Material;
class Shader;

// A shader with a material's values read (textures, colours, floats): it draws later, as often as asked, on
// any thread, without looking at the material again. The textures it reads must stay alive and unchanged
// meanwhile.
class BoundShader {
  public:
    virtual ~BoundShader() = default;
    // Draws triangles already in target pixels (see Shader::DrawScreen).
    virtual void DrawScreen(const MeshView& mesh, const Vector2* screen, RasterTarget& target,
                            BlendMode blend) const = 0;
};

struct ShaderProperty {
    enum class Kind { Texture, Float, Color, Vector };
    std::string name;
    Kind kind = Kind::Float;
    float defaultFloat = 0;
    Color defaultColor{1, 1, 1, 1};
};

struct ShaderInfo {
    BlendMode blend = BlendMode::Alpha;
    std::vector<ShaderProperty> properties;
};

class Shader {
  public:
    Shader(std::string name, ShaderInfo info) : name_(std::move(name)), info_(std::move(info)) {}
    virtual ~Shader() = default;
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& name() const { return name_; }
    BlendMode blend() const { return info_.blend; }
    const std::vector<ShaderProperty>& properties() const { return info_.properties; }
    bool HasProperty(std::string_view property) const;
    const ShaderProperty* FindProperty(std::string_view property) const;

    // Draws `mesh` transformed by `mvp` into `target` with this shader bound to `material`, blending by `blend`.
    virtual void Draw(const MeshView& mesh, const Matrix4x4& mvp, const Material& material, RasterTarget& target,
                      BlendMode blend) const = 0;
    // The same for vertices already in target pixels (2D batches).
    virtual void DrawScreen(const MeshView& mesh, const Vector2* screen, const Material& material, RasterTarget& target,
                            BlendMode blend) const = 0;
    // This shader bound to `material` as it is now (the default keeps a copy of the material).
    virtual std::unique_ptr<BoundShader> Bind(const Material& material) const;

    // The shader registered under `name`, or nullptr. The built-in shaders are always there:
    // "GUI/Text Shader" (vertex colour × _Color, alpha × _MainTex alpha; alpha blending, no depth test or culling),
    // "Unlit/Texture" (_MainTex, replace), "Unlit/Transparent" (_MainTex, alpha blending),
    // "Unlit/Color" (_Color, replace), "Sprites/Default" and "UI/Default" (_MainTex × vertex colour × _Color,
    // alpha blending), "Unlit/Additive" (_MainTex × vertex colour × _Color, additive).
    static const Shader* Find(std::string_view name);
    // Adds or replaces a shader (game shaders register themselves at start-up). Returns the stored shader.
    static const Shader* Register(std::unique_ptr<Shader> shader);

  private:
    std::string name_;
    ShaderInfo info_;
};

// A shader made from a fragment program type (see the top of this file).
template <class Program>
class ShaderProgram final : public Shader {
  public:
    using Shader::Shader;
    void Draw(const MeshView& mesh, const Matrix4x4& mvp, const Material& material, RasterTarget& target,
              BlendMode blend) const override {
        const Program program = Program::Bind(material);
        Rasterizer::Draw(mesh, mvp, target, program, blend);
    }
    void DrawScreen(const MeshView& mesh, const Vector2* screen, const Material& material, RasterTarget& target,
                    BlendMode blend) const override {
        const Program program = Program::Bind(material);
        Rasterizer::DrawScreen(mesh, screen, target, program, blend);
    }
    std::unique_ptr<BoundShader> Bind(const Material& material) const override {
        return std::make_unique<Bound>(Program::Bind(material));
    }

  private:
    struct Bound final : BoundShader {
        explicit Bound(Program p) : program(std::move(p)) {}
        void DrawScreen(const MeshView& mesh, const Vector2* screen, RasterTarget& target,
                        BlendMode blend) const override {
            Rasterizer::DrawScreen(mesh, screen, target, program, blend);
        }
        const Program program;
    };
};

}  // namespace engine
