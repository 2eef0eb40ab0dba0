/*
 * Animates values over time with scheduler tasks. Each maker in `tween` builds a `begin` function
 * that reads the starting value and returns the function that applies a progress; `start` wraps it
 * in a task and returns a handle for setting delay, ease, clock and callbacks. Nothing is applied
 * before the scheduler's next frame phase, so settings chained right after the start still count.
 * The target is the task's owner, so the animation ends with it.
 */
#include "engine/time/Tween.h"

#include "engine/draw/Graphic.h"
#include "engine/scene/Stage.h"
#include "engine/time/Scheduler.h"

namespace spotkick {

class TweenTask : public Task {
public:
    using Apply = std::function<void(float progress)>;
    /// Reads the starting values and gives the function that animates from them.
    using Begin = std::function<Apply()>;

    TweenTask(const Owner& target, float duration, Begin begin)
        : Task(target, TaskKind::Tween), duration(duration), begin(std::move(begin)) {}

    void advance(Phase phase) override {
        const double elapsed = now(clock) - createdAt - delay;
        if (phase != Phase::Frame || elapsed + kTimeTolerance < 0)
            return;
        // Written as a negation so that a duration that is not a number also finishes at once,
        // like 0 or less, and the division below is never reached with it.
        if (!(duration > 0) || elapsed + kTimeTolerance >= duration)
            return finish();
        // Within the tolerance `elapsed` can still be just below 0.
        show(static_cast<float>(std::max(elapsed, 0.0) / duration));
    }

    // Also reached from outside through `Tween::finish`: a tween still in its delay then begins,
    // jumps to its end and completes in one go.
    void finish() {
        show(1);
        // The callbacks run by `show` may have killed the tween, which then must not report
        // completion.
        if (!active())
            return;
        // Stopping first means that `onComplete` sees an inactive tween and cannot finish it a
        // second time.
        stop();
        if (onComplete)
            onComplete();
    }

    Clock clock = Clock::Game;
    // Reads `clock`, which therefore has to be declared before it.
    double createdAt = now(clock);
    float delay = 0;
    Ease curve = Ease::OutQuad;
    std::function<void()> onStart, onUpdate, onComplete;

private:
    // The starting value is read at the first step, not at creation, so a delayed tween starts
    // from wherever its target has got to by then. Activity is tested again before each step
    // because the callbacks may kill the tween or destroy its owner.
    void show(float t) {
        if (!apply && active()) {
            apply = begin();
            if (onStart)
                onStart();
        }
        if (active())
            apply(ease(curve, t));
        if (onUpdate && active())
            onUpdate();
    }

