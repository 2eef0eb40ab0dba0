#pragma once

#include "engine/scene/Child.h"
#include "engine/time/Tween.h"
#include "foundation/model/GameItem.h"
#include "foundation/model/MatchState.h"
#include "match/ai/AttackState.h"
#include "match/ai/DefenceState.h"
#include "match/rules/PitchSpot.h"
#include "match/view/PlayerEffects.h"

namespace spotkick {
class Collider;
}

namespace spotkick::game {

class Match;

enum class RivalIntersect { Check, Ignore };

/// A footballer, who runs towards the target that the joystick, the bot or the other device gives.
class Player : public Component {
public:
    /// Names no player in a command.
    static constexpr int kNobody = 255;

    int id = 0;
    Team* team = nullptr;
    PitchSpot* readySpot = nullptr;
    PitchSpot* currSpot = nullptr;
    PitchSpot* myGoalSpot = nullptr;
    PitchSpot* rivalGoalSpot = nullptr;

    Vec2 targetPos;
    /// Where the player is going. The body turns after it: see `facing`.
    Vec2 headingVec{1, 0};
    /// How far the last movement step went.
    float currMovingAmount = 0;

    model::AvatarLevelData levelData;
    int avatarId = 0;
    Color clr;
    /// Without boost or ball, in game units per second.
    int baseSpeed = 0;

    float boostSpeedFactor = 1;
    float boostShootFactor = 1;
    /// Seconds since the boost last started or ended, as counted by whoever steers the player.
    float boostStateTime = 0;
    float boostRefillTime = 0;
    float boostDurationTime = 0;

    bool isFastMoving = false;
    bool isTransporting = false;
    bool disableMoving = false;
    bool disableShooting = false;
    bool disableBallCapture = false;

    AI::AttackState attackState{*this};
    AI::DefenceState defenceState{*this};
    Child<view::PlayerEffects> effects{this, "effects"};

    /// Once `team` and `readySpot` are set.
    void init();

    Match& match() const;
    Vec2 position() const { return node().position(); }
    Vec2 facing() const { return Vec2::fromAngle(node().rotation()); }
    int speed() const;
    bool hasBall() const;
    bool isMoving() const { return currMovingAmount > 1; }
    bool isBoosting() const { return boostSpeedFactor > 1; }
    bool isPassive() const { return _isPassive; }
    bool isInvulnerable() const { return _isInvulnerable; }
    float ballDistance() const;
    float rivalGoalPostDist() const { return distance(position(), rivalGoalSpot->localPosition); }
    float myGoalPostDist() const { return distance(position(), myGoalSpot->localPosition); }
    /// Where a slide would end.
    PitchSpot& slideSpot() const;
    /// The plain spots on a circle of `spotCount` spots around the player.
    Spots getSpotsAround(int spotCount, int startIndex, int stepDegrees) const;

    void shoot(Spots spots, int shootPower, RivalIntersect intersect);
    void shootInSeconds(Spots spots, int shootPower, float seconds, RivalIntersect intersect);
    /// Taps the ball in when the goal is near enough; false when it is not.
    bool shootFromCloseRange();
    void shootFromRival(Spots spots, int shootPower, int nextOwnerId);
    /// A point as the other device sees it.
    void addTargetSpotFromRival(Vec2 target);

    void activateBoost(bool activate);
    /// At once, or over `animTime` seconds.
    void transportToSpot(PitchSpot& spot, float animTime = 0, float startDelay = 0);
    void lookAt(Vec2 point);
    void fastMove(PitchSpot& spot);
    /// Slides ahead. The carrier's device judges whether that wins the ball.
    void tackle();
    void setPassive(bool passiveVal, float waitSeconds);
    void setInvulnerable(bool val);

    void onBallOwnerChanged(const Player* newOwner, const Player* oldOwner);
    void onMatchStateChanged(model::MatchStateEnum newState);

private:
    void start() override;
    void update(float dt) override;
    void fixedUpdate() override;
    void takeSkills(const model::AvatarItemData& avatar);
    void move(float dt);
    void kick(Spots spots, int shootPower);
    void chooseBotState();

    /// What the rival's bot sees of this player; a bot has none.
    Collider* body = nullptr;
    Tween transport;
    Timer delayedShot;
    /// By this much the other device's player runs faster, to make up for the time its target took to arrive.
    float _moveDelay = 0;
    float _moveTimeToTarget = 0;
    bool _isPassive = false;
    bool _isInvulnerable = false;
};

/// Turns a node towards a direction by at most so many degrees.
void turnTowards(Node& node, Vec2 direction, float mostDegrees);

} // namespace spotkick::game
