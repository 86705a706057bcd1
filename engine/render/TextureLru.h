// Textures kept by key under a memory bound (four bytes a pixel), the least recently used going first when the
// bound is passed. Not locked: its owner guards it.
#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <unordered_map>

#include "engine/render/Texture2D.h"

namespace engine {

template <class Key, class Hash>
class TextureLru {
  public:
    explicit TextureLru(std::size_t budget) : budget_(budget) {}

    static std::size_t BytesOf(const Texture2D& texture) {
        return static_cast<std::size_t>(texture.width()) * texture.height() * sizeof(Color32);
    }

    // The texture kept for `key`, now the most recently used; null when none is.
    std::shared_ptr<Texture2D> Find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end())
            return nullptr;
        lru_.splice(lru_.begin(), lru_, it->second);
        return it->second->texture;
    }
    bool Contains(const Key& key) const { return index_.count(key) > 0; }
    // Keeps `texture` for `key` in place of what was kept; one larger than the whole bound is not kept.
    void Insert(const Key& key, std::shared_ptr<Texture2D> texture) {
        if (!texture)
            return;
        const std::size_t bytes = BytesOf(*texture);
        if (bytes > budget_)
            return;
        if (auto it = index_.find(key); it != index_.end()) {
            bytes_ -= it->second->bytes;
            lru_.erase(it->second);
            index_.erase(it);
        }
        lru_.push_front(Entry{key, std::move(texture), bytes});
        index_[key] = lru_.begin();
        bytes_ += bytes;
        EvictToBudget();
    }
    // Empties it; gives how many textures went.
    std::size_t Clear() {
        const std::size_t count = lru_.size();
        lru_.clear();
        index_.clear();
        bytes_ = 0;
        return count;
    }
    void SetBudget(std::size_t bytes) {
        budget_ = bytes;
        EvictToBudget();
    }
    std::size_t budget() const { return budget_; }
    std::size_t bytes() const { return bytes_; }

  private:
    struct Entry {
        Key key;
        std::shared_ptr<Texture2D> texture;
        std::size_t bytes = 0;
    };
    void EvictToBudget() {
        while (bytes_ > budget_ && !lru_.empty()) {
            bytes_ -= lru_.back().bytes;
            index_.erase(lru_.back().key);
            lru_.pop_back();
        }
    }

    std::list<Entry> lru_;  // most recently used first
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
};

}  // namespace engine
