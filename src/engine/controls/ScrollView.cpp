/*
 * Moves a child node under a fixed window. Everything is reckoned as one offset that grows from 0
 * to maxOffset(), and moveTo() turns it back into a position, with the sign reversed for a
 * horizontal view. A drag sets the offset directly while update() measures its speed; once the
 * grip is gone, update() uses that speed for the glide and the spring.
 */
#include "engine/controls/ScrollView.h"

#include "engine/layout/Attributes.h"
#include "engine/scene/Stage.h"

namespace spotkick {
namespace {

/// How quickly, per second, a glide dies down, a spring returns, and the measured speed follows the finger.
constexpr float kFriction = 2.5f;
constexpr float kSpring = 14;
constexpr float kSpeedSmoothing = 20;

constexpr float kRestSpeed = 10;
constexpr float kRestDistance = 0.25f;
constexpr float kWheelNotch = 140;

/// Beyond an end the content follows less and less, and never by more than the size of the view.
float rubberBand(float beyond, float viewSize) {
    // In a view of 100, pulling 100 beyond the end moves the content 100 / 3, about 33, and
    // pulling 1000 moves it 1000 / 12, about 83.
    return beyond / (2 + std::abs(beyond) / std::max(viewSize, 1.0f));
}

} // namespace

SPOTKICK_COMPONENT(ScrollView);

void ScrollView::configure(const Attributes& attributes) {
    attributes.readChoice("direction", direction, {"vertical", "horizontal"});
    attributes.read("inertia", inertia);
}

void ScrollView::awake() {
    node().catchesTouches = true;
    node().clips = true;
}

float ScrollView::offset() const {
    return vertical() ? content().anchoredPosition().y : -content().anchoredPosition().x;
}

float ScrollView::maxOffset() const {
    return std::max(0.0f, content().size()[axis()] - node().size()[axis()]);
}

void ScrollView::setOffset(float value) {
    stopMovement();
    moveTo(value);
}

void ScrollView::moveTo(float value) {
    if (value == offset())
        return;
    Vec2 position = content().anchoredPosition();
    position[axis()] = vertical() ? value : -value;
    content().setAnchoredPosition(position);
    onScrolled.emit();
}

float ScrollView::normalizedPosition() const {
    const float fraction = maxOffset() > 0 ? offset() / maxOffset() : 0;
    return vertical() ? 1 - fraction : fraction;
}

void ScrollView::setNormalizedPosition(float value) {
    // The sizes that maxOffset() reads must be up to date before the fraction is turned into an
    // offset.
    stage().layOut();
    setOffset((vertical() ? 1 - value : value) * maxOffset());
}

void ScrollView::centreOn(const Node& item) {
    stage().layOut();
    const Vec2 away = node().toLocal(item.globalRect().centre()) - node().rect().centre();
    setOffset(withinEnds(offset() + (vertical() ? -away.y : away.x)));
}

float ScrollView::along(const Touch& touch) const {
    const Vec2 point = node().toLocal(touch.position);
    return vertical() ? point.y : -point.x;
}

bool ScrollView::onBeginDrag(const Touch& touch) {
    const Vec2 moved = touch.position - touch.startPosition;
    const bool across = std::abs(moved[1 - axis()]) > std::abs(moved[axis()]);
    // A second drag is refused while one is held, and a drag mostly across this view is refused if
    // a ScrollView further up could take it.
    if (grip || (across && node().parent()->getInParents<ScrollView>()))
        return false;
    // The grip is taken from where the touch began, so the way the finger went before the drag was
    // recognised is not lost.
    grip = offset() - along({.position = touch.startPosition});
    lastOffset = offset();
    velocity = 0;
    return true;
}

void ScrollView::onDrag(const Touch& touch) {
    const float wanted = grip.value_or(0) + along(touch);
    moveTo(withinEnds(wanted) + rubberBand(wanted - withinEnds(wanted), node().size()[axis()]));
}

void ScrollView::onEndDrag(const Touch&) {
    grip.reset();
    if (!inertia)
        stopMovement();
}

bool ScrollView::onWheel(float notches) {
    setOffset(withinEnds(offset() - notches * kWheelNotch));
    return true;
}

void ScrollView::update(float) {
    const float dt = std::min(stage().realDeltaTime(), 0.1f);
    if (dt <= 0)
        return;
    if (grip) {
        const float speed = (offset() - std::exchange(lastOffset, offset())) / dt;
        // The share of the old speed depends on the frame time: at 1/60 s it is exp(-1/3), about
        // 0.72.
        velocity = mix(speed, velocity, std::exp(-kSpeedSmoothing * dt));
        return;
    }
    const float beyond = offset() - withinEnds(offset());
    velocity *= std::exp(-(beyond == 0 ? kFriction : 2 * kSpring) * dt);
    if (std::abs(velocity) < kRestSpeed)
        velocity = 0;
    // The excess shrinks by a factor: 40 units beyond the end become about 20 after 0.05 s, and
    // below a quarter unit it snaps to the end.
    const float stillBeyond = std::abs(beyond) < kRestDistance ? 0 : beyond * std::exp(-kSpring * dt);
    moveTo(withinEnds(offset()) + stillBeyond + velocity * dt);
}

} // namespace spotkick
