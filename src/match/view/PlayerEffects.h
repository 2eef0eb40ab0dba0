#pragma once

#include "engine/draw/Image.h"
#include "match/view/PlayerAvatarTrailEffect.h"
#include "match/view/Vanishing.h"

namespace spotkick::view {

/// How a player looks and sounds.
class PlayerEffects : public Component {
public:
    Child<MatchAvatar> avatar{this, "avatar"};
    Child<Vanishing> vanishing{this, "vanishing"};
    Child<> freezeEffect{this, "freezeEffect"};
    Child<> fireShootPowerupEffect{this, "fireShootPowerupEffect"};
    /// Shown while the player stands in its own penalty area, where it stops no shots.
    Child<> warningTrans{this, "warningTrans"};

    void init(const game::Player& owner);
    void placeShootArrow();
    void showShot();
    void showSlide(float seconds);
    void showBoost(bool on);
    void showDizzy();

private:
    void start() override;
    void update(float dt) override;

    const game::Player* player = nullptr;
    Child<PlayerAvatarTrailEffect> avatarTrailEffect{this, "avatarTrailEffect"};
    Child<Image> sideRing{this, "sideRing"};
    Child<> shootArrow{this, "shootArrow"};
    Child<> sprintEffect{this, "sprintEffect"};
    Child<> dizzyEffect{this, "dizzyEffect"};
};

} // namespace spotkick::view
