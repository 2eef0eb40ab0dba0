/*
 * Drives a node's rotation, position and squash from one sine wave, with a steady turn added on
 * top.
 */
#include "foundation/widgets/IdleMotion.h"

#include "engine/layout/Attributes.h"
#include "engine/scene/Node.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(IdleMotion);

void IdleMotion::configure(const Attributes& attributes) {
    attributes.read("turn", turn);
    attributes.read("pulse", pulse);
    attributes.read("sway", sway);
    attributes.read("bob", bob);
    attributes.read("period", period);
    attributes.read("phase", phase);
}

void IdleMotion::update(float dt) {
    // The lower bound keeps a period of 0 from dividing by zero.
    phase = std::fmod(phase + dt / std::max(period, 0.01f), 1.0f);
    const float swing = std::sin(phase * 2 * kPi);
    // Rotation and position get just the step since the last frame, so that they swing around
    // wherever other code puts the node. A swing from 0.5 to 0.8 with a sway of 10 adds 3 degrees.
    const float change = swing - std::exchange(lastSwing, swing);
    node().setRotation(std::fmod(node().rotation() + turn * dt + sway * change, 360.0f));
    node().setAnchoredPosition(node().anchoredPosition() + bob * change);
    if (pulse != 0)
        node().squash = 1 + pulse * swing;
}

} // namespace spotkick::view
