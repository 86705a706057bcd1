// Scenes own their game objects; two scenes (start-up and main) are loaded by index.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
  public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    // Root objects in sibling order.
    const std::vector<GameObject*>& roots() const { return roots_; }
    size_t objectCount() const { return objects_.size(); }

  private:
    friend class GameObject;
    friend class SceneManager;
    friend class Runtime;
    friend class Transform;

    GameObject& Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject* object);
    void DestroyAllNow();

    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
};

class SceneManager {
  public:
    using Builder = std::function<void()>;

    SceneManager();
    ~SceneManager();

    // Registers the builder that fills a scene when it loads.
    void Register(int buildIndex, std::string name, Builder builder);
    // Loads at the end of the current frame: objects of the active scene are destroyed (kept ones move
    // to the kept scene), then the builder runs. Outside a frame it loads at once.
    void LoadScene(int buildIndex);
    void LoadScene(const std::string& name);
    Scene& activeScene() { return *active_; }
    Scene& keptScene() { return *kept_; }
    bool loadPending() const { return pending_ >= 0; }
    std::vector<Scene*> loadedScenes();

    // Internal: run a pending load (called by the frame loop).
    void ProcessPendingLoad();
    void LoadNow(int buildIndex);

  private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    std::map<int, Entry> registered_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> kept_;
    int pending_ = -1;
};

}  // namespace engine
