// Scenes that try one mechanic each outside a match: a bouncing shot, an aiming cone, the joystick.

#include "core/Log.h"
#include "devtools/testscenes/Draggable.h"
#include "devtools/testscenes/TestScene.h"
#include "engine/draw/Mesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Stage.h"
#include "match/input/Joystick.h"

namespace spotkick::test {
namespace {

/// Plans a shot that bounces off the field's walls towards a draggable mark, and rolls the ball along it.
class ShootMechanicsTest : public TestScene {
    static constexpr float ballSpeed = 900;
    /// World units of path for each unit of speed, and seconds for each unit of the last leg.
    static constexpr float moveLenRatio = 0.018f;
    static constexpr float lastMoveSpeedRatio = 0.02f;
    // The share of the speed across the wall that is left after a bounce; the speed along the wall
    // is unchanged.
    static constexpr float kKeptAtAWall = 0.4f;
    // Ends the planning even when the path still meets walls.
    static constexpr size_t kMostTargets = 10;

    void start() override {
        // The walls live in world units while nodes use layout units, so positions are divided on
        // the way into the physics and multiplied on the way out. The tags matter too: findTarget
        // picks the axis of a bounce by them.
        const Rect room{field->rect().min / kUnitsPerWorldUnit, field->rect().max / kUnitsPerWorldUnit};
        walls.addEdge(room.at({0, 1}), room.max, 0, "topBound");
        walls.addEdge(room.min, room.at({1, 0}), 0, "bottomBound");
        walls.addEdge(room.min, room.at({0, 1}), 0, "leftBound");
        walls.addEdge(room.at({1, 0}), room.max, 0, "rightBound");
        onTap("testBtn", [this] { calcTargets(); });
    }

    void calcTargets() {
        targets.clear();
        currSpotIndex = 0;
        Vec2 start = ball->position() / kUnitsPerWorldUnit;
        // The path is 0.018 * 900 = 16.2 world units long, however far away the mark is.
        Vec2 move = (aim->position() - ball->position()).normalized() * moveLenRatio * ballSpeed;
        std::string lastWall;
        // The body runs at least once, so targets is never empty afterwards and back() is valid.
        for (bool bounced = true; bounced && targets.size() < kMostTargets;) {
            bounced = findTarget(start, move, lastWall);
            targets.push_back(start * kUnitsPerWorldUnit);
            log::info("target {:.0f}, {:.0f} {}", targets.back().x, targets.back().y, bounced ? lastWall : "");
        }
        intersectIndicator->setPosition(targets.back());
        lerpTime = 0;
        // A last leg of 200 units takes 200 * 0.02 = 4 seconds. With a single target the leg
        // starts at the ball itself.
        lerpTotalTime =
            distance(targets.size() > 1 ? targets.end()[-2] : ball->position(), targets.back()) * lastMoveSpeedRatio;
    }

    // Advances start, move and lastWall in place by one leg. True means that a wall was met and
    // the path goes on; false means that the rest of move was free and start is now its end.
    bool findTarget(Vec2& start, Vec2& move, std::string& lastWall) const {
        const std::optional<RayHit> hit = walls.raycast(start, move, move.length(), 1);
        if (!hit) {
            // The exchange returns the former wall and stores the new one, so this branch is a
            // second hit in a row on the same wall: it steps on without another bounce. Below,
            // lastWall already names the wall just hit.
            start += move;
        } else if (std::exchange(lastWall, hit->collider->tag) == hit->collider->tag) {
            start += move.normalized() * 0.3f;
        } else {
            // Takes off the part already travelled, so it must run before start changes. From (0,
            // 0) with move (10, 10) and a hit at (4, 4), (6, 6) is left, and a top wall turns it
            // into (6, -2.4).
            move -= hit->point - start;
            move[lastWall == "topBound" || lastWall == "bottomBound" ? 1 : 0] *= -kKeptAtAWall;
            // The small step off the wall keeps the next ray from starting on it.
            start = hit->point + move.normalized() * 0.2f;
        }
        return hit.has_value();
    }

