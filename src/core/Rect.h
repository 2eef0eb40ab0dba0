#pragma once

#include "core/Vec2.h"

#include <algorithm>

namespace spotkick {

/// An upright rectangle between its lower-left and upper-right corners.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 centre() const { return (min + max) / 2; }
    /// The point at a fraction of the size: (0, 0) is the lower-left corner, (1, 1) the upper-right.
    constexpr Vec2 at(Vec2 fraction) const { return min + size() * fraction; }
    constexpr bool empty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    /// The point of the rectangle that is nearest to `p`.
    constexpr Vec2 nearest(Vec2 p) const {
        return {std::max(min.x, std::min(p.x, max.x)), std::max(min.y, std::min(p.y, max.y))};
    }
    constexpr Rect grown(float margin) const { return {min - Vec2::all(margin), max + Vec2::all(margin)}; }
    constexpr Rect including(Vec2 p) const {
        return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
    }
    constexpr Rect intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace spotkick
