// Weak handles to engine objects: they read as gone once their object is destroyed.
#pragma once

#include <memory>
#include <type_traits>

namespace engine {

// Base of everything a weak handle can point at (game objects and components).
class Trackable {
  public:
    Trackable() : alive_(std::make_shared<char>(0)) {}
    Trackable(const Trackable&) : alive_(std::make_shared<char>(0)) {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() = default;

    // True until the engine has destroyed the object (deferred destroy counts once it has run).
    bool alive() const { return alive_ != nullptr; }

  protected:
    // Called by the engine when the object is destroyed; every handle then reads as gone.
    void MarkDestroyed() { alive_.reset(); }

  private:
    template <class T>
    friend class Ref;
    std::shared_ptr<char> alive_;
};

// A non-owning handle. Test it (or call get()) before use: it is null once the object is gone.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: implicit, like a pointer
    Ref(T* object) {        // NOLINT: implicit, like a pointer
        if (object) {
            ptr_ = object;
            token_ = static_cast<const Trackable*>(object)->alive_;
        }
    }
    Ref(T& object) : Ref(&object) {}  // NOLINT
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT

    T* get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() { *this = Ref(); }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> token_;
};

}  // namespace engine
