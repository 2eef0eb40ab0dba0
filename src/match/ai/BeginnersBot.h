#pragma once

#include <algorithm>

/// How a bot goes easy on a user who has not yet won three times (`BotTeamFactory::facesBeginner`), on top of its
/// level's tuning and pace. It never keeps goal, and the more goals it leads by, the longer it waits and the less it
/// scores, so that a user who does little stays in the match. Against the keyboard beginner of `bots-beginner` these
/// figures win about three matches in four, and let a user who stands still concede about two goals a minute.
namespace spotkick::AI::BeginnersBot {

/// It shoots only from this near the goal, and nearer for each goal that it leads by.
constexpr float shootingRange(int goalsAhead) {
    return std::max(500.0f - 60.0f * goalsAhead, 250.0f);
}

/// At a kick-off it stands still this long.
constexpr float kickOffWait(int goalsAhead) {
    return 1.5f + 2.5f * goalsAhead;
}

/// The share of its attacks in which it means to score; in the others it sends its shot wide.
constexpr float onTargetChance(int goalsAhead) {
    return std::max(0.25f - 0.08f * goalsAhead, 0.05f);
}

/// Once it has lost the ball it stands and watches this long.
constexpr float retakeWait(int goalsAhead) {
    return 2.0f + 0.5f * goalsAhead;
}

/// Once the ball has changed hands it does not slide for this long.
constexpr float slideDelay(int goalsAhead) {
    return 3.0f + 1.5f * goalsAhead;
}

} // namespace spotkick::AI::BeginnersBot
