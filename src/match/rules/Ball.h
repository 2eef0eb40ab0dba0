#pragma once

#include "engine/scene/Child.h"
#include "foundation/model/MatchState.h"
#include "match/rules/PitchSpot.h"
#include "match/view/BallEffects.h"

namespace spotkick::game {

class Match;
class Player;

/// Whether the other device is told of a change, or is where it came from.
enum class SendToRival { No, Yes };

/// The ball: carried by a player, running along a path of spots, or rolling into a net.
class Ball : public Component {
public:
    /// An `Update` keeps the ball's progress and its braking.
    enum class PathChange { New, Update };

    /// Game units per second.
    float speed = 1;
    /// The last player to have had it.
    Player* prevOwner = nullptr;
    PitchSpot* currSpot = nullptr;
    /// The spot of the path that it is heading for.
    size_t currTargetSpotIndex = 0;
    bool isMoving = false;
    Child<view::BallEffects> effects{this, "ballContainerGroup"};

    void init(Match& owner);

    Vec2 position() const { return node().position(); }
    Vec2 direction() const { return _direction; }
    Player* owner() const { return _owner; }
    /// The player to whom the free ball is on its way.
    Player* nextOwner() const { return _nextOwner; }
    void setNextOwner(Player* player);
    const Spots& targetSpots() const { return _targetSpots; }
    PitchSpot& targetSpot() const { return *_targetSpots[currTargetSpotIndex]; }
    PitchSpot& lastTargetSpot() const { return *_targetSpots.back(); }
    bool isOnLastSpot() const { return currSpot == _targetSpots.back(); }

    /// An empty path is ignored. A new one is braked from the present `speed`.
    void setTargetSpots(PathChange change, Spots spots);
    /// Cuts the path before `updateSpot` and ends it on `lastSpot`, where a player takes the ball.
    void updateBallTargetSpot(const PitchSpot& updateSpot, int nextOwnerId, PitchSpot& lastSpot);
    /// Lays the ball on a spot, with no further path.
    void placeOn(PitchSpot& spot);
    void placeOnKickOffSpot();
    /// None frees the ball.
    void changeOwner(Player* newOwner, SendToRival send = SendToRival::No);
    void matchStateChanged(model::MatchStateEnum newState);

private:
    void update(float dt) override;
    void checkGoalLine();
    void followOwner(float dt);
    void followPath(float dt);
    void roll(Vec2 from, float dt);

    Match* match = nullptr;
    Player* _owner = nullptr;
    Player* _nextOwner = nullptr;
    /// Never empty.
    Spots _targetSpots;
    float _deceleration = 1;
    Vec2 _direction;
};

} // namespace spotkick::game
