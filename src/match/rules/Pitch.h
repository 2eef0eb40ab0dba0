#pragma once

#include "engine/scene/Component.h"
#include "match/rules/PitchSpot.h"
#include "match/rules/PitchWalls.h"

namespace spotkick::game {

class Match;
class Player;

/// The grid of spots and the walls around it. On both devices the user's own goal is on the left.
class Pitch : public Component {
public:
    static constexpr int kGoalRows = 6;

    /// Who takes a free ball, and at which spot of its path.
    struct Interception {
        Player* player = nullptr;
        PitchSpot* intersectedSpot = nullptr;
    };

    PitchWalls walls;

    void init(Match& owner);
    void setSpotOwners();
    /// The joiner sees the pitch turned half round.
    void setSpotPositions(bool isReverse);
    /// Makes the middle rows of a team's goal line its goal, and the others wall.
    void setGoalRows(Team& team, int rowCount);

    /// Null for a number that is no spot's.
    PitchSpot* findSpot(int index);
    PitchSpot& getPitchSpotByIndex(int index) { return spots.at(index); }
    Spots getPitchSpotByIndexRange(int startIndex, int range);
    /// These two hold any place within the grid.
    PitchSpot& getPitchSpotByPos(Vec2 gridPos);
    PitchSpot& getPitchSpotByScreen(Vec2 point);
    const Spots& getGoalSpots(const Team& team) const;
    /// Where the ball's owner would shoot along the row of `spot`.
    PitchSpot& getGoalSpotToShoot(const PitchSpot& spot);
    static Vec2 getReversePos(Vec2 point);
    /// The distance in spots to the nearest of a team's other players, up to 1.
    static float checkAroundSpot(const PitchSpot& spot, const Team& team, const Player* except);

    /// The first player whom the free ball will pass, leaving out those within `ignoreDistance` of it.
    std::optional<Interception> getIntersectPlayer(Team& ownerTeam, float ignoreDistance) const;

private:
    void fixedUpdate() override;
    void createPitchSpots();
    bool canIntercept(const Player& player, Vec2 from, Vec2 to, float ignoreDistance) const;

    Match* match = nullptr;
    /// By index.
    std::vector<PitchSpot> spots;
    Spots teamAGoalSpots;
    Spots teamBGoalSpots;
    bool reversed = false;
};

} // namespace spotkick::game
