/*
 * Parses keyframe text and samples the keys onto a joint's pose. parseKeyframes cuts the text at
 * commas and gives up on all of it if one piece fails, so its keys are in order of time. valueAt
 * needs that order for its binary search, and at least one key. apply works from the setup pose
 * and not from what the pose already holds, so a later timeline on the same channel replaces an
 * earlier one instead of adding to it.
 */
#include "engine/skeleton/Timeline.h"

#include "engine/layout/Attributes.h"

#include <algorithm>

namespace spotkick {
namespace {

std::optional<float> parseValue(const std::string& word, std::span<const std::string> names) {
    if (names.empty())
        return parseNumber(word);
    const auto found = std::ranges::find(names, word);
    return found == names.end() ? std::nullopt : std::optional(static_cast<float>(found - names.begin()));
}

std::optional<Keyframe> parseKeyframe(std::string_view text, std::optional<Ease> curve,
                                      std::span<const std::string> names) {
    std::vector<std::string> words = splitWords(text);
    // A lone value is a key at time 0.
    if (words.size() == 1)
        words.insert(words.begin(), "0");
    // A third word replaces the default curve, and "step" leaves none. An unknown word stays in
    // the list, so the count below rejects the key.
    if (words.size() == 3 && ((curve = easeNamed(words.back())) || words.back() == "step"))
        words.pop_back();
    if (words.size() != 2)
        return std::nullopt;

    const auto time = parseNumber(words[0]);
    const auto value = parseValue(words[1], names);
    if (!time || !value)
        return std::nullopt;
    // Named values are indices, which cannot be blended, so they jump whatever curve was given.
    return Keyframe{*time, *value, names.empty() ? curve : std::nullopt};
}

} // namespace

std::vector<Keyframe> parseKeyframes(std::string_view text, std::optional<Ease> defaultCurve,
                                     std::span<const std::string> names) {
    std::vector<Keyframe> keys;
    for (size_t first = 0, comma = 0; comma != text.npos; first = comma + 1) {
        comma = text.find(',', first);
        const auto key = parseKeyframe(text.substr(first, comma - first), defaultCurve, names);
        // Equal times are allowed and make a jump at that moment.
        if (!key || (!keys.empty() && key->time < keys.back().time))
            return {};
        keys.push_back(*key);
    }
    return keys;
}

float Timeline::valueAt(float time) const {
    time -= delay;
    if (period > 0)
        time -= period * std::floor(time / period);

    // The first key strictly after time. Of keys at the same time the last one counts, and
    // next->time is above last.time, so the division below is never by zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin())
        return next->value;
    const Keyframe& last = next[-1];
    if (next == keys.end() || !next->curve)
        return last.value;
    return mix(last.value, next->value, ease(*next->curve, (time - last.time) / (next->time - last.time)));
}

void Timeline::apply(float time, const JointPose& setup, JointPose& pose) const {
    const float value = valueAt(time);
    switch (channel) {
    case Channel::X: pose.position.x = setup.position.x + value; break;
    case Channel::Y: pose.position.y = setup.position.y + value; break;
    case Channel::Rotation: pose.rotation = setup.rotation + value; break;
    case Channel::Scale: pose.scale = setup.scale * value; break;
    case Channel::ScaleX: pose.scale.x = setup.scale.x * value; break;
    case Channel::ScaleY: pose.scale.y = setup.scale.y * value; break;
    case Channel::Opacity: pose.opacity = std::clamp(value, 0.0f, 1.0f); break;
    case Channel::Frame: pose.frame = static_cast<int>(value); break;
    }
}

} // namespace spotkick
