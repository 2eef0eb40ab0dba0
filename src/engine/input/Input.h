#pragma once

#include "core/Signal.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

#include <bitset>
#include <map>

namespace spotkick {

/// Collects fingers and keys from the window, or from a test, and hands them to the scene at the next frame.
class Input {
public:
    explicit Input(Node& root) : root(root) {}

    void press(int finger, Vec2 position);
    void move(int finger, Vec2 position);
    void release(int finger);
    void wheel(Vec2 position, float notches);
    void pressKey(Key key);
    void releaseKey(Key key);
    void type(std::string text);
    void paste(std::string text);

    /// Also while a key is held and repeats.
    Signal<Key> onKey;
    Signal<const std::string&> onText;
    Signal<const std::string&> onPaste;
    /// The text field that takes the keys, if any.
    Handle<Component> focus;

    /// What the fingers did in this frame, in order; one that rests is there once.
    const std::vector<Touch>& touches() const { return frameTouches; }
    bool isDown(Key key) const { return keys[static_cast<size_t>(key)]; }

    /// The topmost node that catches a touch at a point.
    Node* hitTest(Vec2 position) const;

    void dispatch();

private:
    struct Finger {
        Touch touch;
        Handle<Node> pressed;
        Handle<Component> dragger;
        bool dragOffered = false;
    };

    void begin(int id, Vec2 position);
    void moveTo(int id, Vec2 position);
    void end(int id);
    void offerDrag(Finger& finger);

    Node& root;
    std::vector<std::function<void()>> queued;
    std::map<int, Finger> fingers;
    std::vector<Touch> frameTouches;
    std::bitset<static_cast<size_t>(Key::Count)> keys;
};

} // namespace spotkick
