#pragma once

#include "core/Color.h"
#include "core/Ease.h"
#include "core/Owner.h"
#include "core/Vec2.h"
#include "engine/time/Timer.h"

#include <functional>

namespace spotkick {

class Graphic;
class Node;
class TweenTask;

/// A running animation. It belongs to its target and ends with it; dropping this handle does not stop it.
/// It reads its starting value when its delay is over, and eases out unless told otherwise.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenTask> task) : task(std::move(task)) {}

    Tween delay(float seconds) const;
    Tween ease(Ease curve) const;
    Tween clock(Clock clock) const;
    Tween onStart(std::function<void()> call) const;
    Tween onUpdate(std::function<void()> call) const;
    Tween onComplete(std::function<void()> call) const;

    bool active() const;
    /// Stops where it is.
    void kill() const;
    /// Jumps to its end and completes.
    void finish() const;

private:
    std::weak_ptr<TweenTask> task;
};

namespace tween {

Tween value(const Owner& owner, float from, float to, float seconds, std::function<void(float)> apply);

/// To a position in the parent's space.
Tween move(Node& node, Vec2 to, float seconds);
Tween moveX(Node& node, float to, float seconds);
Tween moveY(Node& node, float to, float seconds);
/// To an anchored position, which holds when the window changes shape.
Tween moveAnchored(Node& node, Vec2 to, float seconds);
Tween scale(Node& node, Vec2 to, float seconds);
Tween scale(Node& node, float to, float seconds);
/// The opacity of a whole subtree.
Tween fade(Node& node, float to, float seconds);
/// The opacity of one picture or text.
Tween fade(Graphic& graphic, float to, float seconds);
Tween color(Graphic& graphic, Color to, float seconds);

/// A spring that is struck and comes to rest where it began.
struct Punch {
    Vec2 amount;
    float seconds = 0.4f;
    /// Swings a second; there are at least two.
    int vibrato = 10;
    /// How far it swings to the other side, from 0 to 1.
    float elasticity = 1;
};

Tween punchScale(Node& node, Punch punch);
Tween punchPosition(Node& node, Punch punch);

/// A trembling that dies down and ends where it began.
struct Shake {
    float strength = 1;
    float seconds = 1;
    /// Jolts a second.
    int vibrato = 10;
    /// Degrees by which a jolt may stray from the opposite of the last.
    float randomness = 90;
};

Tween shake(Node& node, Shake shake);
/// The strength is in degrees.
Tween shakeRotation(Node& node, Shake shake);

/// To a position in the parent's space, in `jumps` arcs of the given height.
Tween jump(Node& node, Vec2 to, float height, int jumps, float seconds);

void killAll(const Owner& target);
void finishAll(const Owner& target);

} // namespace tween
} // namespace spotkick
