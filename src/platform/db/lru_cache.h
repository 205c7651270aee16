#pragma once
#include <QHash>
#include <list>
#include <utility>

namespace tl::db::detail {

// At most `capacity` values by key; adding one more lets go of the one used longest ago.
template <typename Key, typename Value>
class LruCache {
public:
    explicit LruCache(int capacity) : capacity_(capacity) {}

    // The value under `key`, now the most recently used; nullptr when there is none.
    Value* find(const Key& key) {
        const auto it = index_.constFind(key);
        if (it == index_.constEnd()) return nullptr;
        order_.splice(order_.begin(), order_, *it);
        return &order_.front().second;
    }

    Value& put(const Key& key, Value value) {
        erase(key);
        order_.emplace_front(key, std::move(value));
        index_.insert(key, order_.begin());
        if (int(order_.size()) > capacity_) {
            index_.remove(order_.back().first);
            order_.pop_back();
        }
        return order_.front().second;
    }

    void erase(const Key& key) {
        const auto it = index_.constFind(key);
        if (it == index_.constEnd()) return;
        order_.erase(*it);
        index_.erase(it);
    }

    void clear() {
        index_.clear();
        order_.clear();
    }

    int size() const { return int(order_.size()); }

private:
    using Order = std::list<std::pair<Key, Value>>;
    int capacity_;
    Order order_;  // most recently used first
    QHash<Key, typename Order::iterator> index_;
};

}  // namespace tl::db::detail
