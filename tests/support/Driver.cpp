/*
 * Turns a test's wishes, such as a tap on a path, into input events and fixed frames of the stage.
 * A path is first resolved to the topmost shown node, then a hit test at its middle decides
 * whether a finger would reach it, and then the event is queued for the next `step`. Waiting is
 * done by stepping, so time passes on the stage's clock and not on the wall's. Failures to find or
 * reach a node throw, which ends the test at that point.
 */
#include "tests/support/Driver.h"

#include "engine/text/Text.h"
#include "engine/window/Window.h"

#include <fmt/core.h>

namespace spotkick::test {
namespace {

constexpr int kFinger = 0;

// Goes depth first from the last child to the first, since later children lie on top, and skips a
// hidden child with everything below it. For "Alert/okBtn", a child named Alert is asked for
// "/okBtn". If that gives nothing active, the search goes on inside the child before it turns to
// the next sibling.
Node* topmostShown(Node& top, std::string_view path) {
    const size_t slash = path.find('/');
    for (int i = top.childCount() - 1; i >= 0; --i) {
        Node& child = top.child(i);
        if (!child.activeSelf() || child.opacity <= 0)
            continue;
        Node* found = nullptr;
        if (child.name == path.substr(0, slash))
            found = slash == path.npos ? &child : child.find(path.substr(slash));
        if (!found || !found->activeInHierarchy())
            found = topmostShown(child, path);
        if (found)
            return found;
    }
    return nullptr;
}

// Null when the middle lies outside the stage, where no finger could go, or when nothing there
// takes the touch.
Node* touchedAt(const Node& node) {
    const Vec2 middle = node.globalRect().centre();
    return stage().root().rect().contains(middle) ? stage().input().hitTest(middle) : nullptr;
}

[[noreturn]] void failToReach(const Node& node) {
    const Node* hit = touchedAt(node);
    throw std::runtime_error(fmt::format("a touch on {} lands on {}", node.path(), hit ? hit->path() : "nothing"));
}

} // namespace

// The waits of this class all pass through here, so an override can move more than the stage along
// with each frame.
void Driver::step() {
    stage().step(kFrame);
}

void Driver::wait(float seconds) {
    // Rounded to whole frames: 1 s is 60 of them, and 0.008 s is none.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames)
        step();
}

// Asks before each frame and once more at the end, so with 0 seconds it asks without stepping. A
// condition that came true is asked again for the result, so it must not change anything.
bool Driver::stepUntil(const std::function<bool()>& condition, float mostSeconds) {
    for (long frames = std::lround(mostSeconds / kFrame); frames > 0 && !condition(); --frames)
        step();
    return condition();
}

Node* Driver::find(std::string_view path) {
    return topmostShown(stage().root(), path);
}

bool Driver::reaches(const Node& node) {
    const Node* hit = touchedAt(node);
    // The hit may be a part of the node, such as a label on a button, or a parent that takes
    // touches for it. Anything else means that the node is covered.
    return hit && hit->interactableInHierarchy() && (hit->isWithin(node) || node.isWithin(*hit));
}

bool Driver::canTouch(std::string_view path) {
    const Node* node = find(path);
    return node && reaches(*node);
}

Node& Driver::waitFor(std::string_view path, float mostSeconds) {
    if (!stepUntil([&] { return isShown(path); }, mostSeconds))
        throw std::runtime_error(fmt::format("{} is not shown", path));
    return *find(path);
}

std::string Driver::textOf(std::string_view path) {
    for (const Text* text : waitFor(path).getAll<Text>())
        if (text->running())
            return plainText(text->text());
    throw std::runtime_error(fmt::format("{} shows no text", path));
}

// The first frame lets the effects of the last action show. On a timeout, `waitFor` with 0 seconds
// throws if the node is missing, and otherwise the error names what lies over it.
Vec2 Driver::reach(std::string_view path) {
    step();
    if (!stepUntil([&] { return canTouch(path); }))
        failToReach(waitFor(path, 0));
    return find(path)->globalRect().centre();
}

void Driver::tap(std::string_view path) {
    tapAt(reachSettled(path));
}

// Unlike the tap on a path, this does not wait for a covered node to come free but throws at once.
void Driver::tap(const Node& node) {
    settleTouchesAt(node.globalRect().centre());
    if (!reaches(node))
        failToReach(node);
    tapAt(node.globalRect().centre());
}

void Driver::doubleTap(std::string_view path) {
    // The place is looked up once, so the second tap lands on whatever the first has brought
    // there.
    const Vec2 position = reachSettled(path);
    for (int tap = 0; tap < 2; ++tap) {
        stage().input().press(kFinger, position);
        stage().input().release(kFinger);
        step();
        step();
    }
}

bool Driver::wouldIgnoreATouch(Vec2 position) {
    // One frame ahead, because input queued now is handled in the next frame.
    return stage().realTime() + kFrame < stage().input().ignoresTouchesUntil(position);
}

void Driver::settleTouches() {
    while (stage().realTime() + kFrame < stage().input().ignoresTouchesUntil())
        step();
}

void Driver::settleTouchesAt(Vec2 position) {
    while (wouldIgnoreATouch(position))
        step();
}

// Waiting for the node takes frames, in which a popup can make the stage ignore touches again. So
// both are tried in turn until they hold in the same frame.
Vec2 Driver::reachSettled(std::string_view path) {
    for (;;) {
        settleTouches();
        const Vec2 position = reach(path);
        if (!wouldIgnoreATouch(position))
            return position;
        settleTouchesAt(position);
    }
}

void Driver::tapAt(Vec2 position) {
    settleTouchesAt(position);
    stage().input().press(kFinger, position);
    stage().input().release(kFinger);
    step();
}

void Driver::pressNow(std::string_view path) {
    const Vec2 position = canTouch(path) ? find(path)->globalRect().centre() : reach(path);
    stage().input().press(kFinger, position);
    stage().input().release(kFinger);
}

void Driver::drag(Vec2 from, Vec2 to, float seconds) {
    // At least one move, even for a drag of no length in time. The default 0.3 s gives 18 moves,
    // the last of them exactly at `to`.
    const long frames = std::max(std::lround(seconds / kFrame), 1L);
    settleTouchesAt(from);
    stage().input().press(kFinger, from);
    for (long frame = 1; frame <= frames; ++frame) {
        stage().input().move(kFinger, mix(from, to, static_cast<float>(frame) / frames));
        step();
    }
    stage().input().release(kFinger);
    step();
}

void Driver::drag(std::string_view path, Vec2 by, float seconds) {
    // `reach` is enough here, since the other `drag` waits until touches at the start are taken.
    const Vec2 from = reach(path);
    drag(from, from + by, seconds);
}

void Driver::type(std::string text) {
    stage().input().type(std::move(text));
    step();
}

// Down and up fall in separate frames, so the game sees the key held for one frame.
void Driver::press(Key key) {
    stage().input().pressKey(key);
    step();
    stage().input().releaseKey(key);
    step();
}

void Driver::takePicture(const std::string& file) {
    const Vec2 size = stage().windowSize();
    Window window(stage(), {.width = static_cast<int>(size.x), .height = static_cast<int>(size.y), .offscreen = true});
    if (!window.saveScreenshot(file))
        throw std::runtime_error(file + " cannot be written");
}

} // namespace spotkick::test
