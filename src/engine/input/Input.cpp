/*
 * Queues input events and replays them once a frame against the node tree. The public event calls
 * only append closures to `queued`; `dispatch` runs them in order, and touches pass through
 * `begin`, `moveTo` and `end`, which find nodes by hit test and call their handlers. `fingers`
 * keeps the state of each finger from press to release, with handles that are tested before use
 * because a handler may destroy nodes.
 */
#include "engine/input/Input.h"

namespace spotkick {
namespace {

/// A finger that has moved less than this is still tapping.
constexpr float kDragThreshold = 16;

// Asks the children from last to first and the node itself after them, so a later child wins over
// an earlier one and over its parent. The point is carried into each node's space by the inverse
// transform, so a node scaled to nothing is skipped with all below it.
Node* topmostAt(Node& node, Vec2 pointInParent) {
    const Transform transform = node.localTransform();
    if (!node.activeSelf() || !node.touchable || transform.determinant() == 0)
        return nullptr;
    const Vec2 point = transform.inverse() * pointInParent;
    // Clipping shuts out only the children; the node itself can still be hit within its
    // `touchMargin` outside the rectangle.
    if (!node.clips || node.rect().contains(point))
        for (int i = node.childCount() - 1; i >= 0; --i)
            if (Node* hit = topmostAt(node.child(i), point))
                return hit;
    return node.catchesTouches && node.rect().grown(node.touchMargin).contains(point) ? &node : nullptr;
}

TouchHandler* asHandler(Component* component) {
    return dynamic_cast<TouchHandler*>(component);
}

/// The first running handler, from `node` upwards, for which `takes` is true.
template <class Takes>
Component* firstHandler(Node* node, Takes takes) {
    // A node that is not interactable ends the climb, so its ancestors are not asked either.
    for (; node && node->interactableInHierarchy(); node = node->parent())
        for (size_t i = 0; i < node->components().size(); ++i)
            if (Component* component = node->components()[i].get();
                component->running() && asHandler(component) && takes(*asHandler(component)))
                return component;
    return nullptr;
}

Node* nearestHandlingNode(Node* hit) {
    const Component* handler = firstHandler(hit, [](TouchHandler&) { return true; });
    return handler ? &handler->node() : nullptr;
}

void tell(const Handle<Node>& node, void (TouchHandler::*event)(const Touch&), const Touch& touch) {
    // The handle and the count are tested again for each component, since the event just sent may
    // have destroyed the node or changed its components.
    for (size_t i = 0; node && i < node->components().size(); ++i)
        if (Component* component = node->components()[i].get(); component->enabled() && asHandler(component))
            (asHandler(component)->*event)(touch);
}

} // namespace

void Input::press(int finger, Vec2 position) {
    queued.emplace_back([=, this] { begin(finger, position); });
}

void Input::move(int finger, Vec2 position) {
    queued.emplace_back([=, this] { moveTo(finger, position); });
}

void Input::release(int finger) {
    queued.emplace_back([=, this] { end(finger); });
}

void Input::wheel(Vec2 position, float notches) {
    queued.emplace_back([=, this] {
        firstHandler(hitTest(position), [notches](TouchHandler& handler) { return handler.onWheel(notches); });
    });
}

void Input::pressKey(Key key) {
    queued.emplace_back([=, this] {
        keys.set(static_cast<size_t>(key));
        onKey.emit(key);
    });
}

void Input::releaseKey(Key key) {
    queued.emplace_back([=, this] { keys.reset(static_cast<size_t>(key)); });
}

void Input::type(std::string text) {
    queued.emplace_back([this, text = std::move(text)] { onText.emit(text); });
}

void Input::paste(std::string text) {
    queued.emplace_back([this, text = std::move(text)] { onPaste.emit(text); });
}

Node* Input::hitTest(Vec2 position) const {
    return topmostAt(root, position);
}

void Input::ignoreTouchesFor(float seconds) {
    ignoreNewTouchesFor(seconds);
    for (auto& [id, finger] : fingers) {
        // The field is emptied before the handler runs, so `end` will not release this node a
        // second time.
        tell(std::exchange(finger.pressed, {}), &TouchHandler::onRelease, finger.touch);
        if (const Handle<Component> dragger = std::exchange(finger.dragger, {}))
            asHandler(dragger.get())->onEndDrag(finger.touch);
        // Counts the drag as already offered, so that later moves of this finger start none.
        finger.dragOffered = true;
    }
}

void Input::ignoreNewTouchesIn(Rect area, float seconds) {
    quietAreas.push_back({area, now + seconds});
}

double Input::ignoresTouchesUntil(Vec2 position) const {
    double until = quietUntil;
    for (const QuietArea& quiet : quietAreas)
        if (quiet.area.contains(position))
            until = std::max(until, quiet.until);
    return until;
}

double Input::ignoresTouchesUntil() const {
    double until = quietUntil;
    for (const QuietArea& quiet : quietAreas)
        until = std::max(until, quiet.until);
    return until;
}

void Input::dispatch(double realTime) {
    now = realTime;
    std::erase_if(quietAreas, [this](const QuietArea& quiet) { return quiet.until <= now; });
    frameTouches.clear();
    // The queue is emptied before its events run, so anything a handler queues waits for the next
    // dispatch and does not disturb this loop.
    for (const auto& event : std::exchange(queued, {}))
        event();
    for (auto& [id, finger] : fingers) {
        // Only fingers without an event in this frame get a resting entry; lifted ones have
        // already left `fingers`.
        if (std::ranges::count(frameTouches, id, &Touch::finger) == 0) {
            finger.touch.phase = TouchPhase::Stationary;
            frameTouches.push_back(finger.touch);
        }
    }
}

void Input::begin(int id, Vec2 position) {
    // A repeated press without a release closes the earlier one first, so its handlers still hear
    // `onRelease`.
    end(id);
    Finger& finger = fingers[id];
    finger.touch = {id, TouchPhase::Began, position, position};
    frameTouches.push_back(finger.touch);
    // An ignored finger is still tracked and listed in `touches`, but with `pressed` empty and the
    // drag marked as offered it reaches no handler.
    if (now < ignoresTouchesUntil(position)) {
        finger.dragOffered = true;
        return;
    }
    finger.pressed = nearestHandlingNode(hitTest(position));
    tell(finger.pressed, &TouchHandler::onPress, finger.touch);
}

void Input::moveTo(int id, Vec2 position) {
    const auto found = fingers.find(id);
    if (found == fingers.end())
        return;
    Finger& finger = found->second;
    finger.touch.phase = TouchPhase::Moved;
    finger.touch.position = position;
    frameTouches.push_back(finger.touch);

    // The exchange runs only once the distance is exceeded, so the drag is offered once for a
    // press, and a refusal is final. The move that wins the drag also delivers the first `onDrag`
    // below.
    if (distance(position, finger.touch.startPosition) > kDragThreshold && !std::exchange(finger.dragOffered, true))
        offerDrag(finger);
    if (finger.dragger)
        asHandler(finger.dragger.get())->onDrag(finger.touch);
}

void Input::offerDrag(Finger& finger) {
    finger.dragger =
        firstHandler(finger.pressed.get(), [&](TouchHandler& handler) { return handler.onBeginDrag(finger.touch); });
    // When a handler further up takes the drag, the pressed node is released now and forgotten, so
    // `end` does not release it again. A dragger on the pressed node itself keeps the press until
    // the finger lifts.
    if (finger.dragger && &finger.dragger->node() != finger.pressed.get())
        tell(std::exchange(finger.pressed, {}), &TouchHandler::onRelease, finger.touch);
}

void Input::end(int id) {
    // Taken out of the map before any handler runs, so a handler that calls `ignoreTouchesFor`
    // cannot release this finger twice.
    auto lifted = fingers.extract(id);
    if (!lifted)
        return;
    Finger& finger = lifted.mapped();
    finger.touch.phase = TouchPhase::Ended;
    frameTouches.push_back(finger.touch);

    tell(finger.pressed, &TouchHandler::onRelease, finger.touch);
    // The handle is tested again because `onRelease` may have destroyed the node. A finger that
    // strayed past the drag threshold still taps if no handler took the drag and it lifts over the
    // same handling node.
    if (finger.dragger)
        asHandler(finger.dragger.get())->onEndDrag(finger.touch);
    else if (finger.pressed && finger.pressed.get() == nearestHandlingNode(hitTest(finger.touch.position)))
        tell(finger.pressed, &TouchHandler::onTap, finger.touch);
}

} // namespace spotkick