    void update(float dt) override {
        if (currSpotIndex >= targets.size())
            return;
        const Vec2 target = targets[currSpotIndex];
        if (currSpotIndex + 1 < targets.size()) {
            ball->setPosition(moveTowards(ball->position(), target, ballSpeed * dt));
        } else {
            lerpTime += dt;
            // The test also covers a leg of no length, where the division would be 0 / 0. The pull
            // works from where the ball is now, so it adds up over the frames.
            const float pull = lerpTime < lerpTotalTime ? std::sin(lerpTime / lerpTotalTime * kPi) : 1;
            ball->setPosition(mix(ball->position(), target, pull));
        }
        if (distance(ball->position(), target) <= 2)
            ++currSpotIndex;
    }

    Child<> field{this, "field"};
    Child<> ball{this, "ball"};
    Child<> aim{this, "aim"};
    Child<> intersectIndicator{this, "intersectIndicator"};
    PhysicsWorld walls;
    std::vector<Vec2> targets;
    size_t currSpotIndex = 0;
    float lerpTime = 0;
    float lerpTotalTime = 0;
};

/// A cone towards a draggable mark, which narrows while the mark rests and widens when it moves.
class ShootBarTest : public TestScene {
    /// Degrees, and degrees a second.
    static constexpr float minDegree = 10;
    static constexpr float maxDegree = 60;
    static constexpr float speed = 25;

    void changeTargetPos(Vec2 point) {
        if (degree < maxDegree)
            degree += 10;
        targetPos = point;
    }

    void update(float dt) override {
        if (aim->position() != targetPos)
            changeTargetPos(aim->position());
        // From 60 degrees an untouched cone takes (60 - 10) / 25 = 2 seconds to get here, then
        // starts wide again.
        if ((degree -= speed * dt) < minDegree) {
            degree = maxDegree;
            log::info("the cone is {} degrees wide again", degree);
        }
        const Vec2 targetDir = targetPos - cone->node().position();
        // The triangle is built pointing up, at 90 degrees, and the node is then turned by the
        // rest: a mark straight to the right has angle 0 and gives a rotation of -90.
        const Vec2 leftVec = Vec2::fromAngle(90 + degree / 2) * targetDir.length();
        const Vec2 rightVec = Vec2::fromAngle(90 - degree / 2) * targetDir.length();
        cone->setTriangles({{}, {leftVec, leftVec}, {rightVec, rightVec}}, {0, 1, 2});
        cone->node().setRotation(targetDir.angle() - 90);
    }

    Child<Mesh> cone{this, "cone"};
    Child<> aim{this, "aim"};
    float degree = maxDegree;
    Vec2 targetPos;
};

/// The joystick at the size that the display's inches call for, turning a figure.
class JoystickTest : public TestScene {
    static constexpr float DEFAULT_DIAGONAL = 5.99f;
    static constexpr float speed = 300;
    // Used as a factor: 300 * 1.2 allows 360 degrees a second.
    static constexpr float playerBallTurnSpeedDivider = 1.2f;
    static constexpr float moveDist = 500;
    /// Those of a phone, whatever display this runs on.
    static constexpr float dpi = 245;

    void start() override {
        // A window diagonal of 2450 gives 10 inches and a factor of 0.599, so a larger display
        // gets a smaller joystick scale.
        const float screenDiagonal = stage().windowSize().length() / dpi;
        const float screenFactor = DEFAULT_DIAGONAL / screenDiagonal;
        center->setSize(Vec2::all(game::Joystick::pointerThresold * screenFactor));
        joystick->node().setScale(screenFactor);
        log::info("screenDiagonal: {:.2f}, screenFactor: {:.2f}", screenDiagonal, screenFactor);
    }

    void update(float dt) override {
        const Vec2 wanted = joystick->directionVec * moveDist - player->position();
        const float most = speed * playerBallTurnSpeedDivider * dt;
        // The remainder lies within -180 and 180, which picks the shorter way round: from 350 to
        // 10 degrees the difference of -340 becomes 20.
        const float turn = std::remainder(wanted.angle() - player->rotation(), 360.0f);
        player->setRotation(player->rotation() + std::clamp(turn, -most, most));
    }

    Child<game::Joystick> joystick{this, "joystick"};
    Child<> center{this, "joystick/center"};
    Child<> player{this, "player"};
};

SPOTKICK_COMPONENT(Draggable);
SPOTKICK_COMPONENT(ShootMechanicsTest);
SPOTKICK_COMPONENT(ShootBarTest);
SPOTKICK_COMPONENT(JoystickTest);

const Scene scenes[] = {testScene("ShootMechanicsTest"), testScene("ShootBarTest", 2.6f), testScene("JoystickTest")};

} // namespace
} // namespace spotkick::test
