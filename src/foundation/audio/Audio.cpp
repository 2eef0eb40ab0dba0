/*
 * Plays one clip with optional fades. An effect registers itself with the manager and plays as
 * overlapping one-shots, while a playlist track loops and answers to its list alone. Tweens and
 * timers are keyed to the object, so play and stop first clear what an earlier call left pending.
 */
#include "foundation/audio/Audio.h"

#include "foundation/audio/AudioManager.h"

namespace spotkick::audio {

Audio::Audio(std::string clip) : source(std::move(clip)) {
    AudioManager::instance().addAudio(*this);
}

Audio::Audio(std::string clip, AudioPlayList& list) : source(std::move(clip)), playList(&list) {
    source.setLooping(true);
}

Audio::~Audio() {
    // Mirrors the constructors: a track was never registered, and an effect must leave the
    // manager's list before its pointer dangles.
    if (!playList)
        AudioManager::instance().removeAudio(*this);
}

void Audio::play() {
    // A fade-out left over from the last play would silence this one.
    cancelFades();
    source.setVolume(fadeSeconds > 0 ? 0 : initialVolume);
    if (fadeSeconds > 0)
        fade(0, initialVolume, fadeSeconds);

    if (playList)
        return source.play();
    source.playOneShot();
    if (fadeOutStartTime > -1)
        after(*this, fadeOutStartTime, [this] { fadeOut(); });
}

void Audio::fadeOut() {
    const Tween fading = fade(source.volume(), 0, fadeOutSeconds).onComplete([this] { source.stop(); });
    // With no fade length, the tween is completed here instead of waiting for a later update to
    // stop the source.
    if (fadeOutSeconds <= 0)
        fading.finish();
}

void Audio::stop() {
    // Also drops the delayed fade-out of an effect, which could otherwise cut into a later play.
    cancelFades();
    if (isPlaying())
        fadeOut();
}

Tween Audio::fade(float from, float to, float seconds) {
    return tween::value(*this, from, to, seconds, [this](float volume) { source.setVolume(volume); });
}

void Audio::cancelFades() {
    tween::killAll(*this);
    cancelTimers(*this);
}

} // namespace spotkick::audio
