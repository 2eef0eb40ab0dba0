#pragma once

#include "engine/scene/Node.h"

namespace spotkick::view {

/// Makes its children, the fans of one stand, hop about idly or jump for a goal.
class StadStand : public Component {
public:
    /// Goes on for as long as the stand lives.
    void showIdleEffect();
    /// Returns to the idle hopping afterwards.
    void showGoalEffect();

private:
    struct Fan {
        Node* node;
        Vec2 orginPosition;
    };

    void awake() override;

    std::vector<Fan> stands;
};

} // namespace spotkick::view
