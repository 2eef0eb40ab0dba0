#pragma once

#include "core/Vec2.h"

#include <optional>

/// The geometry of tackles and headings. Angles are in degrees, anticlockwise from the x axis.
namespace spotkick::util::MathUtil {

/// From 0 up to 360.
float VectorToAngle(Vec2 vector);
float GetAngle(Vec2 from, Vec2 to);
Vec2 AngleToVector(float degrees, float length);
/// From -180 to 180; 0 between two equal points.
float AngleBetweenVector2(Vec2 from, Vec2 to);

/// Where two lines, each a point and a direction, meet; none when they are parallel.
std::optional<Vec2> LineLineIntersection(Vec2 p1, Vec2 a, Vec2 p2, Vec2 b);
bool pointCircle(Vec2 point, Vec2 centre, float radius);
/// Whether a point lies on a segment, within a tenth of a unit of detour.
bool linePoint(Vec2 from, Vec2 to, Vec2 point);
/// Whether a segment touches a circle.
bool lineCircle(Vec2 from, Vec2 to, Vec2 centre, float radius);

/// Writes the angles of four known vectors to the log.
void Tests();

} // namespace spotkick::util::MathUtil
