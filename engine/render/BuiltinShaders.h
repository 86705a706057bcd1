// The shaders every build has: unlit vertex colour ("GUI/Text Shader"), unlit texture, unlit transparent,
// unlit colour, sprites and UI. Registered with the shader registry on first lookup.
#pragma once

namespace engine {

void RegisterBuiltinShaders();

}  // namespace engine
