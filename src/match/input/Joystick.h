#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Child.h"

#include <optional>

namespace spotkick::game {

/// The on-screen stick. Any finger in its area steers it, and its base follows one that strays.
class Joystick : public Component {
public:
    /// How far the knob goes from the middle of the base.
    static constexpr float kKnobTravel = 120;
    /// A finger nearer to the middle than this does not change the direction.
    static constexpr float pointerThresold = 24;

    /// The part of the window in which touches count, as fractions from its lower left; empty for all of it.
    Rect area;
    /// Of length 1, or zero while the stick is let go.
    Vec2 directionVec;

    Vec2 knobPosition() const { return joyHead->position(); }
    void handleTouch(const Touch& touch);
    /// Lets go of the stick, whose base soon glides home.
    void resetPosition();

private:
    void awake() override;
    void update(float dt) override;
    bool isInArea(Vec2 position) const;
    void dragTo(Vec2 position);

    Child<> joyHead{this, "joyHead"};
    Vec2 _orginPos;
    /// The finger that moved the stick last.
    std::optional<int> _touchId;
};

} // namespace spotkick::game
