#pragma once

#include "engine/scene/Child.h"
#include "match/view/MatchAvatar.h"

namespace spotkick::game {

class Player;

/// A decoy: it looks and runs like a player, and takes no part in the match.
class FakePlayer : public Component {
public:
    /// Starts where the player stands. The user's own decoys are black, so that they fool only the other side.
    void imitate(const Player& player);
    /// Dissolves, still running, and goes.
    void showDestroyEffect();

private:
    void update(float dt) override;
    void steer();

    Child<view::MatchAvatar> avatar{this, "avatar"};
    Child<> sideRing{this, "sideRing"};
    Child<> creationEffect{this, "creationEffect"};
    Child<> destroyingEffect{this, "destroyingEffect"};
    Vec2 _targetPos;
    Vec2 turnVec{1, 0};
    int _speed = 0;
};

} // namespace spotkick::game
