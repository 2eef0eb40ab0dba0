/*
 * Turns touches into signals: a press and a release drive the squash and onDown and onUp, while a
 * tap goes through click(), which code may also call directly. Press and release are paired by the
 * held flag.
 */
#include "engine/controls/Button.h"

#include "engine/layout/Attributes.h"

namespace spotkick {
namespace {

constexpr float kPressedScale = 0.93f;
constexpr float kSinkSeconds = 0.08f;

} // namespace

SPOTKICK_COMPONENT(Button);

void Button::configure(const Attributes& attributes) {
    attributes.read("interactable", reacts);
    attributes.read("sinks", sinks);
    attributes.read("greys", greys);
}

void Button::copyState(const Component& original) {
    reacts = static_cast<const Button&>(original).reacts;
}

void Button::awake() {
    node().catchesTouches = true;
    setInteractable(reacts);
}

void Button::setInteractable(bool value) {
    reacts = value;
    if (greys)
        node().grey = !value;
}

void Button::click() {
    onClick.emit();
}

void Button::onPress(const Touch&) {
    if (!reacts || std::exchange(held, true))
        return;
    squashTo(kPressedScale);
    onDown.emit();
}

void Button::onRelease(const Touch&) {
    // Only held is tested, so a button made inactive while it is down still rises and raises onUp.
    if (!std::exchange(held, false))
        return;
    squashTo(1);
    onUp.emit();
}

void Button::onTap(const Touch&) {
    if (reacts)
        click();
}

void Button::squashTo(float scale) {
    if (!sinks)
        return;
    // The old tween must stop first, or both would write the squash; the new one starts from
    // wherever that stood.
    sinking.kill();
    const auto apply = [this](float value) { node().squash = value; };
    sinking = tween::value(*this, node().squash, scale, kSinkSeconds, apply).clock(Clock::Real);
}

} // namespace spotkick
