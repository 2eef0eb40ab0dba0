#pragma once

#include "engine/scene/Child.h"

namespace spotkick::view {

/// Moves its node, the stadium, between the view of the pitch and the view of the whole ground.
class MatchCamera : public Component {
public:
    void showIntroEffect();
    /// For a goal.
    void showCamEffect();
    void showOuttroEffect();

private:
    /// The scale at which the stadium just covers the screen, or in a window narrower than 4:3 just fits its width; and
    /// the height at which its top then meets the screen's.
    float fillScale() const;
    float fillOffset() const;

    Child<> stadium{this, "stadium"};
};

} // namespace spotkick::view
