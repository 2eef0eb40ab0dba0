/*
 * Passes a source's playing, stopping and volume changes on to the one mixer, which keeps the
 * voices; while no mixer exists the calls do nothing and `isPlaying` is false, though volume and
 * mute are still stored.
 */
#include "engine/sound/SoundSource.h"

#include "engine/sound/Mixer.h"

#include <algorithm>

namespace spotkick {

void SoundSource::setVolume(float value) {
    // A value out of range is pulled to the nearer end, so 1.5 is kept as 1.
    gain = std::clamp(value, 0.0f, 1.0f);
    if (Mixer::exists())
        Mixer::instance().applyVolumes();
}

void SoundSource::setMuted(bool value) {
    muted = value;
    if (Mixer::exists())
        Mixer::instance().applyVolumes();
}

void SoundSource::play() {
    stop();
    if (Mixer::exists())
        Mixer::instance().start(*this, looping ? Mixer::Repeat::Forever : Mixer::Repeat::Once);
}

void SoundSource::playOneShot() {
    if (Mixer::exists())
        Mixer::instance().start(*this, Mixer::Repeat::Once);
}

void SoundSource::stop() {
    if (Mixer::exists())
        Mixer::instance().stop(*this);
}

bool SoundSource::isPlaying() const {
    return Mixer::exists() && Mixer::instance().isPlaying(*this);
}

} // namespace spotkick
