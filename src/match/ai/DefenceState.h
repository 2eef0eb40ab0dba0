#pragma once

#include "match/ai/BaseAIState.h"

namespace spotkick::AI {

enum class DefenceStateEnum { IdleState, Pressing, PreventingGoal };

/// The bot without the ball: it chases a free one, and otherwise presses or falls back in turn, and slides.
class DefenceState : public BaseAIState {
public:
    using BaseAIState::BaseAIState;

    DefenceStateEnum currState = DefenceStateEnum::IdleState;

    void start() override;
    /// Play has begun from the kick-off spot: against a beginner the bot lets them get going first.
    void kickOff();
    void fixedUpdate();

private:
    void execute() override;
    void changeDefenceState(DefenceStateEnum newState);
    void moveControl();
    std::optional<Vec2> chooseAim() const;
    void actionToBall() const;
    void slide() const;
    bool isHolding() const;

    float stateTimeCounter = 0;
    /// How far short of the rival the bot stands when it falls back.
    float _distToRival = 0;
    /// The bot keeps walking this way, past its aim, until it thinks of another.
    Vec2 _moveDirection;
    /// From a kick-off, or once it has lost the ball, the bot stands still this long.
    float _holdSeconds = 0;
};

} // namespace spotkick::AI
