#pragma once

#include <algorithm>
#include <initializer_list>
#include <list>
#include <utility>
#include <vector>

namespace spotkick {

/// A map of tens of entries that keeps the order of insertion. An entry stays at its address until it is erased.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> initial) : entries(initial) {}

    /// The value under the key, or null.
    Value* find(const auto& key) { return valueIn(entries, key); }
    const Value* find(const auto& key) const { return valueIn(entries, key); }
    bool contains(const auto& key) const { return find(key) != nullptr; }

    /// The value under the key; a missing one is appended with its defaults.
    Value& operator[](const Key& key) {
        Value* value = find(key);
        return value ? *value : entries.emplace_back(key, Value{}).second;
    }

    bool erase(const auto& key) {
        return entries.remove_if([&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void eraseIf(const auto& condition) { entries.remove_if(condition); }
    void clear() { entries.clear(); }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    std::vector<Key> keys() const { return column(&Entry::first); }
    std::vector<Value> values() const { return column(&Entry::second); }

    bool operator==(const OrderedMap&) const = default;

private:
    static auto* valueIn(auto& list, const auto& key) {
        const auto found =
            std::find_if(list.begin(), list.end(), [&](const Entry& entry) { return entry.first == key; });
        return found == list.end() ? nullptr : &found->second;
    }

    template <class Part>
    std::vector<Part> column(Part Entry::*part) const {
        std::vector<Part> parts;
        parts.reserve(entries.size());
        for (const Entry& entry : entries)
            parts.push_back(entry.*part);
        return parts;
    }

    std::list<Entry> entries;
};

} // namespace spotkick
