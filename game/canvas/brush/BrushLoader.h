// Reads brushes from their data files, "Brushes/<name>.json" among the built-in resources:
//   {
//     "minSize": [1, 1], "baseSize": [100, 100],
//     "materials": { "<material>": { "shader": "Pinselo/Brush Region",
//                                    "textures": { "_MainTex": { "art": "Art/Brushes/Tips/Round", "size": 128,
//                                                                "wrap": "clamp" } },
//                                    "floats": { "<property>": 0 } } },
//     "start": "<node id>",
//     "nodes": [ { "id": "<node id>", "type": "<node class>", "settings": { ... }, "next": "<node id>" } ]
//   }
// A condition node links with "yes" and "no" instead of "next". Textures are SVG art rendered through the art
// service. An unknown node class, a link to a missing node, a cycle, a bad setting, an unknown material or
// shader, or art that does not render fails the whole brush: it is logged and the brush is absent.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "game/canvas/brush/Brush.h"

namespace Pinselo::Tools {

using engine::Result;
using engine::Status;

class BrushLoader {
  public:
    // The brush in "Brushes/<name>.json"; the name must be a plain file name.
    static Result<std::shared_ptr<Brush>> Load(std::string_view name);
    // The brush described by `text`, named `name`.
    static Result<std::shared_ptr<Brush>> Parse(std::string_view name, std::string_view text);
    // Whether `type` is a node class brushes may use.
    static bool IsKnownNode(std::string_view type);
};

// The brushes of one canvas, loaded once by name. A brush that fails is logged once and stays absent.
class BrushLibrary {
  public:
    std::shared_ptr<Brush> Get(std::string_view name);

  private:
    std::map<std::string, std::shared_ptr<Brush>, std::less<>> brushes_;  // null: failed
};

}  // namespace Pinselo::Tools
