#pragma once

#include "core/Vec2.h"

namespace spotkick {

/// Where a node lies in its parent. Anchors and pivot are fractions: (0, 0) is lower left, (1, 1) upper right.
struct Placement {
    /// The part of the parent that the node is tied to. Where the two differ, the node stretches with its parent.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    /// The point of the node that is its position, and that it scales and turns about.
    Vec2 pivot{0.5f, 0.5f};
    /// From the anchors to the pivot.
    Vec2 anchoredPosition;
    /// The node's size beyond the room between its anchors.
    Vec2 sizeDelta;
    Vec2 scale{1, 1};
    /// Degrees anticlockwise.
    float rotation = 0;

    bool stretches(int axis) const { return anchorMin[axis] != anchorMax[axis]; }
};

} // namespace spotkick
