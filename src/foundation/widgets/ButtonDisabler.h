#pragma once

#include "engine/scene/Component.h"

namespace spotkick::view {

/// Locks the button on its node for a while.
class ButtonDisabler : public Component {
public:
    /// Does nothing while the node is hidden.
    void start(float time);

private:
    using Component::start;
};

} // namespace spotkick::view
