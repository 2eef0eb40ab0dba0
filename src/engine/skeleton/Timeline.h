#pragma once

#include "core/Ease.h"
#include "engine/skeleton/JointPose.h"

#include <span>
#include <string>
#include <vector>

namespace spotkick {

enum class Channel { X, Y, Rotation, Scale, ScaleX, ScaleY, Opacity, Frame };

struct Keyframe {
    float time = 0;
    float value = 0;
    /// The curve that leads into this key; none jumps to it.
    std::optional<Ease> curve;
};

/// Reads "time value [ease], ..." or a lone value. With `names`, a value is one of them and stands for its index.
/// Empty when the text is malformed or goes back in time.
std::vector<Keyframe> parseKeyframes(std::string_view text, std::optional<Ease> defaultCurve,
                                     std::span<const std::string> names = {});

/// The keys of one channel of one joint.
struct Timeline {
    size_t joint = 0;
    Channel channel = Channel::X;
    std::vector<Keyframe> keys;
    /// The keys repeat this often; 0 for never.
    float period = 0;
    float delay = 0;

    float valueAt(float time) const;
    void apply(float time, const JointPose& setup, JointPose& pose) const;
};

} // namespace spotkick
