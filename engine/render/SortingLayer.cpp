/*
 * Keeps one process-wide ordered list of layers, where a layer's place in the list is its drawing
 * position and its id is a separate, stable number. Every method locks the same mutex, which is
 * not recursive, so none may call another while holding it.
 */
#include "engine/render/SortingLayer.h"

#include <mutex>

namespace engine {
namespace {

struct Layer {
    int id;
    std::string name;
};

struct Layers {
    std::mutex mutex;
    std::vector<Layer> ordered{{0, "Default"}};
    int nextId = 1;
};

Layers& TheLayers() {
    static Layers layers;
    return layers;
}

}  // namespace

void SortingLayer::SetLayers(const std::vector<std::string>& namesInOrder) {
    Layers& l = TheLayers();
    std::lock_guard lock(l.mutex);
    // Built aside because idOf still searches the old list; the old list is replaced only at the
    // end. A name dropped here and added again later gets a new id, since nextId never goes back.
    std::vector<Layer> next;
    auto idOf = [&](const std::string& name) {
        for (const Layer& old : l.ordered)
            if (old.name == name)
                return old.id;
        return l.nextId++;
    };
    bool hasDefault = false;
    for (const std::string& name : namesInOrder)
        hasDefault = hasDefault || name == "Default";
    if (!hasDefault)
        next.push_back({0, "Default"});
    for (const std::string& name : namesInOrder)
        next.push_back({name == "Default" ? 0 : idOf(name), name});
    l.ordered = std::move(next);
}

int SortingLayer::Add(const std::string& name) {
    Layers& l = TheLayers();
    std::lock_guard lock(l.mutex);
    for (const Layer& layer : l.ordered)
        if (layer.name == name)
            return layer.id;
    l.ordered.push_back({l.nextId, name});
    return l.nextId++;
}

int SortingLayer::NameToID(std::string_view name) {
    Layers& l = TheLayers();
    std::lock_guard lock(l.mutex);
    for (const Layer& layer : l.ordered)
        if (layer.name == name)
            return layer.id;
    return 0;
}

// Returns a copy, so the string stays valid after the lock is released; an unknown id gives an
// empty string.
std::string SortingLayer::IDToName(int id) {
    Layers& l = TheLayers();
    std::lock_guard lock(l.mutex);
    for (const Layer& layer : l.ordered)
        if (layer.id == id)
            return layer.name;
    return {};
}

// Positions are counted from Default, wherever it stands. With Back, Default, Front in that order
// the values are -1, 0 and 1, so layers before Default are negative.
int SortingLayer::GetLayerValueFromID(int id) {
    Layers& l = TheLayers();
    std::lock_guard lock(l.mutex);
    int defaultIndex = 0;
    for (size_t i = 0; i < l.ordered.size(); ++i)
        if (l.ordered[i].id == 0)
            defaultIndex = static_cast<int>(i);
    for (size_t i = 0; i < l.ordered.size(); ++i)
        if (l.ordered[i].id == id)
            return static_cast<int>(i) - defaultIndex;
    return 0;
}

int SortingLayer::count() {
    Layers& l = TheLayers();
    std::lock_guard lock(l.mutex);
    return static_cast<int>(l.ordered.size());
}

}  // namespace engine
