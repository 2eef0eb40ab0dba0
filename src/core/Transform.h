#pragma once

#include "core/Rect.h"

namespace spotkick {

/// An affine map of the plane, given by the images of the two axes and of the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns anticlockwise, then moves.
    static Transform from(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Vec2::fromAngle(degrees);
        return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
    }

    constexpr Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator*(Vec2 point) const { return origin + direction(point); }
    /// The map that applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), *this * inner.origin};
    }

    constexpr float determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }
    /// The way back. A map that flattens the plane has none, and gives one that sends everything to zero.
    constexpr Transform inverse() const {
        const float k = determinant() == 0 ? 0 : 1 / determinant();
        Transform back{Vec2{yAxis.y, -xAxis.y} * k, Vec2{-yAxis.x, xAxis.x} * k, {}};
        back.origin = -back.direction(origin);
        return back;
    }

    /// The smallest upright rectangle around the image of `rect`.
    constexpr Rect bounds(const Rect& rect) const {
        const Vec2 corner = *this * rect.min;
        return Rect{corner, corner}
            .including(*this * rect.at({1, 0}))
            .including(*this * rect.at({0, 1}))
            .including(*this * rect.max);
    }
};

} // namespace spotkick
