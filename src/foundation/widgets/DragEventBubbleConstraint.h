#pragma once

#include "core/Signal.h"
#include "engine/input/Touch.h"
#include "engine/scene/Component.h"

namespace spotkick::view {

/// Takes the drags along one axis away from a scroll view. Name it before that view in the node's `class`.
class DragEventBubbleConstraint : public Component, public TouchHandler {
public:
    Signal<const Touch&> onBeginDragHandler;
    Signal<const Touch&> onDragHandler;
    Signal<const Touch&> onEndDragHandler;
    bool isHorizontal = false;

private:
    void configure(const Attributes& attributes) override;
    bool onBeginDrag(const Touch& touch) override;
    void onDrag(const Touch& touch) override { onDragHandler.emit(touch); }
    void onEndDrag(const Touch& touch) override { onEndDragHandler.emit(touch); }
};

} // namespace spotkick::view
