#pragma once

#include "core/Random.h"
#include "match/view/MatchScreen.h"

namespace spotkick::test {

/// Plays the user's side of the current match by touch, about as well as a person who knows the game:
/// a few decisions a second, and an unsteady thumb. It stops with the match screen.
class ScriptedPlayer : public Component {
public:
    explicit ScriptedPlayer(uint64_t seed) : random(seed) {}

private:
    void start() override;
    void decide();
    void attack(const game::Player& me, const game::Player& rival);
    void defend(const game::Player& me, const game::Ball& ball);
    void steer(Vec2 direction);
    static void tap(const Component& control);
    game::InputController& controls() const;

    Random random;
};

/// Opens a match against a bot that stays at one level. The seed decides all that follows.
game::Match& startBotMatch(int botLevel, uint64_t seed);

} // namespace spotkick::test
