#pragma once

#include <iterator>
#include <vector>

namespace spotkick::model {

/// The entry at an index that came from outside, or null when the table has none there.
template <class Entry>
const Entry* entryAt(const std::vector<Entry>& table, long long index) {
    return index >= 0 && index < std::ssize(table) ? &table[static_cast<std::size_t>(index)] : nullptr;
}

/// The entry at the index, or one with its defaults when the table has none there.
template <class Entry>
const Entry& entryOrDefault(const std::vector<Entry>& table, long long index) {
    static const Entry fallback{};
    const Entry* entry = entryAt(table, index);
    return entry ? *entry : fallback;
}

} // namespace spotkick::model
