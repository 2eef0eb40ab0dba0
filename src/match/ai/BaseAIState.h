#pragma once

#include "core/Vec2.h"
#include "engine/time/Timer.h"
#include "foundation/model/AISettings.h"
#include "foundation/model/PowerupData.h"

#include <optional>

namespace spotkick::game {
class Ball;
class Match;
class Player;
} // namespace spotkick::game

namespace spotkick::AI {

/// What a bot does with and without the ball alike: it looks about on a timer, and uses its boost and power-ups.
class BaseAIState {
public:
    explicit BaseAIState(game::Player& player) : AIPlayer(player) {}
    virtual ~BaseAIState() = default;

    /// Seconds between two thoughts.
    float thinkTime = 0.2f;
    /// As the bot believes them to be: the rival's power-ups fool it.
    Vec2 ballPosition;
    Vec2 rivalPosition;

    virtual void start();
    void stop() { thinking.cancel(); }
    bool isRunning() const { return thinking.active(); }
    /// Perhaps sends an emoji before a kick-off.
    void tryToTalk() const;

protected:
    /// One thought during play, after the bot has looked about.
    virtual void execute() = 0;
    void powerupControl(std::initializer_list<model::PowerupType> powers) const;

    game::Match& match() const;
    game::Ball& ball() const;
    game::Player& rivalPlayer() const;
    const model::AISettings& settings() const;
    /// Since the ball last changed hands, or play began.
    float secondsRunning() const;
    /// When the user is a beginner, the goals by which the bot leads them, or 0; nothing otherwise.
    std::optional<int> beginnersLead() const;

    game::Player& AIPlayer;

private:
    void think();
    void perceive();
    void boostControl() const;

    Timer thinking;
    double _enabledTime = 0;
};

} // namespace spotkick::AI
