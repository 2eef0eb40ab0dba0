#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace spotkick::test {

/// Its node follows the finger that drags it.
class Draggable : public Component, public TouchHandler {
    void awake() override { node().catchesTouches = true; }
    bool onBeginDrag(const Touch&) override { return true; }
    void onDrag(const Touch& touch) override { node().setGlobalPosition(touch.position); }
};

} // namespace spotkick::test
