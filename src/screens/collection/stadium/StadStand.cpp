/*
 * Animates the fans of a stand in a repeating cycle. awake records each child's resting position,
 * to which the effects bring the fans back. The idle effect moves a random share of them and
 * schedules itself again; the goal effect moves all of them and then hands over to the idle one.
 * Both cancel the pending timers first, or two cycles would run side by side.
 */
#include "screens/collection/stadium/StadStand.h"

#include "engine/scene/Stage.h"
#include "engine/time/Tween.h"

namespace spotkick::view {
namespace {

constexpr float kHoppingShare = 0.7f;
constexpr float kHopHeight = 40;
constexpr float kIdleSeconds = 0.5f;
constexpr float kGoalSeconds = 5;
constexpr int kGoalJumps = 8;
constexpr float kRockDegrees = 30;
constexpr float kBreath = 0.1f;

/// Rocks a fan from side to side, less and less.
void rock(Node& fan, float seconds, int swingsPerSecond) {
    const float strength = kRockDegrees * stage().effectsRandom.range(-1.0f, 1.0f);
    // Counts half-waves: 0.5 seconds at 3 a second is 1.5, rounded up to 2. The factor (1 - t)
    // below shrinks the swing to nothing by the end.
    const float swings = std::ceil(seconds * swingsPerSecond);
    tween::value(fan, 0, 1, seconds, [&fan, strength, swings](float t) {
        fan.setRotation(strength * (1 - t) * std::sin(t * swings * kPi));
    }).ease(Ease::Linear);
}

} // namespace

SPOTKICK_COMPONENT(StadStand);

void StadStand::awake() {
    for (Node* fan : node().children())
        stands.push_back({fan, fan->anchoredPosition()});
}

void StadStand::showIdleEffect() {
    cancelTimers();
    Random& random = stage().effectsRandom;
    random.shuffle(stands);
    // The small addition keeps a product just under a whole number from losing a fan: 10 fans give
    // 7 even if 0.7 * 10 falls a hair short. After the shuffle, the first part of the list is a
    // random choice.
    for (const Fan& fan : std::span(stands).first(static_cast<size_t>(kHoppingShare * stands.size() + 0.001f))) {
        tween::killAll(*fan.node);
        rock(*fan.node, kIdleSeconds, 3);
        // Measured from the resting position, so a fan caught in mid-hop doesn't climb higher with
        // each round.
        const Vec2 top = fan.orginPosition + Vec2{0, kHopHeight + random.range(0, 20)};
        tween::moveAnchored(*fan.node, top, random.range(0.3f, 0.5f)).onComplete([fan] {
            tween::moveAnchored(*fan.node, fan.orginPosition, 0.35f);
        });
    }
    after(random.value() + kIdleSeconds + kBreath, [this] { showIdleEffect(); });
}

void StadStand::showGoalEffect() {
    cancelTimers();
    for (const auto& [fan, home] : stands) {
        tween::killAll(*fan);
        // An idle hop may have left the fan in the air, and the jump below takes its current
        // position as the landing point.
        fan->setAnchoredPosition(home);
        tween::jump(*fan, fan->position(), kHopHeight, kGoalJumps, kGoalSeconds)
            .delay(stage().effectsRandom.range(0.0f, 0.5f));
        rock(*fan, kGoalSeconds, 4);
    }
    after(kGoalSeconds + kBreath, [this] { showIdleEffect(); });
}

} // namespace spotkick::view
