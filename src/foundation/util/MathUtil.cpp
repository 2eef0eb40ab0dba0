/*
 * Plain functions without state that turn vectors into angles and back, and test points, segments
 * and circles against each other. lineCircle builds on pointCircle and linePoint.
 */
#include "foundation/util/MathUtil.h"

#include "core/Log.h"

namespace spotkick::util::MathUtil {
namespace {

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

} // namespace

float VectorToAngle(Vec2 vector) {
    // Adding a full turn lifts negative angles, and the remainder brings the others back: -90
    // becomes 270, and 90 becomes 450 and then 90.
    return std::fmod(vector.angle() + 360, 360.0f);
}

float GetAngle(Vec2 from, Vec2 to) {
    return VectorToAngle(to - from);
}

Vec2 AngleToVector(float degrees, float length) {
    return Vec2::fromAngle(degrees) * length;
}

float AngleBetweenVector2(Vec2 from, Vec2 to) {
    return from == to ? 0 : std::abs((to - from).angle()) * (to.y < from.y ? -1.0f : 1.0f);
}

std::optional<Vec2> LineLineIntersection(Vec2 p1, Vec2 a, Vec2 p2, Vec2 b) {
    constexpr float kParallel = 0.0001f;
    const float turn = cross(a, b);
    // The cross product also grows with the lengths of a and b, so very short directions count as
    // parallel too.
    if (turn * turn <= kParallel)
        return std::nullopt;
    // From (0, 0) along (1, 0) and from (3, -2) along (0, 1), the factor is 3 / 1 and the lines
    // meet at (3, 0).
    return p1 + a * (cross(p2 - p1, b) / turn);
}

bool pointCircle(Vec2 point, Vec2 centre, float radius) {
    return distance(point, centre) <= radius;
}

bool linePoint(Vec2 from, Vec2 to, Vec2 point) {
    constexpr float kTolerance = 0.1f;
    // The tolerance is on the detour, not on the distance from the line: beside the middle of a
    // segment 10 long, a point 0.5 away adds about 0.05 and passes, while one 1 away adds about
    // 0.2 and fails.
    return std::abs(distance(point, from) + distance(point, to) - distance(from, to)) <= kTolerance;
}

bool lineCircle(Vec2 from, Vec2 to, Vec2 centre, float radius) {
    if (pointCircle(from, centre, radius) || pointCircle(to, centre, radius))
        return true;
    const Vec2 along = to - from;
    // A segment of no length would divide by zero below; its one point has already been tested.
    if (from == to)
        return false;
    // The foot of the perpendicular may lie beyond either end, which is why linePoint checks it
    // next.
    const Vec2 closest = from + along * (dot(centre - from, along) / dot(along, along));
    return linePoint(from, to, closest) && pointCircle(closest, centre, radius);
}

void Tests() {
    log::info("----- MathUtil Tests ------");
    int number = 0;
    for (const float degrees : {90.0f, 120.0f, 240.0f, 0.0f})
        log::info("{}: {:g}", ++number, VectorToAngle(AngleToVector(degrees, 1)));
    log::info("***** MathUtil Tests ******");
}

} // namespace spotkick::util::MathUtil
