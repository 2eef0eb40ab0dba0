/*
 * Turns the `Animation` elements of a parsed file into `Animation` values. Each element starts
 * from the default mix or from a copy of an earlier animation, takes its own attributes, and then
 * reads its children: an `Event` becomes a timed event, and other tags are looked up with the
 * caller's `TargetFinder` and become timelines, one for each channel that has keys. Mistakes are
 * reported and the faulty piece is left out, so one bad entry does not lose the rest.
 */
#include "engine/skeleton/Animation.h"

#include "core/Log.h"
#include "engine/layout/Element.h"

#include <algorithm>

namespace spotkick {
namespace {

constexpr std::pair<std::string_view, Channel> kNumberChannels[] = {{"x", Channel::X},
                                                                    {"y", Channel::Y},
                                                                    {"rotation", Channel::Rotation},
                                                                    {"scale", Channel::Scale},
                                                                    {"scaleX", Channel::ScaleX},
                                                                    {"scaleY", Channel::ScaleY},
                                                                    {"opacity", Channel::Opacity}};

std::optional<Ease> readCurve(const Attributes& attributes, std::optional<Ease> fallback) {
    std::string name;
    attributes.read("ease", name);
    if (name.empty())
        return fallback;
    // "step" is accepted although it need not be a named curve. An unknown name is reported and
    // then gives whatever `easeNamed` returns, not the fallback.
    if (!easeNamed(name) && name != "step")
        attributes.complain("ease", "a curve such as outQuad");
    return easeNamed(name);
}

void addTimelines(const Attributes& attributes, const AnimationTarget& target, std::optional<Ease> curve,
                  Animation& animation) {
    // One timeline serves as a template: joint, period and delay are shared, while channel and
    // keys are overwritten for each attribute before a copy is stored.
    Timeline timeline{.joint = target.joint};
    attributes.read("period", timeline.period);
    attributes.read("delay", timeline.delay);

    const auto add = [&](std::string_view key, Channel channel, std::span<const std::string> names) {
        if (!attributes.has(key))
            return;
        std::string text;
        attributes.read(key, text);
        timeline.channel = channel;
        timeline.keys = parseKeyframes(text, curve, names);
        // Keeps timelines without keys out of the animation.
        if (timeline.keys.empty())
            attributes.complain(key, "keys such as \"0 1, 0.5 2 outQuad\", in order of time");
        else
            animation.timelines.push_back(timeline);
    };
    for (const auto& [key, channel] : kNumberChannels)
        add(key, channel, {});
    if (!target.frames.empty())
        add(target.frameAttribute, Channel::Frame, target.frames);
}

void addEvent(const Attributes& attributes, Animation& animation) {
    AnimationEvent event;
    attributes.read("time", event.time);
    attributes.read("name", event.name);
    // Both ends are allowed: an event may fall at 0 or exactly at the duration.
    if (event.time < 0 || event.time > animation.duration)
        return attributes.complain("time", "within the animation");
    // Keeps the events in order of time, and those at the same time in the order written: a second
    // event at 0.5 goes after the first.
    animation.events.insert(std::ranges::upper_bound(animation.events, event.time, {}, &AnimationEvent::time), event);
}

void addKeyedElement(const Element& element, std::optional<Ease> curve, const TargetFinder& findTarget,
                     Animation& animation) {
    std::vector<std::string> names = element.attributes.words("name");
    // Without a name the finder is still asked once, with an empty one, and decides whether the
    // tag alone is enough.
    if (names.empty())
        names.emplace_back();
    // Several names share one element: each gets timelines of its own from the same attributes.
    for (const std::string& name : names) {
        if (const auto target = findTarget(element.tag, name))
            addTimelines(element.attributes, *target, readCurve(element.attributes, curve), animation);
        else
            log::error("{}: there is no {} named \"{}\"", element.attributes.source(), element.tag, name);
    }
}

Animation readAnimation(const Element& element, float defaultMix, std::span<const Animation> earlier,
                        const TargetFinder& findTarget) {
    const Attributes& attributes = element.attributes;
    Animation animation{.mix = defaultMix};
    for (const std::string& baseName : attributes.words("extends")) {
        if (const Animation* base = findAnimation(earlier, baseName))
            animation = *base;
        else
            attributes.complain("extends", "an animation written above");
    }
    // Read after the base is copied, so that the element's own values win, and before the
    // children, because `addEvent` checks times against the duration.
    attributes.read("name", animation.name);
    attributes.read("duration", animation.duration);
    attributes.read("mix", animation.mix);
    if (animation.duration <= 0)
        log::error("{}: an animation needs a duration", attributes.source());
    // The curve for children that name none of their own.
    const auto curve = readCurve(attributes, Ease::InOutSine);
    attributes.complainOfUnread();

    for (const Element& child : element.children) {
        if (child.tag == "Event")
            addEvent(child.attributes, animation);
        else
            addKeyedElement(child, curve, findTarget, animation);
        // Must follow the reading above, as it reports whatever attributes have not been read by
        // then.
        child.attributes.complainOfUnread();
    }
    return animation;
}

} // namespace

std::vector<Animation> readAnimations(const Element& root, const TargetFinder& findTarget) {
    float mix = 0;
    root.attributes.read("mix", mix);
    root.attributes.complainOfUnread();

    std::vector<Animation> animations;
    // Only the animations read so far are passed on, so `extends` can reach upwards but not to
    // itself or to later ones.
    for (const Element& element : root.children)
        if (element.tag == "Animation")
            animations.push_back(readAnimation(element, mix, animations, findTarget));
    // Done last, so that an animation without a duration can still serve as a base for later ones
    // that give their own.
    std::erase_if(animations, [](const Animation& animation) { return animation.duration <= 0; });
    return animations;
}

// The first of that name wins. The pointer leads into the caller's array and is good only as long
// as that array stays in place.
const Animation* findAnimation(std::span<const Animation> animations, std::string_view name) {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

} // namespace spotkick