    float duration;
    Begin begin;
    Apply apply;
};

namespace {

template <class Change>
Tween changed(const std::weak_ptr<TweenTask>& task, Change change) {
    // A tween that has been freed is left alone, so a stale handle can still be chained.
    if (const auto running = task.lock())
        change(*running);
    return Tween(task);
}

Tween start(const Owner& target, float seconds, TweenTask::Begin begin) {
    const auto task = std::make_shared<TweenTask>(target, seconds, std::move(begin));
    stage().scheduler().add(task);
    return Tween(task);
}

/// Animates the value that `get` reads and `set` writes.
template <class Target, class Value, class Get, class Set>
Tween property(Target& target, Value to, float seconds, Get get, Set set) {
    return start(target, seconds, [=, &target] {
        return [=, &target, from = Value(std::invoke(get, target))](float t) {
            // A progress of exactly 1 sets `to` itself, free of the rounding in `mix`.
            std::invoke(set, target, t == 1 ? to : mix(from, to, t));
        };
    });
}

Tween moveAlong(Node& node, int axis, float to, float seconds) {
    const auto set = [axis](Node& moved, float value) {
        // Reads the position afresh at each step and changes one axis, so `moveX` and `moveY` can
        // run on a node together.
        Vec2 position = moved.position();
        position[axis] = value;
        moved.setPosition(position);
    };
    const auto get = [axis](Node& moved) { return moved.position()[axis]; };
    return property(node, to, seconds, get, set);
}

void setScale(Node& node, Vec2 scale) {
    node.setScale(scale);
}

/// Leads a value from where it is through the given offsets and back, in equal times.
template <class Get, class Set>
Tween wobble(Node& node, std::vector<Vec2> offsets, float seconds, Get get, Set set) {
    // A zero at each end makes the value leave from rest and return to it; n offsets make n + 1
    // legs.
    offsets.insert(offsets.begin(), Vec2{});
    offsets.emplace_back();
    const auto begin = [=, &node] {
        return [=, &node, rest = std::invoke(get, node)](float t) {
            // With two offsets there are three legs: a `t` of 0.5 gives 1.5, which is halfway in
            // time through leg 1.
            const float legs = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(offsets.size() - 1);
            // At a `t` of 1 the limit keeps the last leg, with a fraction of 1, instead of reading
            // past the end.
            const size_t leg = std::min(static_cast<size_t>(legs), offsets.size() - 2);
            std::invoke(set, node, rest + mix(offsets[leg], offsets[leg + 1], ease(Ease::OutQuad, legs - leg)));
        };
    };
    // Each leg has its own ease; a curve over the whole would make the legs unequal in time.
    return start(node, seconds, begin).ease(Ease::Linear);
}

std::vector<Vec2> swingsOf(const tween::Punch& punch) {
    // `vibrato` counts swings per second: 10 over 0.5 seconds makes 5, with factors 1, -0.8e, 0.6,
    // -0.4e and 0.2, where e is the elasticity.
    const int count = std::max(2, static_cast<int>(punch.vibrato * punch.seconds));
    std::vector<Vec2> swings;
    swings.reserve(count);
    for (int i = 0; i < count; ++i)
        swings.push_back(punch.amount * (1 - static_cast<float>(i) / count) * (i % 2 == 0 ? 1 : -punch.elasticity));
    return swings;
}

std::vector<Vec2> joltsOf(const tween::Shake& shake) {
    Random& random = stage().effectsRandom;
    const int count = std::max(2, static_cast<int>(shake.vibrato * shake.seconds));
    std::vector<Vec2> jolts;
    float angle = random.range(0.0f, 360.0f);
    for (int i = 0; i < count; ++i) {
        jolts.push_back(Vec2::fromAngle(angle) * shake.strength * (1 - static_cast<float>(i) / count));
        // Each jolt goes roughly opposite to the last, off by up to `randomness` degrees, while
        // its strength fades as in `swingsOf`.
        angle += 180 + random.range(-shake.randomness, shake.randomness);
    }
    return jolts;
}

} // namespace

Tween Tween::delay(float seconds) const {
    // Counted from the tween's creation; a second call replaces the first delay.
    return changed(task, [&](TweenTask& tween) { tween.delay = seconds; });
}

Tween Tween::ease(Ease curve) const {
    return changed(task, [&](TweenTask& tween) { tween.curve = curve; });
}

Tween Tween::clock(Clock clock) const {
    // The two clocks read differently, so the start must be taken again from the new one.
    return changed(task, [&](TweenTask& tween) { tween.createdAt = now(tween.clock = clock); });
}

Tween Tween::onStart(std::function<void()> call) const {
    return changed(task, [&](TweenTask& tween) { tween.onStart = std::move(call); });
}

Tween Tween::onUpdate(std::function<void()> call) const {
    return changed(task, [&](TweenTask& tween) { tween.onUpdate = std::move(call); });
}

Tween Tween::onComplete(std::function<void()> call) const {
    return changed(task, [&](TweenTask& tween) { tween.onComplete = std::move(call); });
}

bool Tween::active() const {
    return Timer(task).active();
}

void Tween::kill() const {
    Timer(task).cancel();
}

void Tween::finish() const {
    changed(task, [](TweenTask& tween) { tween.finish(); });
}

namespace tween {

Tween value(const Owner& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    // Here too a progress of 1 passes on `to` unrounded.
    return start(owner, seconds, [=] { return [=](float t) { apply(t == 1 ? to : mix(from, to, t)); }; });
}

Tween move(Node& node, Vec2 to, float seconds) {
    return property(node, to, seconds, &Node::position, &Node::setPosition);
}

Tween moveX(Node& node, float to, float seconds) {
    return moveAlong(node, 0, to, seconds);
}

Tween moveY(Node& node, float to, float seconds) {
    return moveAlong(node, 1, to, seconds);
}

Tween moveAnchored(Node& node, Vec2 to, float seconds) {
    return property(node, to, seconds, &Node::anchoredPosition, &Node::setAnchoredPosition);
}

Tween scale(Node& node, Vec2 to, float seconds) {
    return property(node, to, seconds, &Node::scale, setScale);
}

Tween scale(Node& node, float to, float seconds) {
    return scale(node, Vec2::all(to), seconds);
}

Tween fade(Node& node, float to, float seconds) {
    return property(node, to, seconds, &Node::opacity, [](Node& faded, float value) { faded.opacity = value; });
}

Tween fade(Graphic& graphic, float to, float seconds) {
    const auto get = [](Graphic& faded) { return faded.color.a; };
    return property(graphic, to, seconds, get, [](Graphic& faded, float value) { faded.color.a = value; });
}

Tween color(Graphic& graphic, Color to, float seconds) {
    return property(graphic, to, seconds, &Graphic::color, [](Graphic& tinted, Color value) { tinted.color = value; });
}

Tween punchScale(Node& node, Punch punch) {
    return wobble(node, swingsOf(punch), punch.seconds, &Node::scale, setScale);
}

Tween punchPosition(Node& node, Punch punch) {
    return wobble(node, swingsOf(punch), punch.seconds, &Node::anchoredPosition, &Node::setAnchoredPosition);
}

Tween shake(Node& node, Shake shake) {
    return wobble(node, joltsOf(shake), shake.seconds, &Node::anchoredPosition, &Node::setAnchoredPosition);
}

Tween shakeRotation(Node& node, Shake shake) {
    // Rotation travels in x to fit `wobble`; the y of each jolt goes unused, so a turn is only the
    // sideways part of its jolt.
    const auto get = [](Node& turned) { return Vec2{turned.rotation(), 0}; };
    return wobble(node, joltsOf(shake), shake.seconds, get, [](Node& turned, Vec2 to) { turned.setRotation(to.x); });
}

Tween jump(Node& node, Vec2 to, float height, int jumps, float seconds) {
    const auto begin = [=, &node] {
        return [=, &node, from = node.position()](float t) {
            // The fraction of the current jump. With 2 jumps a `t` of 0.25 gives 0.5, where 4 *
            // 0.5 * 0.5 = 1 puts the node at full height; at whole numbers the arc is 0, so it
            // lands on the line to `to`.
            const float arc = t * jumps - std::floor(t * jumps);
            node.setPosition(mix(from, to, t) + Vec2{0, 4 * height * arc * (1 - arc)});
        };
    };
    return start(node, seconds, begin).ease(Ease::Linear);
}

void killAll(const Owner& target) {
    stage().scheduler().stopAll(target, TaskKind::Tween);
}

void finishAll(const Owner& target) {
    // Works on a copy of the list, so tweens started by an `onComplete` are not finished here, and
    // one killed by an earlier callback does nothing.
    for (const auto& task : stage().scheduler().activeOf(target, TaskKind::Tween))
        static_cast<TweenTask&>(*task).finish();
}

} // namespace tween
} // namespace spotkick
