/*
 * Turns touches into a direction of length 1 and a knob position, which others read from here. A
 * touch in the area takes over the stick and stops its glide home, a drag sets the direction, and
 * a lift or a pause clears it.
 */
#include "match/input/Joystick.h"

#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "engine/time/Tween.h"

namespace spotkick::game {
namespace {

/// The base keeps within this distance of the finger.
constexpr float kLeash = 200;
constexpr float kHomingDelay = 0.7f;
constexpr float kHomingSeconds = 0.3f;

} // namespace

SPOTKICK_COMPONENT(Joystick);

void Joystick::awake() {
    // Read before any drag can move the base, so this is the place it glides back to.
    _orginPos = node().anchoredPosition();
    stage().onPause.connect(*this, &Joystick::resetPosition);
}

void Joystick::update(float) {
    for (const Touch& touch : stage().input().touches())
        handleTouch(touch);
}

bool Joystick::isInArea(Vec2 position) const {
    const Rect window = stage().root().rect();
    return area.empty() || Rect{window.at(area.min), window.at(area.max)}.contains(position);
}

void Joystick::handleTouch(const Touch& touch) {
    const bool inArea = isInArea(touch.position);
    // The steering finger lets go wherever it lifts, or the player would run on for ever.
    if (touch.phase == TouchPhase::Ended && (inArea || _touchId == touch.finger))
        return resetPosition();
    if (!inArea || touch.phase == TouchPhase::Stationary)
        return;
    // A glide still waiting or under way would otherwise pull the base from under the finger.
    tween::killAll(node());
    _touchId = touch.finger;
    if (touch.phase == TouchPhase::Moved)
        dragTo(touch.position);
}

void Joystick::dragTo(Vec2 position) {
    const Vec2 offset = node().toLocal(position);
    joyHead->setPosition(moveTowards({}, offset, kKnobTravel));
    // At a scale of 1, a finger 260 from the middle pulls the base 60 along, while the knob stops
    // at 120.
    if (offset.length() > kLeash)
        node().setPosition(node().position() + offset.normalized() * (offset.length() - kLeash));
    if (offset.length() > pointerThresold)
        directionVec = offset.normalized();
}

void Joystick::resetPosition() {
    tween::killAll(node());
    tween::moveAnchored(node(), _orginPos, kHomingSeconds).delay(kHomingDelay);
    joyHead->setPosition({});
    directionVec = {};
    _touchId.reset();
}

} // namespace spotkick::game
