#pragma once

#include "engine/skeleton/Timeline.h"

#include <functional>

namespace spotkick {

struct Element;

struct AnimationEvent {
    float time = 0;
    std::string name;
};

/// Named keys and events, for a skeleton or for nodes. docs/animation.md gives the file format.
struct Animation {
    std::string name;
    float duration = 0;
    /// Seconds of cross-fade from whatever played before.
    float mix = 0;
    /// Of two on the same channel, the later wins.
    std::vector<Timeline> timelines;
    /// In the order of their times.
    std::vector<AnimationEvent> events;
};

/// What a keyed element's name stands for.
struct AnimationTarget {
    size_t joint = 0;
    /// The attribute that keys `Channel::Frame`, and the words that it takes.
    std::string_view frameAttribute;
    std::span<const std::string> frames;
};

using TargetFinder = std::function<std::optional<AnimationTarget>(const std::string& tag, const std::string& name)>;

/// Reads the `<Animation>` children of a file's root. What is malformed is logged and left out.
std::vector<Animation> readAnimations(const Element& root, const TargetFinder& findTarget);

const Animation* findAnimation(std::span<const Animation> animations, std::string_view name);

} // namespace spotkick
