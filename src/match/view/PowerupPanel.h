#pragma once

#include "engine/controls/Button.h"
#include "screens/collection/powerups/PowerupItem.h"

namespace spotkick::game {
class Match;
}

namespace spotkick::view {

/// The buttons of the user's power-ups. While one runs, its card takes their place.
class PowerupPanel : public Component {
public:
    std::array<Child<PowerupItem>, 3> buttons{{{this, "powerup0Btn"}, {this, "powerup1Btn"}, {this, "powerup2Btn"}}};

    /// Drops from the user's inventory what the user has run out of.
    void init(game::Match& match);
    void refresh();
    /// While the emoji menu lies over the panel, the panel stays hidden, so that no key hint shows beside it.
    void setCovered(bool covered);

private:
    void use(const PowerupItem& button) const;

    game::Match* _match = nullptr;
    bool _covered = false;
};

} // namespace spotkick::view
