// Static multicast events: listeners subscribe and unsubscribe, even while the event is being raised.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = unsigned long long;

template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    // Adds a listener. `owner` (optional) lets UnsubscribeOwner remove all of one object's listeners.
    ListenerId Subscribe(Handler handler, const void* owner = nullptr) {
        auto listener = std::make_shared<Listener>(Listener{nextId_++, owner, std::move(handler), true});
        listeners_.push_back(listener);
        return listener->id;
    }
    void Unsubscribe(ListenerId id) {
        std::erase_if(listeners_, [&](const std::shared_ptr<Listener>& l) {
            if (l->id != id)
                return false;
            l->active = false;
            return true;
        });
    }
    void UnsubscribeOwner(const void* owner) {
        std::erase_if(listeners_, [&](const std::shared_ptr<Listener>& l) {
            if (l->owner != owner)
                return false;
            l->active = false;
            return true;
        });
    }
    // Calls the listeners present when the call starts, in subscription order; one removed meanwhile is skipped.
    void Invoke(Args... args) const {
        auto snapshot = listeners_;
        for (const auto& listener : snapshot)
            if (listener->active)
                listener->handler(args...);
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }
    bool empty() const { return listeners_.empty(); }
    size_t size() const { return listeners_.size(); }
    void Clear() {
        for (auto& l : listeners_)
            l->active = false;
        listeners_.clear();
    }

  private:
    struct Listener {
        ListenerId id;
        const void* owner;
        Handler handler;
        bool active;
    };
    std::vector<std::shared_ptr<Listener>> listeners_;
    ListenerId nextId_ = 1;
};

// Unsubscribes on destruction or reset(): hold one in a component, reset it in OnDisable.
class Subscription {
  public:
    Subscription() = default;
    template <class... Args>
    Subscription(Event<Args...>& event, typename Event<Args...>::Handler handler) {
        ListenerId id = event.Subscribe(std::move(handler));
        unsubscribe_ = [&event, id] { event.Unsubscribe(id); };
    }
    Subscription(Subscription&& o) noexcept : unsubscribe_(std::exchange(o.unsubscribe_, nullptr)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            reset();
            unsubscribe_ = std::exchange(o.unsubscribe_, nullptr);
        }
        return *this;
    }
    ~Subscription() { reset(); }
    void reset() {
        if (unsubscribe_)
            std::exchange(unsubscribe_, nullptr)();
    }

  private:
    std::function<void()> unsubscribe_;
};

}  // namespace engine
