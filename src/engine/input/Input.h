#pragma once

#include "core/Signal.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

#include <bitset>
#include <map>

namespace spotkick {

/// After something comes over the screen or goes, no touch is taken for this long, so that the second tap of a double
/// tap is not taken for an answer to what the first one opened, nor reaches what lay below. Real seconds.
constexpr float kSettleSeconds = 0.35f;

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

    /// For what has just been covered or uncovered: the fingers that are down now, and those that come down in the
    /// next `seconds` of real time, press, drag and tap nothing. So the second tap of a double tap does not reach what
    /// the first one opened or took away.
    void ignoreTouchesFor(float seconds);
    /// The same for new fingers alone, so that a drag under way goes on.
    void ignoreNewTouchesFor(float seconds) { quietUntil = std::max(quietUntil, now + seconds); }
    /// For what has just come, gone or moved over a part of the screen alone: new fingers that come down in `area`
    /// (global units) in the next `seconds` of real time press and tap nothing, and elsewhere the screen answers.
    void ignoreNewTouchesIn(Rect area, float seconds);
    bool isIgnoringTouches() const { return now < quietUntil; }
    /// In the stage's real time: when a new finger is taken again at `position`, and when everywhere.
    double ignoresTouchesUntil(Vec2 position) const;
    double ignoresTouchesUntil() const;

    /// Hands the queued events to the scene. `realTime` is the stage's, in seconds.
    void dispatch(double realTime);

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
    double now = 0;
    double quietUntil = 0;
    struct QuietArea {
        Rect area;
        double until;
    };
    std::vector<QuietArea> quietAreas;
};

} // namespace spotkick
