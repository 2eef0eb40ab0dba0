#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace spotkick {

/// A seeded generator that gives the same numbers on every machine. Not for secrets.
class Random {
public:
    explicit Random(uint64_t seed) : state(seed) {}

    uint64_t next() {
        uint64_t bits = state += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    /// From 0 up to, but not including, 1.
    float value() { return static_cast<float>(next() >> 40) / (1 << 24); }
    float range(float min, float max) { return min + (max - min) * value(); }
    /// From `min` up to, but not including, `end`; `min` when there is nothing between them.
    int range(int min, int end) {
        const int64_t span = int64_t{end} - min;
        return span <= 0 ? min : static_cast<int>(min + static_cast<int64_t>(next() % static_cast<uint64_t>(span)));
    }
    bool chance(float probability) { return value() < probability; }

    /// One element of a list that is not empty.
    template <class List>
    auto& pick(List& list) {
        return list[range(0, static_cast<int>(std::size(list)))];
    }

    template <class List>
    void shuffle(List& list) {
        for (int count = static_cast<int>(std::size(list)); count > 1; --count)
            std::swap(list[count - 1], list[range(0, count)]);
    }

private:
    uint64_t state;
};

} // namespace spotkick
