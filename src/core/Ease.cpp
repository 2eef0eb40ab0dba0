#include "core/Ease.h"

#include "core/Vec2.h"

namespace spotkick {
namespace {

float inBack(float t) {
    constexpr float kOvershoot = 1.70158f; // dips a tenth below the start
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three rebounds, each half as long as the one before.
float outBounce(float t) {
    const float x = t * 2.75f;
    const auto arc = [x](float peak, float halfWidth) { return 1 - halfWidth * halfWidth + (x - peak) * (x - peak); };
    if (x < 1)
        return arc(0, 1);
    if (x < 2)
        return arc(1.5f, 0.5f);
    return x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

} // namespace

float ease(Ease curve, float t) {
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    const float rest = 1 - t;
    switch (curve) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::OutQuart: return 1 - rest * rest * rest * rest;
    case Ease::InBack: return inBack(t);
    case Ease::OutBack: return 1 - inBack(rest);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3f);
    case Ease::OutBounce: return outBounce(t);
    }
    return t;
}

std::optional<Ease> easeNamed(std::string_view name) {
    constexpr std::string_view kNames[] = {"linear",  "inSine",    "outSine",    "inOutSine", "inQuad",
                                           "outQuad", "inOutQuad", "inCubic",    "outCubic",  "outQuart",
                                           "inBack",  "outBack",   "outElastic", "outBounce"};
    for (size_t i = 0; i < std::size(kNames); ++i)
        if (kNames[i] == name)
            return static_cast<Ease>(i);
    return std::nullopt;
}

} // namespace spotkick
