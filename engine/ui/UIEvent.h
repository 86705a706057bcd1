// Listener lists of the widgets (onClick, onValueChanged, ...): listeners are added and removed at any
// time, even while the event runs; they are called in the order they were added.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
  public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = unsigned long long;

    // Adds a listener; the id removes it again.
    ListenerId AddListener(Listener listener) {
        auto entry = std::make_shared<Entry>(Entry{nextId_++, std::move(listener), true});
        entries_.push_back(entry);
        return entry->id;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(entries_, [&](const std::shared_ptr<Entry>& e) {
            if (e->id != id)
                return false;
            e->active = false;
            return true;
        });
    }
    void RemoveAllListeners() {
        for (auto& e : entries_)
            e->active = false;
        entries_.clear();
    }
    int listenerCount() const { return static_cast<int>(entries_.size()); }
    // Calls the listeners present when the call starts; one removed meanwhile is skipped.
    void Invoke(Args... args) const {
        auto snapshot = entries_;
        for (const auto& e : snapshot)
            if (e->active)
                e->listener(args...);
    }

  private:
    struct Entry {
        ListenerId id;
        Listener listener;
        bool active;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    ListenerId nextId_ = 1;
};

}  // namespace engine
