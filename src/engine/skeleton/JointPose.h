#pragma once

#include "core/Vec2.h"

namespace spotkick {

/// Where one bone, slot or animated node stands within its parent, and how it looks.
struct JointPose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    float opacity = 1;
    /// Which of a slot's pictures shows; for a node, 1 when it is active.
    int frame = 0;
};

} // namespace spotkick
