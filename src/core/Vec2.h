#pragma once

#include <cmath>
#include <numbers>

namespace spotkick {

constexpr float kPi = std::numbers::pi_v<float>;

constexpr float toRadians(float degrees) {
    return degrees * kPi / 180.0f;
}

constexpr float toDegrees(float radians) {
    return radians * 180.0f / kPi;
}

/// A point, direction or size in the plane; y is up.
struct Vec2 {
    float x = 0;
    float y = 0;

    static constexpr Vec2 all(float value) { return {value, value}; }
    /// The unit vector at an angle counted anticlockwise from the x axis.
    static Vec2 fromAngle(float degrees) { return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))}; }

    float length() const { return std::sqrt(x * x + y * y); }
    /// Degrees anticlockwise from the x axis, from -180 to 180.
    float angle() const { return toDegrees(std::atan2(y, x)); }
    /// The same direction at length 1, or zero for a vector too short to have one.
    Vec2 normalized() const {
        const float size = length();
        return size > 1e-5f ? *this / size : Vec2{};
    }
    Vec2 rotated(float degrees) const {
        const Vec2 turn = fromAngle(degrees);
        return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
    }

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
};

constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float distance(Vec2 a, Vec2 b) {
    return (b - a).length();
}

/// The value the fraction `t` of the way from `a` to `b`; `t` may overshoot.
template <class T>
constexpr T mix(T a, T b, float t) {
    return a + (b - a) * t;
}

inline Vec2 moveTowards(Vec2 from, Vec2 to, float maxDistance) {
    const float gap = distance(from, to);
    return gap <= maxDistance || gap == 0 ? to : mix(from, to, maxDistance / gap);
}

} // namespace spotkick
