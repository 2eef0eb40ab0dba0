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

private:
    void use(const PowerupItem& button) const;

    game::Match* _match = nullptr;
};

} // namespace spotkick::view
