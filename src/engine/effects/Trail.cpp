/*
 * Records where the node has been and draws that path as a ribbon, two triangles to a leg.
 * `update` adds points at the front of `points` and drops expired ones from the back, so they run
 * from newest to oldest, and `paint` joins neighbours in that order.
 */
#include "engine/effects/Trail.h"

#include "engine/draw/Painter.h"
#include "engine/scene/Stage.h"

namespace spotkick {
namespace {

constexpr float kShortestLeg = 2;

} // namespace

SPOTKICK_COMPONENT(Trail);

void Trail::configure(const Attributes& attributes) {
    Graphic::configure(attributes);
    attributes.read("width", width);
    attributes.read("life", life);
}

void Trail::update(float) {
    const Vec2 here = node().globalPosition();
    // Measured from the newest point kept, not from the last frame, so slow movement adds up until
    // it makes a leg.
    if (points.empty() || distance(points.front().position, here) >= kShortestLeg)
        points.push_front({here, stage().time()});
    while (!points.empty() && stage().time() - points.back().time >= life)
        points.pop_back();
}

void Trail::paint(Painter& painter) {
    static constexpr int kOrder[] = {0, 1, 2, 1, 3, 2};
    const Transform toLocal = node().globalTransform().inverse();
    // Each corner takes its direction from the points on both sides, so adjoining legs share
    // corners and leave no gap at a bend. At a width of 24, a point halfway through its life has
    // its corners 6 units from the path.
    const auto edge = [&](size_t index, float side) {
        const Vec2 ahead = points[index == 0 ? 0 : index - 1].position;
        const Vec2 behind = points[std::min(index + 1, points.size() - 1)].position;
        const Vec2 across = toLocal.direction(ahead - behind).normalized().rotated(90);
        const float strength = 1 - static_cast<float>(stage().time() - points[index].time) / life;
        return Vertex{toLocal * points[index].position + across * (side * strength * width / 2),
                      {},
                      color.withAlpha(color.a * strength)};
    };
    painter.use(nullptr);
    for (size_t i = 1; i < points.size(); ++i) {
        const Vertex leg[] = {edge(i - 1, 1), edge(i - 1, -1), edge(i, 1), edge(i, -1)};
        painter.triangles(leg, kOrder);
    }
}

} // namespace spotkick
