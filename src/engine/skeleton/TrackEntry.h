#pragma once

#include "core/Signal.h"
#include "engine/skeleton/Animation.h"

namespace spotkick {

enum class Playback { Once, Loop };

/// One playing of an animation on a track.
struct TrackEntry {
    explicit TrackEntry(const Animation& animation, Playback playback = Playback::Once)
        : animation(animation), playback(playback) {}

    const Animation& animation;
    Playback playback = Playback::Once;
    /// Seconds into the animation. Set it before the next frame to start later, skipping the events before.
    float time = 0;
    /// Whether it has reached its last frame. One played once holds that frame until something replaces it.
    bool completed = false;

    Signal<const std::string&> onEvent;
    /// At the last frame; for a loop, each time round.
    Signal<> onComplete;
    /// When it leaves its track: replaced, cleared, or followed by the next in the queue.
    Signal<> onEnd;
};

} // namespace spotkick
