#pragma once

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace spotkick::fuzz {

using Input = std::vector<std::uint8_t>;

/// Each target defines these two: sound inputs to start from, and the code that must stand any input.
std::vector<Input> seeds();
void tryInput(std::span<const std::uint8_t> input);

inline void require(bool holds) {
    if (!holds)
        std::abort();
}

} // namespace spotkick::fuzz
