#pragma once

#include "engine/scene/Component.h"

#include "core/Vec2.h"

namespace spotkick::view {

/// Keeps a piece of decoration alive: it turns, breathes, sways or bobs for as long as it is shown.
class IdleMotion : public Component {
private:
    void configure(const Attributes& attributes) override;
    void update(float dt) override;

    /// Degrees a second.
    float turn = 0;
    /// How far the scale, the rotation and the position swing to either side, once in `period` seconds.
    float pulse = 0;
    float sway = 0;
    Vec2 bob;
    float period = 1.6f;
    /// The part of the period that has passed.
    float phase = 0;
    float lastSwing = 0;
};

} // namespace spotkick::view
