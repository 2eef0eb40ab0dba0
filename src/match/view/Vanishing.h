#pragma once

#include "engine/scene/Child.h"

namespace spotkick::game {
class Team;
}

namespace spotkick::view {

/// Makes a player or the ball invisible. To the side that did it, it stays in sight inside a ring of mist.
class Vanishing : public Component {
public:
    Child<> body{this, "body"};

    void vanish(const game::Team& user);
    void reappear(const game::Team& user);

private:
    Child<> invisibleEffect{this, "invisibleEffect"};
    Child<> visibleEffect{this, "visibleEffect"};
};

} // namespace spotkick::view
