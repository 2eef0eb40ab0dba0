#pragma once

#include <optional>
#include <string_view>

namespace spotkick {

/// The curves along which an animated value moves from its start to its end.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    OutQuart,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

/// Progress at time `t`, both from 0 to 1; the back and elastic curves overshoot.
float ease(Ease curve, float t);

/// The curve of a name as data files write it: "linear", "outBack", ...
std::optional<Ease> easeNamed(std::string_view name);

} // namespace spotkick
