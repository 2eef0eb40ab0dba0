/*
 * Plays queued animations on a fixed set of tracks, where the front of each queue is the entry
 * that plays. update moves the front entries on, fires their events and completions, lets finished
 * ones give way to the next, and announces ends last. apply writes the front entries' timelines
 * into a pose, track by track. Entries that leave the front wait in ended until announceEnds, and
 * a change of animation leaves its mix in crossFade for the owner to take.
 */
#include "engine/skeleton/AnimationState.h"

#include "core/Log.h"

#include <algorithm>

namespace spotkick {
namespace {

const Animation kNoAnimation;

} // namespace

TrackEntry& AnimationState::setAnimation(size_t track, std::string_view name, Playback playback) {
    // Read before clearTrack empties the track: an animation that starts on an empty track asks
    // for no cross-fade.
    const bool replaces = current(track) != nullptr;
    clearTrack(track);
    TrackEntry& entry = addAnimation(track, name, playback);
    if (replaces)
        crossFade = entry.animation.mix;
    return entry;
}

TrackEntry& AnimationState::addAnimation(size_t track, std::string_view name, Playback playback) {
    const Animation* animation = findAnimation(animations, name);
    if (!animation) {
        log::error("There is no animation named \"{}\"", name);
        // Goes straight to ended, so the caller still gets a valid entry, which lives until
        // announceEnds has fired its onEnd.
        return *ended.emplace_back(std::make_shared<TrackEntry>(kNoAnimation));
    }
    return *tracks.at(track).emplace_back(std::make_shared<TrackEntry>(*animation, playback));
}

void AnimationState::clearTrack(size_t track) {
    if (current(track))
        endFront(tracks[track]);
    // Entries still waiting never began, so they are dropped without an onEnd.
    tracks[track].clear();
}

void AnimationState::clearTracks() {
    for (size_t track = 0; track < kTrackCount; ++track)
        clearTrack(track);
}

const TrackEntry* AnimationState::current(size_t track) const {
    return tracks.at(track).empty() ? nullptr : tracks[track].front().get();
}

bool AnimationState::isEmpty() const {
    return std::ranges::all_of(tracks, &Track::empty);
}

bool AnimationState::isMoving() const {
    return std::ranges::any_of(tracks, [](const Track& track) {
        return !track.empty() && (track.front()->playback == Playback::Loop || !track.front()->completed);
    });
}

bool AnimationState::isPlaying(std::string_view name, size_t track) const {
    return current(track) && current(track)->animation.name == name;
}

void AnimationState::update(float dt) {
    for (Track& track : tracks)
        advance(track, dt * timeScale);
    announceEnds();
}

// Spends dt along the queue. With the front played once, at 0.7 of 1 s, and dt = 0.5, it uses 0.3,
// completes, and the next entry starts with the other 0.2.
void AnimationState::advance(Track& track, float dt) {
    while (!track.empty() && dt > 0) {
        // A copy of the pointer, because a handler may clear or refill the track; the checks below
        // compare it with the new front.
        const EntryRef entry = track.front();
        const float duration = entry->animation.duration;
        const bool once = entry->playback == Playback::Once;

        if (!(once && entry->completed)) {
            const float from = std::min(entry->time, duration);
            entry->time = std::min(from + dt, duration);
            dt -= entry->time - from;
            raiseEvents(track, entry, from);
            if (entry->time < duration || track.empty() || track.front() != entry)
                return;

            entry->completed = true;
            entry->time = once ? duration : 0;
            entry->onComplete.emit();
            onComplete.emit(*entry);
            if (track.empty() || track.front() != entry)
                return;
        }
        if (track.size() > 1) {
            endFront(track);
            crossFade = track.front()->animation.mix;
        } else if (once) {
            return;
        }
    }
}

void AnimationState::raiseEvents(const Track& track, const EntryRef& entry, float from) {
    const float until = entry->time;
    for (const AnimationEvent& event : entry->animation.events) {
        // An event on a frame's boundary fires in the later frame only: one at 0.5 is skipped from
        // 0.4 to 0.5 and fires from 0.5 to 0.6. At the last frame the upper bound falls away, as
        // no later step would reach it.
        const bool due = event.time >= from && (event.time < until || until == entry->animation.duration);
        if (due && !track.empty() && track.front() == entry) {
            entry->onEvent.emit(event.name);
            onEvent.emit(*entry, event.name);
        }
    }
}

void AnimationState::endFront(Track& track) {
    // Announced with the frame, so that no handler runs inside the call that replaces an animation.
    ended.push_back(track.front());
    track.erase(track.begin());
}

void AnimationState::announceEnds() {
    // Emptied before the handlers run, so an entry that one of them ends goes into a fresh list
    // for the next call.
    for (const EntryRef& entry : std::exchange(ended, {}))
        entry->onEnd.emit();
}

void AnimationState::apply(std::span<const JointPose> setup, std::span<JointPose> pose) const {
    for (const Track& track : tracks)
        if (!track.empty())
            for (const Timeline& timeline : track.front()->animation.timelines)
                timeline.apply(track.front()->time, setup[timeline.joint], pose[timeline.joint]);
}

} // namespace spotkick
