#pragma once

#include "core/Vec2.h"

#include <vector>

namespace spotkick {
class Node;
}

namespace spotkick::game {

class Team;

enum class PitchSpotType { Pitch, Goal, Out, Penalty };

/// One point of the grid on which the ball's paths, the goals and the penalty areas lie.
struct PitchSpot {
    /// Row + 30 x column as the host sees them; the same on both devices.
    int index = 0;
    PitchSpotType spotType = PitchSpotType::Pitch;
    /// Column and row as this device sees them.
    Vec2 pos;
    Team* ownerTeam = nullptr;
    /// The centre, in the pitch's space.
    Vec2 localPosition;

    bool isGoal() const { return spotType == PitchSpotType::Goal; }
    bool isPenalty() const { return spotType == PitchSpotType::Penalty; }

    /// Marks the spot on the pitch's node, for looking into a fault.
    void showColor(Node& pitch) const;
};

using Spots = std::vector<PitchSpot*>;

} // namespace spotkick::game
