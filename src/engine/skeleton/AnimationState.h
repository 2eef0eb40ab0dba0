#pragma once

#include "engine/skeleton/TrackEntry.h"

#include <array>

namespace spotkick {

/// Plays animations on tracks, each with a queue. Higher tracks override the channels that they key.
/// Any handler may start, queue or clear animations.
class AnimationState {
public:
    static constexpr size_t kTrackCount = 4;

    float timeScale = 1;
    /// For every entry, after the entry's own signal.
    Signal<const TrackEntry&, const std::string&> onEvent;
    Signal<const TrackEntry&> onComplete;

    /// The animations that can be played; they must outlive this state.
    void setAnimations(std::span<const Animation> value) { animations = value; }

    /// Replaces all that the track plays and has queued. An unknown name is logged and gives an entry that never plays.
    TrackEntry& setAnimation(size_t track, std::string_view name, Playback playback = Playback::Once);
    /// Plays when the track's last entry next completes, or at once on an empty track.
    TrackEntry& addAnimation(size_t track, std::string_view name, Playback playback = Playback::Once);
    void clearTrack(size_t track);
    void clearTracks();

    const TrackEntry* current(size_t track = 0) const;
    bool isEmpty() const;
    /// False when every track is empty or holds a last frame.
    bool isMoving() const;
    bool isPlaying(std::string_view name, size_t track = 0) const;

    void update(float dt);
    /// Writes the channels that the tracks key into `pose`.
    void apply(std::span<const JointPose> setup, std::span<JointPose> pose) const;
    /// The length of the cross-fade that an animation begun since the last call asks for.
    std::optional<float> takeCrossFade() { return std::exchange(crossFade, std::nullopt); }

private:
    using EntryRef = std::shared_ptr<TrackEntry>;
    /// The front entry plays and the rest wait.
    using Track = std::vector<EntryRef>;

    void advance(Track& track, float dt);
    void raiseEvents(const Track& track, const EntryRef& entry, float from);
    void endFront(Track& track);
    void announceEnds();

    std::span<const Animation> animations;
    std::array<Track, kTrackCount> tracks;
    std::vector<EntryRef> ended;
    std::optional<float> crossFade;
};

} // namespace spotkick
