// Base of every behaviour attached to a game object, with its life-cycle callbacks,
// timed sequences and delayed calls by name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class RectTransform;

class Component : public Trackable {
  public:
    Component() = default;
    ~Component() override = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    RectTransform* rectTransform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // --- Timed sequences (stopped when the object is deactivated or the component destroyed) -----
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // --- Delayed calls by name, in game seconds ---------------------------------------------------
    // Calls the message handler registered under `method` after `delay` seconds.
    void Invoke(const std::string& method, float delay);
    // Calls `call` after `delay` seconds; cancel and test it by `method`.
    void Invoke(const std::string& method, float delay, std::function<void()> call);
    void InvokeRepeating(const std::string& method, float delay, float rate);
    void InvokeRepeating(const std::string& method, float delay, float rate, std::function<void()> call);
    void CancelInvoke(const std::string& method);
    void CancelInvoke();
    bool IsInvoking(const std::string& method) const;
    bool IsInvoking() const;

    // --- Messages: methods callable by name (delayed calls, animation events, SendMessage) -------
    void RegisterMessage(const std::string& method, std::function<void()> handler);
    // Calls the handler registered under `method`; false when there is none.
    bool ReceiveMessage(const std::string& method);
    bool HasMessage(const std::string& method) const { return messages_.count(method) > 0; }

    // Cloning for Instantiate of a live object: components that support it return a copy of themselves.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

    // Callbacks, in the engine's order: Awake (once, when first active), OnEnable, Start (before the first
    // Update), Update and LateUpdate each frame, OnDisable, OnDestroy.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

  private:
    friend class GameObject;
    friend class Runtime;

    // Delivers Awake/OnEnable/OnDisable as the object's activity and the enabled flag now ask.
    void RefreshActivation();
    void RunStart();
    void DestroyNow();

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledDelivered_ = false;
    bool started_ = false;
    bool destroying_ = false;
    std::unordered_map<std::string, std::function<void()>> messages_;
};

}  // namespace engine
