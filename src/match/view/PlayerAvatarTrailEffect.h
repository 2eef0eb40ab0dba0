#pragma once

#include "match/view/MatchAvatar.h"

namespace spotkick::game {
class Player;
}

namespace spotkick::view {

/// The fading copies that a boosting player leaves behind.
class PlayerAvatarTrailEffect : public Component {
public:
    void show(const game::Player& player);
    void hide();

private:
    void updateSample(MatchAvatar& item, float startDelay);

    const game::Player* target = nullptr;
    std::vector<MatchAvatar*> _items;
};

} // namespace spotkick::view
