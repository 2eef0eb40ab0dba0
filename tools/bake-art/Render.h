#pragma once

#include "Picture.h"

#include <array>
#include <optional>

namespace spotkick::bake {

/// What the game needs to know of a baked picture, in pixels.
struct Measures {
    std::array<int, 2> size{};
    /// The borders that do not stretch: left, top, right, bottom.
    std::optional<std::array<int, 4>> slice;
};

/// Draws a picture into a straight-alpha PNG file. Safe to call from several threads at once.
Measures render(const Picture& picture, const std::filesystem::path& png);

} // namespace spotkick::bake
