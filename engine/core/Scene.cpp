/*
 * Keeps game objects alive in scenes and swaps the active scene for another. A scene owns its
 * objects through objects_, while roots_ holds plain pointers into that list. A load requested
 * during a frame only stores its index in pending_, and ProcessPendingLoad carries it out later;
 * outside a frame LoadNow runs at once. The kept scene is not touched by a load.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object) {
    GameObject& ref = *object;
    ref.scene_ = this;
    objects_.push_back(std::move(object));
    roots_.push_back(&ref);
    return ref;
}

// Hands ownership to the caller, or gives null when this scene does not own the object. It leaves
// roots_ alone, so a root's pointer there has to be removed separately.
std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == object; });
    if (it == objects_.end())
        return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    objects_.erase(it);
    return owned;
}

void Scene::DestroyAllNow() {
    // Looks up the last root afresh on each pass, since destroying a tree changes the list. The
    // loop ends only because DestroyTreeNow takes the root out of roots_.
    while (!roots_.empty()) {
        GameObject* root = roots_.back();
        root->DestroyTreeNow();
    }
    objects_.clear();
}

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("Untitled", -1)), kept_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    registered_[buildIndex] = Entry{std::move(name), std::move(builder)};
}

void SceneManager::LoadScene(int buildIndex) {
    if (!registered_.count(buildIndex)) {
        Log::Error("SceneManager", "no scene with build index", buildIndex);
        return;
    }
    // A second request in the same frame overwrites the first, so the last one wins.
    if (Runtime::Current().inFrame())
        pending_ = buildIndex;
    else
        LoadNow(buildIndex);
}

void SceneManager::LoadScene(const std::string& name) {
    for (auto& [index, entry] : registered_)
        if (entry.name == name)
            return LoadScene(index);
    Log::Error("SceneManager", "no scene named", name);
}

std::vector<Scene*> SceneManager::loadedScenes() {
    return {active_.get(), kept_.get()};
}

void SceneManager::ProcessPendingLoad() {
    if (pending_ < 0)
        return;
    // Cleared before the load, so a request stored while the builder runs is not wiped afterwards.
    int index = std::exchange(pending_, -1);
    LoadNow(index);
}

void SceneManager::LoadNow(int buildIndex) {
    auto it = registered_.find(buildIndex);
    if (it == registered_.end())
        return;
    active_->DestroyAllNow();
    // The new scene must be in place before the builder runs, so that activeScene() already gives
    // it.
    active_ = std::make_unique<Scene>(it->second.name, buildIndex);
    ConstructionScope scope;
    it->second.builder();
}

}  // namespace engine
