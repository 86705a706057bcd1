// Named sorting layers in drawing order. "Default" (id 0) always exists; renderers on a later layer draw
// over those on an earlier one, whatever their order within the layer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
  public:
    // Replaces the layers with these names, first drawn first; "Default" is added at the front when missing.
    // Ids of names that existed before are kept.
    static void SetLayers(const std::vector<std::string>& namesInOrder);
    // Adds a layer after the existing ones (or returns the id of the existing layer of that name).
    static int Add(const std::string& name);
    // The id of a named layer; 0 (Default) when there is none.
    static int NameToID(std::string_view name);
    static std::string IDToName(int id);
    // The drawing position of the layer (lower draws first); 0 for an unknown id.
    static int GetLayerValueFromID(int id);
    static int count();
};

}  // namespace engine
