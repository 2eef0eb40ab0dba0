#pragma once

#include "engine/draw/Graphic.h"

#include <deque>

namespace spotkick {

/// A ribbon along the path that its node has just taken, narrowing and fading towards its tail.
class Trail : public Graphic {
public:
    float width = 24;
    /// Seconds for which a point of the path stays.
    float life = 0.3f;

    void clear() { points.clear(); }

protected:
    void configure(const Attributes& attributes) override;
    void onDisable() override { clear(); }
    void update(float dt) override;
    void paint(Painter& painter) override;

private:
    struct Point {
        /// In the stage's space.
        Vec2 position;
        double time = 0;
    };

    std::deque<Point> points;
};

} // namespace spotkick
