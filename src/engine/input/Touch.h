#pragma once

#include "core/Vec2.h"

namespace spotkick {

/// Real fingers are numbered from here, clear of the mouse and of keys that act as fingers.
constexpr int kFirstScreenFinger = 100;

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger, or the mouse, in the stage's space.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 startPosition;
};

/// Mixed into a component that wants the touches on its node, or on a descendant that catches them.
class TouchHandler {
public:
    virtual void onPress(const Touch&) {}
    /// Follows every press: when the finger lifts, or when a handler further up takes the drag.
    virtual void onRelease(const Touch&) {}
    /// The finger lifted where it pressed, and no handler took its drag.
    virtual void onTap(const Touch&) {}

    /// Asked once the finger has moved a little, from the touched node upwards. True takes the drag.
    virtual bool onBeginDrag(const Touch&) { return false; }
    virtual void onDrag(const Touch&) {}
    virtual void onEndDrag(const Touch&) {}

    /// Notches of the mouse wheel, positive away from the user. True when they were used.
    virtual bool onWheel(float /*notches*/) { return false; }

protected:
    ~TouchHandler() = default;
};

} // namespace spotkick
