#pragma once

#include "core/OrderedMap.h"
#include "core/Random.h"

namespace spotkick {

/// The same entries in a random order. Lists are shuffled in place by Random::shuffle.
template <class Key, class Value>
OrderedMap<Key, Value> Shuffle(const OrderedMap<Key, Value>& map, Random& random) {
    std::vector<Key> keys = map.keys();
    random.shuffle(keys);
    OrderedMap<Key, Value> shuffled;
    for (const Key& key : keys)
        shuffled[key] = *map.find(key);
    return shuffled;
}

} // namespace spotkick
