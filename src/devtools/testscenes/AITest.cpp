#include "core/Log.h"
#include "devtools/testscenes/Draggable.h"
#include "devtools/testscenes/TestScene.h"

namespace spotkick::test::ai {
namespace {

/// The player with the ball, and those in the way: the developer drags them about.
class DribblingPlayer : public Draggable {};
class RivalPlayer : public Draggable {};
/// Stands where it was put.
class MarkingPlayer : public Component {};

/// Jumps to the best free place on an ellipse round the dribbler: near the goal, and not far from where it is.
class ForwardPlayer : public Component {
public:
    Handle<Node> dribblingPlayer;
    Handle<Node> goalPostTrans;

private:
    static constexpr float kMiddleX = 540;
    static constexpr int kStepDegrees = 10;

    void fixedUpdate() override {
        const Rect pitchRect = node().parent()->rect();
        const Vec2 ball = dribblingPlayer->position();
        const Vec2 reach{(ball.x < kMiddleX ? pitchRect.max.x - ball.x : ball.x - pitchRect.min.x) - 50,
                         std::clamp(std::abs(pitchRect.max.y - ball.y), 300.0f, 750.0f)};
        Vec2 best = node().position();
        float bestScore = 0;
        for (int degrees = 0; degrees < 360; degrees += kStepDegrees) {
            const Vec2 candidate = ball + reach * Vec2::fromAngle(static_cast<float>(degrees));
            if (const float score = pitchRect.contains(candidate) ? scoreOf(candidate) : 0;
                score > 0 && score >= bestScore) {
                best = candidate;
                bestScore = score;
            }
        }
        if (distance(best, node().position()) > 1)
            log::info("forward to {:.0f}, {:.0f}, score {:.2f}", best.x, best.y, bestScore);
        node().setPosition(best);
    }

    float scoreOf(Vec2 place) const {
        const float effort = distance(place, node().position()) > 400 ? -0.2f : 0;
        return effort + 0.5f * (1 - distance(place, goalPostTrans->position()) / 1800);
    }
};

/// An upright pitch on which a forward looks for room.
class AITest : public TestScene {
    void awake() override {
        forwardPlayer->dribblingPlayer = *dribblingPlayer;
        forwardPlayer->goalPostTrans = *goalPost;
    }

    Child<ForwardPlayer> forwardPlayer{this, "forwardPlayer"};
    Child<> dribblingPlayer{this, "dribblingPlayer"};
    Child<> goalPost{this, "goalPost"};
};

SPOTKICK_COMPONENT(DribblingPlayer);
SPOTKICK_COMPONENT(RivalPlayer);
SPOTKICK_COMPONENT(MarkingPlayer);
SPOTKICK_COMPONENT(ForwardPlayer);
SPOTKICK_COMPONENT(AITest);

const Scene scene = testScene("AITest");

} // namespace
} // namespace spotkick::test::ai
