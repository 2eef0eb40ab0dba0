/*
 * Zooms and pans the stadium node for the intro, a goal and the end of a match, resting at scale
 * 0.9 and height 0 in between. The wide view comes from fillScale and fillOffset, worked out from
 * the parent's size at each call.
 */
#include "match/view/MatchCamera.h"

#include "engine/time/Tween.h"

namespace spotkick::view {
namespace {

constexpr float kRestingScale = 0.9f;
constexpr Vec2 kNarrowest{4, 3};
constexpr float kHoldSeconds = 2;
constexpr float kZoomInSeconds = 0.5f;
constexpr float kGoalZoomSeconds = 0.8f;
constexpr float kGoalPanSeconds = 1;
constexpr float kOuttroSeconds = 0.85f;
constexpr tween::Shake kGoalShake{.strength = 25, .seconds = 3, .vibrato = 150, .randomness = 90};

} // namespace

SPOTKICK_COMPONENT(MatchCamera);

float MatchCamera::fillScale() const {
    const Vec2 screen = node().parent()->size();
    const float across = screen.x / stadium->size().x;
    // Narrower than 4:3, covering the height would cut off both goals: the ground fits the width instead.
    if (screen.x * kNarrowest.y < screen.y * kNarrowest.x)
        return across;
    // The larger ratio leaves no bare edge: a 1600x900 screen over a 2000x1500 stadium gives 0.8
    // and 0.6, so 0.8 is used. fillOffset is then (900 - 1200) / 2 = -150.
    return std::max(across, screen.y / stadium->size().y);
}

float MatchCamera::fillOffset() const {
    return (node().parent()->size().y - stadium->size().y * fillScale()) / 2;
}

void MatchCamera::showIntroEffect() {
    node().setScale(fillScale());
    node().setPosition({0, fillOffset()});
    tween::scale(node(), kRestingScale, kZoomInSeconds).delay(kHoldSeconds);
    tween::moveY(node(), 0, kZoomInSeconds).delay(kHoldSeconds);
}

void MatchCamera::showCamEffect() {
    // The shake runs on the parent, so it does not compete with the zoom and pan on this node.
    Node& screen = *node().parent();
    tween::finishAll(screen);
    tween::shake(screen, kGoalShake);

    // Drops an unfinished intro or earlier goal move, which would pull against the new tweens. The
    // zoom then takes 0.8 + 2 + 0.5 seconds and the pan 1 + 1 + 1.
    tween::killAll(node());
    tween::scale(node(), fillScale(), kGoalZoomSeconds).onComplete([this] {
        tween::scale(node(), kRestingScale, kZoomInSeconds).delay(kHoldSeconds);
    });
    tween::move(node(), {0, fillOffset()}, kGoalPanSeconds).onComplete([this] {
        tween::moveY(node(), 0, kGoalPanSeconds).delay(kGoalPanSeconds);
    });
}

void MatchCamera::showOuttroEffect() {
    tween::scale(node(), fillScale(), kOuttroSeconds).delay(kHoldSeconds);
    tween::move(node(), {}, kOuttroSeconds).delay(kHoldSeconds);
}

} // namespace spotkick::view
