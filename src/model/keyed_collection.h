#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "text/failure.h"
#include "text/strings.h"

namespace deravidedoz {

/// Items in their order, counted from 1. An item may have a key; keys are unique, whatever their letter case.
template <typename T>
class KeyedCollection {
public:
    int count() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    /// An empty key is no key. A key that is taken fails, and nothing is added.
    T& Add(T item, std::string_view key = {}) {
        if (!key.empty() && !index_.emplace(key, items_.size()).second) {
            throw Failure(Concat("key is taken: ", key));
        }
        return items_.emplace_back(std::move(item));
    }

    /// Null when there is no such item.
    const T* Find(int position) const { return position >= 1 && position <= count() ? &items_[position - 1] : nullptr; }
    const T* Find(std::string_view key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &items_[found->second];
    }
    T* Find(int position) { return const_cast<T*>(std::as_const(*this).Find(position)); }
    T* Find(std::string_view key) { return const_cast<T*>(std::as_const(*this).Find(key)); }

    /// The item at a position or under a key; fails when there is none.
    const T& At(const auto& where) const { return Existing(Find(where), where); }
    T& At(const auto& where) { return Existing(Find(where), where); }

    /// Fails when there is no such item.
    void Remove(const auto& where) {
        const auto removed = &At(where) - items_.data();
        items_.erase(items_.begin() + removed);
        std::erase_if(index_, [&](const auto& entry) { return std::cmp_equal(entry.second, removed); });
        for (auto& [key, place] : index_) {
            if (std::cmp_greater(place, removed)) --place;
        }
    }

    void Clear() {
        items_.clear();
        index_.clear();
    }

private:
    static auto& Existing(auto* item, const auto& where) {
        if (item == nullptr) throw Failure(Concat("no such item: ", where));
        return *item;
    }

    std::vector<T> items_;
    std::unordered_map<std::string, std::size_t, IgnoreCaseHash, IgnoreCaseEqual> index_;
};

}  // namespace deravidedoz
