/*
 * Maps a finger's place along the node to a value, and the value back to the fill and the knob,
 * with setValue() as the common way in for drags and code.
 */
#include "engine/controls/Slider.h"

namespace spotkick {

SPOTKICK_COMPONENT(Slider);

void Slider::configure(const Attributes& attributes) {
    attributes.read("minValue", minValue);
    attributes.read("maxValue", maxValue);
    attributes.read("wholeNumbers", wholeNumbers);
    current = minValue;
    attributes.read("value", current);
}

void Slider::setValue(float value) {
    // Rounding comes before the limits, so with whole numbers and a maxValue of 2.5, a 3 becomes
    // 2.5.
    value = std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
    const bool changed = std::exchange(current, value) != value;
    layOut();
    if (changed)
        onValueChanged.emit(value);
}

void Slider::layOut() {
    fill->fill = maxValue > minValue ? (current - minValue) / (maxValue - minValue) : 0;
    knob->setPosition(node().rect().at({fill->fill, 0.5f}));
}

void Slider::onDrag(const Touch& touch) {
    const float along = node().toLocal(touch.position).x - node().rect().min.x;
    setValue(mix(minValue, maxValue, along / std::max(node().size().x, 1.0f)));
}

} // namespace spotkick
