#pragma once

#include "core/Signal.h"
#include "engine/draw/Image.h"
#include "engine/input/Touch.h"
#include "engine/scene/Child.h"

namespace spotkick {

/// A value between two limits, set by dragging a knob along the node's width.
class Slider : public Component, public TouchHandler {
public:
    Signal<float> onValueChanged;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;

    float value() const { return current; }
    /// Keeps the value within the limits, and raises onValueChanged if it changes.
    void setValue(float value);

private:
    void configure(const Attributes& attributes) override;
    void awake() override { node().catchesTouches = true; }
    void layOut() override;
    void onPress(const Touch& touch) override { onDrag(touch); }
    bool onBeginDrag(const Touch&) override { return true; }
    void onDrag(const Touch& touch) override;

    Child<Image> fill{this, "fill"};
    Child<> knob{this, "knob"};
    float current = 0;
};

} // namespace spotkick
