#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Stage.h"

namespace spotkick::test {

/// Plays the stage as a person would, on a clock of its own. Taps go through real hit-testing, so a control that is
/// covered, hidden or out of view fails the test. Paths are those of `Node::find`, looked for from the top layer down.
class Driver {
public:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr float kPatience = 20;

    virtual ~Driver() = default;

    virtual void step();
    void wait(float seconds);
    /// False when the condition has not come true in time.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& condition, float mostSeconds = kPatience);

    /// The topmost shown node at a path, or none.
    static Node* find(std::string_view path);
    static bool isShown(std::string_view path) { return find(path) != nullptr; }
    /// Whether a finger on the middle of the node would reach it.
    static bool canTouch(std::string_view path);
    static bool reaches(const Node& node);
    /// Waits for the node to be shown. A test cannot go on without it, so its absence throws.
    Node& waitFor(std::string_view path, float mostSeconds = kPatience);
    /// What the Text on that node, or the first shown below it, reads as.
    std::string textOf(std::string_view path);

    /// Waits until the node can be touched, and taps it.
    void tap(std::string_view path);
    void tap(const Node& node);
    /// Two taps 33 ms apart, a quick double click: time enough for what the first opened to be laid out.
    void doubleTap(std::string_view path);
    void tapAt(Vec2 position);
    /// Taps the node in the next frame, once it can be touched, without waiting for touches to be taken and without
    /// letting that frame pass: so another device can tap in the same frame, and a tap that the game ignores is lost.
    void pressNow(std::string_view path);
    void drag(Vec2 from, Vec2 to, float seconds = 0.3f);
    void drag(std::string_view path, Vec2 by, float seconds = 0.3f);
    void type(std::string text);
    void press(Key key);

    /// As a person does, who waits for a popup that has just come or gone before touching again.
    void settleTouches();

    /// Draws the stage into a PNG file, at the stage's window size.
    static void takePicture(const std::string& file);

private:
    Vec2 reach(std::string_view path);
    static bool wouldIgnoreATouch(Vec2 position);
    void settleTouchesAt(Vec2 position);
    /// Where to touch the node, once it can be touched and touches are taken.
    Vec2 reachSettled(std::string_view path);
};

} // namespace spotkick::test
