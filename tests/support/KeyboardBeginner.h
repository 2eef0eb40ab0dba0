#pragma once

#include "core/Random.h"
#include "core/Vec2.h"
#include "engine/scene/Component.h"

#include <deque>

namespace spotkick::game {
class Match;
}

namespace spotkick::test {

/// A new player at the arrow keys, fresh from the tutorial: the one that the first matches must be winnable for.
/// It plays the user's side of the current match through the key events that a keyboard sends to the window, and
/// knows only what the screen showed a moment ago:
/// - it decides at most five times a second, each time from the positions drawn 0.3 to 0.5 s before;
/// - without the ball it runs at where it saw the ball; with it, at the middle of the rival's goal;
/// - its aim is off by up to 20 degrees either way, and then it can press only one of eight directions;
/// - it holds Shift only while it carries the ball towards the goal;
/// - it taps Space when it carries the ball, faces the goal, and is within half the pitch of it;
/// - it never taps Space without the ball, so it never slides, and it uses no power-ups.
/// Whoever runs it must hand the window's events to the game at every frame (`Window::pollEvents`).
class KeyboardBeginner : public Component {
public:
    explicit KeyboardBeginner(uint64_t seed) : random(seed) {}

    static constexpr float kLeastSecondsBetweenDecisions = 0.2f;
    static constexpr float kMostSecondsBetweenDecisions = 0.35f;
    static constexpr float kLeastLag = 0.3f;
    static constexpr float kMostLag = 0.5f;
    static constexpr float kUnsteadyDegrees = 20;

private:
    /// What one frame showed, in the pitch's units.
    struct Sight {
        double time = 0;
        Vec2 me;
        Vec2 myFacing;
        Vec2 ball;
        Vec2 rival;
    };

    void start() override;
    void update(float dt) override;
    void onDisable() override;
    void letGo();
    void decide();
    const Sight& seenAgo(float seconds) const;
    void steer(Vec2 direction);
    void hold(int scancode, bool down);
    void tap(int scancode);
    const game::Match& match() const;

    Random random;
    std::deque<Sight> seen;
    double nextDecision = 0;
    /// The keys this player holds down, by scancode.
    std::vector<int> held;
};

/// Sends the window a key's going down or up, as a keyboard would.
void sendKey(int scancode, bool down);

} // namespace spotkick::test
