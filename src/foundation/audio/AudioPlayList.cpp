/*
 * Runs a set of looping tracks of which one is current. The playing flag makes a repeated play
 * harmless, and stop rewinds to the first track.
 */
#include "foundation/audio/AudioPlayList.h"

#include "engine/scene/Stage.h"

namespace spotkick::audio {
namespace {

constexpr float kFadeInSeconds = 1.0f;
constexpr float kFadeOutSeconds = 0.8f;

} // namespace

AudioPlayList::AudioPlayList(const std::vector<std::string>& clips, float volume) {
    for (const std::string& clip : clips) {
        Audio& track = *audioList.emplace_back(std::make_unique<Audio>(clip, *this));
        track.initialVolume = volume;
        track.fadeSeconds = kFadeInSeconds;
        track.fadeOutSeconds = kFadeOutSeconds;
    }
    shuffle();
}

void AudioPlayList::play() {
    if (!std::exchange(playing, true))
        currAudio().play();
}

void AudioPlayList::playNext() {
    // Worked out before stop, which resets the index to 0. With two tracks, 0 leads to 1 and 1
    // wraps to 0; the list must not be empty.
    const size_t next = (currIndex + 1) % audioList.size();
    stop();
    currIndex = next;
    play();
}

void AudioPlayList::stop() {
    playing = false;
    currIndex = 0;
    for (const auto& track : audioList)
        track->stop();
}

void AudioPlayList::shuffle() {
    stage().effectsRandom.shuffle(audioList);
}

void AudioPlayList::mute(bool muted) {
    for (const auto& track : audioList)
        track->mute(muted);
}

} // namespace spotkick::audio
