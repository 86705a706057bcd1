// A brush: a graph of filter nodes that a stroke runs from its start node, with the size bounds of its points
// and the materials its nodes name. Brushes come from the data files under "Brushes/" (BrushLoader).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace Pinselo::Tools {

class IFilter;

class Brush {
  public:
    Brush();
    ~Brush();
    Brush(const Brush&) = delete;
    Brush& operator=(const Brush&) = delete;

    std::string name;                               // "Eraser Tool" is the eraser
    std::vector<std::unique_ptr<IFilter>> Filters;  // every node of the graph
    IFilter* StartFilter = nullptr;
    engine::Vector2 MinSize{1, 1};
    engine::Vector2 BaseSize{100, 100};
    std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> materials;  // by the file's names

    bool IsEraser() const { return name == "Eraser Tool"; }
};

}  // namespace Pinselo::Tools
