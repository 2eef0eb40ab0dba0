/*
 * Builds the grid of spots, gives them types, owners and places, and answers questions about them.
 * A spot's index is the same on both devices, while its position depends on whether this device
 * sees the pitch turned; the lookups by place undo that turn. init() must come first, then
 * setSpotOwners() and setSpotPositions(), after the teams know which of them is A. The match then
 * uses getIntersectPlayer() to see who stands in a free ball's way.
 */
#include "match/rules/Pitch.h"

#include "engine/scene/Stage.h"
#include "foundation/config/Config.h"
#include "foundation/util/MathUtil.h"
#include "match/rules/Match.h"

namespace spotkick::game {
namespace {

constexpr int kRows = Config::spotRowCount;
constexpr int kLastColumn = Config::spotColmCount - 1;
constexpr int kSpotCount = kRows * Config::spotColmCount;
constexpr Vec2 kPitchSpotStartPos{170, 83};

constexpr int kFirstPenaltyRow = 8;
constexpr int kLastPenaltyRow = 22;
constexpr int kLastPenaltyColumnOfA = 5;
constexpr int kFirstPenaltyColumnOfB = 43;

/// How much of the ball's remaining path is searched for an interception.
constexpr float kSearchLength = 500;

// Takes the row as seen on this device. With 30 rows the half turn makes row 0 row 29, so a row
// indented on one device is not on the other.
float staggerOf(int viewRow) {
    return viewRow % 2 == 0 ? 0 : Config::spotSize * Config::spotIndentMultiply;
}

} // namespace

SPOTKICK_COMPONENT(Pitch);

void Pitch::init(Match& owner) {
    match = &owner;
    createPitchSpots();
}

void Pitch::createPitchSpots() {
    // Pointers to these elements are handed out and kept, so the vector must not grow after this.
    for (int index = 0; index < kSpotCount; ++index)
        spots.push_back({.index = index});
}

void Pitch::setSpotOwners() {
    for (PitchSpot& spot : spots) {
        const int row = spot.index % kRows;
        const int column = spot.index / kRows;
        const bool nearGoal = column <= kLastPenaltyColumnOfA || column >= kFirstPenaltyColumnOfB;
        if (nearGoal && row >= kFirstPenaltyRow && row <= kLastPenaltyRow) {
            spot.spotType = PitchSpotType::Penalty;
            spot.ownerTeam = column <= kLastPenaltyColumnOfA ? match->teamA.get() : match->teamB.get();
        }
    }
    // Comes after the loop, since it overwrites the penalty type where the areas reach the goal
    // lines.
    setGoalRows(*match->teamA, kGoalRows);
    setGoalRows(*match->teamB, kGoalRows);
}

// The whole line becomes Out before its middle becomes Goal, so another call with a different
// count replaces the first. With 6 of 30 rows the goal starts at (30 - 6) / 2 = 12 and ends at row
// 17.
void Pitch::setGoalRows(Team& team, int rowCount) {
    const int lineStart = team.isTeamA ? 0 : kLastColumn * kRows;
    for (PitchSpot* spot : getPitchSpotByIndexRange(lineStart, kRows)) {
        spot->spotType = PitchSpotType::Out;
        spot->ownerTeam = &team;
    }
    Spots& goal = team.isTeamA ? teamAGoalSpots : teamBGoalSpots;
    goal = getPitchSpotByIndexRange(lineStart + (kRows - rowCount) / 2, rowCount);
    for (PitchSpot* spot : goal)
        spot->spotType = PitchSpotType::Goal;
}

// The index stays and the place is counted from the other end: for a joiner, index 0 lies in row
// 29 of the last column.
void Pitch::setSpotPositions(bool isReverse) {
    reversed = isReverse;
    for (PitchSpot& spot : spots) {
        const int place = reversed ? kSpotCount - 1 - spot.index : spot.index;
        const int row = place % kRows;
        const int column = place / kRows;
        spot.pos = {static_cast<float>(column), static_cast<float>(row)};
        spot.localPosition = kPitchSpotStartPos + spot.pos * Config::spotSize + Vec2{staggerOf(row), 0};
    }
}

PitchSpot* Pitch::findSpot(int index) {
    return index >= 0 && index < kSpotCount ? &spots[index] : nullptr;
}

Spots Pitch::getPitchSpotByIndexRange(int startIndex, int range) {
    Spots found;
    for (int index = startIndex; index < startIndex + range; ++index)
        found.push_back(&getPitchSpotByIndex(index));
    return found;
}

PitchSpot& Pitch::getPitchSpotByPos(Vec2 gridPos) {
    const int column = static_cast<int>(std::clamp<float>(gridPos.x, 0, kLastColumn));
    const int row = static_cast<int>(std::clamp<float>(gridPos.y, 0, kRows - 1));
    const int place = row + column * kRows;
    // The same subtraction as in setSpotPositions(), which is its own inverse.
    return spots[reversed ? kSpotCount - 1 - place : place];
}

PitchSpot& Pitch::getPitchSpotByScreen(Vec2 point) {
    // Positions are centres, so half a spot is added before rounding down. The row has to be found
    // first, because the indent of the column depends on it.
    const Vec2 fromCorner = point + Vec2::all(Config::halfSpotSize) - kPitchSpotStartPos;
    const float row = std::floor(fromCorner.y / Config::spotSize);
    return getPitchSpotByPos({std::floor((fromCorner.x - staggerOf(static_cast<int>(row))) / Config::spotSize), row});
}

const Spots& Pitch::getGoalSpots(const Team& team) const {
    return team.isTeamA ? teamAGoalSpots : teamBGoalSpots;
}

// The user shoots to the right, the rival to the left. Where the row meets wall instead of goal,
// the target moves one column back into the pitch, from column 0 to 1 on the left.
PitchSpot& Pitch::getGoalSpotToShoot(const PitchSpot& spot) {
    const Player* owner = match->ball->owner();
    PitchSpot& onLine = getPitchSpotByPos({owner && owner->team->isUserTeam ? float{kLastColumn} : 0, spot.pos.y});
    if (onLine.spotType != PitchSpotType::Out)
        return onLine;
    return getPitchSpotByPos(onLine.pos + Vec2{onLine.ownerTeam->isUserTeam ? 1.0f : -1.0f, 0});
}

Vec2 Pitch::getReversePos(Vec2 point) {
    return {std::abs(point.x - Config::gameSize.x), std::abs(point.y - Config::gameSize.y)};
}

float Pitch::checkAroundSpot(const PitchSpot& spot, const Team& team, const Player* except) {
    float nearest = 1;
    for (const Player* player : team.players)
        if (player != except)
            nearest = std::min(nearest, distance(spot.pos, player->currSpot->pos));
    return nearest;
}

// Follows the path spot by spot until 500 units are used up: after a stretch of 300, just 200 of
// the next are searched. On the same stretch the rival is tested first. The spot returned is the
// end of the stretch, not the point nearest the player.
std::optional<Pitch::Interception> Pitch::getIntersectPlayer(Team& ownerTeam, float ignoreDistance) const {
    const Ball& ball = *match->ball;
    const Spots& path = ball.targetSpots();
    Vec2 from = ball.currSpot->localPosition;
    float travelled = 0;
    for (size_t i = ball.currTargetSpotIndex; i < path.size() && travelled < kSearchLength; ++i) {
        const Vec2 end = path[i]->localPosition;
        const Vec2 to = moveTowards(from, end, kSearchLength - travelled);
        for (Player* player : {&ownerTeam.rival().player(), &ownerTeam.player()})
            if (canIntercept(*player, from, to, ignoreDistance))
                return Interception{player, path[i]};
        travelled += distance(from, end);
        from = end;
    }
    return std::nullopt;
}

// Uses the same range as Match::nearBallCaptureControl(), so a player is chosen who can then reach
// the ball. Players in a penalty area are left out.
bool Pitch::canIntercept(const Player& player, Vec2 from, Vec2 to, float ignoreDistance) const {
    return !player.isPassive() && !player.disableMoving && !player.currSpot->isPenalty() &&
           distance(player.position(), match->ball->position()) > ignoreDistance &&
           util::MathUtil::lineCircle(from, to, player.position(), Config::clientConfig().playerNearBallCaptureRange);
}

void Pitch::fixedUpdate() {
    walls.step(kFixedStep);
}

} // namespace spotkick::game
