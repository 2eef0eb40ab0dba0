#pragma once

#include "engine/scene/Node.h"

namespace spotkick::view {

/// Draws the first particles of the system on its node towards a target.
class ParticleToTarget : public Component {
public:
    Handle<Node> Target;

private:
    void update(float dt) override;
};

} // namespace spotkick::view
