#pragma once

#include "core/Signal.h"
#include "engine/input/Touch.h"
#include "engine/scene/Child.h"

namespace spotkick {

/// A window on a larger child named "content", which follows a drag, glides on, and springs back at its ends.
/// The content is anchored to the top of a vertical view and to the left of a horizontal one.
class ScrollView : public Component, public TouchHandler {
public:
    enum class Direction { Vertical, Horizontal };

    Signal<> onScrolled;
    Direction direction = Direction::Vertical;
    bool inertia = true;

    Node& content() const { return *contentNode; }
    bool vertical() const { return direction == Direction::Vertical; }
    /// 1 when it scrolls vertically and 0 when horizontally, for indexing a Vec2.
    int axis() const { return vertical() ? 1 : 0; }

    /// How far the content has been scrolled from its top or left end.
    float offset() const;
    float maxOffset() const;
    /// Also stops a glide.
    void setOffset(float value);
    /// From 0 to 1. As everywhere y is up, so a vertical view is at its top at 1.
    float normalizedPosition() const;
    void setNormalizedPosition(float value);
    /// Puts a descendant of the content in the middle of the view, as far as the ends allow.
    void centreOn(const Node& item);

    void stopMovement() { velocity = 0; }

protected:
    void configure(const Attributes& attributes) override;
    void awake() override;
    void update(float dt) override;

    void onPress(const Touch&) override { stopMovement(); }
    bool onBeginDrag(const Touch& touch) override;
    void onDrag(const Touch& touch) override;
    void onEndDrag(const Touch& touch) override;
    bool onWheel(float notches) override;

private:
    void moveTo(float value);
    float withinEnds(float value) const { return std::clamp(value, 0.0f, maxOffset()); }
    /// A finger's place along the direction in which the offset grows.
    float along(const Touch& touch) const;

    Child<> contentNode{this, "content"};
    /// Units a second.
    float velocity = 0;
    /// During a drag: the offset less the finger's place.
    std::optional<float> grip;
    float lastOffset = 0;
};

} // namespace spotkick
